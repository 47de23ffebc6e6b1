#include "edit/search.h"
#include "mainwindow_fixture.h"
#include "platform/memoedit.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// Replace All pressed in the Replace dialog of the shown window: each replacement set and
// restored the busy cursor around its search, a round trip to the display server each time.
TEST_F(MainWindowTest, ReplaceAllChangedTheBusyCursorForEveryReplacement) {
    auto w = start();
    w->show();
    platform::MemoEdit* memo = w->MainMemo();
    memo->setText(QStringLiteral("a b a b a\r\nb a"));
    item(*w, "mnuReplace")->trigger();
    auto* dialog = w->findChild<QWidget*>(QStringLiteral("ReplaceDialog1"));
    ASSERT_NE(dialog, nullptr);
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    dialog->findChild<QLineEdit*>(QStringLiteral("edtFindWhat"))->setText("a");
    dialog->findChild<QLineEdit*>(QStringLiteral("edtReplaceWith"))->setText("cc");

    // Connected after the window's own MemoChange, so each sees what it left.
    QStringList counts;
    int busyChanges = 0;
    QObject::connect(memo, &QPlainTextEdit::textChanged, w.get(), [&] {
        counts << w->layout().pnlChars->text();
        if (QGuiApplication::overrideCursor() &&
            QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor)
            ++busyChanges;
    });
    prompts.expect(platform::MessageKind::Information, edit::EndOfTextMessage,
                   platform::Buttons::Ok, platform::Answer::Ok,
                   [] { EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr); });
    dialog->findChild<QPushButton*>(QStringLiteral("btnReplaceAll"))->click();

    EXPECT_EQ(memo->text(), "cc b cc b cc\r\nb cc");
    EXPECT_EQ(counts, QStringList({"15 ", "16 ", "17 ", "18 "})) << "one count per replacement";
    EXPECT_EQ(busyChanges, 4) << "one busy cursor over the whole Replace All";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(prompts.pending(), 0);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get())) << "the text takes the keyboard back";
    EXPECT_TRUE(memo->hasFocus());
    EXPECT_TRUE(w->commands().button(QStringLiteral("SpeedButtonUndo"))->isEnabled());
}

} // namespace
