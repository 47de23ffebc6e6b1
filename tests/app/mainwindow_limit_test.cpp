/*
 * Checks that a key typed into a full memo is refused and explained on the status line.
 */
#include "mainwindow_fixture.h"

#include "app/windowlayout.h"
#include "platform/memoedit.h"

#include <QLabel>
#include <QTest>

namespace {

TEST_F(MainWindowTest, regressionTypingRefusedAtTheLengthLimitSaysWhyOnTheStatusLine) {
    auto w = start();
    w->show();
    platform::MemoEdit* memo = w->MainMemo();
    // LF-ended lines: each break counts two, so 999,999 bytes make a text past the limit.
    QString text = QString(99, 'x') + '\n';
    // Each line is 100 characters with its break. Cutting the last break leaves 9999 of them, so
    // the memo's length is 999999 + 9999 = 1009998.
    text = text.repeated(10000).left(999999);
    memo->setText(text);
    ASSERT_EQ(memo->textLength(), 999999 + 9999);
    memo->moveCursor(QTextCursor::End);
    QTest::keyClick(memo, Qt::Key_A);
    EXPECT_EQ(memo->textLength(), 999999 + 9999);
    EXPECT_EQ(w->layout().lblStatusBar->text().trimmed(),
              "The text is full: it may hold 1000000 characters, a line break counting two.");
}

} // namespace
