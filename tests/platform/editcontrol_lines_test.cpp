/*
 * Checks how MemoEdit numbers its lines and maps them to character positions, where a CR LF counts
 * as two. Without word wrap a line is a paragraph; with it a line is a row as laid out, so those
 * tests first show a window of fixed size. Further tests tie the first visible line to the scroll
 * bar and the text indent to the place of the viewport.
 */
#include "platform/memoedit.h"

#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using platform::MemoEdit;

namespace {

TEST(EditControlLines, UnwrappedLinesAreParagraphs) {
    MemoEdit memo;
    // The lines start at 0, 3, 7 and 12; the break at the end opens an empty fourth line, which
    // starts at the text's own length.
    memo.setText("a\r\nbb\r\nccc\r\n");
    EXPECT_EQ(memo.lineCount(), 4);
    EXPECT_EQ(memo.lineFromChar(0), 0);
    EXPECT_EQ(memo.lineFromChar(2), 0); // between CR and LF
    EXPECT_EQ(memo.lineFromChar(3), 1);
    EXPECT_EQ(memo.lineFromChar(999), 3);
    EXPECT_EQ(memo.lineIndex(2), 7);
    EXPECT_EQ(memo.lineIndex(3), 12);
    EXPECT_EQ(memo.lineIndex(4), -1);
    memo.setSelection(9, 4);
    EXPECT_EQ(memo.lineFromChar(-1), 1);
    EXPECT_EQ(memo.lineIndex(-1), 3);
}

class WrappedLines : public testing::Test {
protected:
    void SetUp() override {
        memo.resize(200, 150);
        memo.setWordWrap(true);
        memo.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&memo));
        QString paragraph;
        for (int i = 0; i < 40; ++i)
            paragraph += QString("word%1 ").arg(i);
        memo.setText(paragraph + "\r\nend\r\n" + paragraph);
    }
    MemoEdit memo;
};

TEST_F(WrappedLines, AWrappedParagraphHasSeveralLines) {
    const int lines = memo.lineCount();
    ASSERT_GT(lines, 5);
    const int end = memo.text().indexOf("end");
    const int endLine = memo.lineFromChar(end);
    EXPECT_EQ(memo.lineIndex(endLine), end);
    // With n rows to each long paragraph, "end" is row n of 2n + 1, so n rows follow it: for n =
    // 10, 21 - 1 - 10 = 10.
    EXPECT_EQ(lines - 1 - endLine, endLine); // the same paragraph follows
    int previous = -1;
    for (int line = 0; line < lines; ++line) {
        const int index = memo.lineIndex(line);
        EXPECT_GT(index, previous) << "line " << line;
        EXPECT_EQ(memo.lineFromChar(index), line) << "line " << line;
        previous = index;
    }
    EXPECT_EQ(memo.lineIndex(lines), -1);
}

// A word far wider than the view took Qt a time growing with the square of its length to wrap at
// word boundaries: a 1,000,000-character word froze the window for a minute.
TEST_F(WrappedLines, ATextHoldingAHugeWordWrapsAnywhere) {
    EXPECT_EQ(memo.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    memo.setText("short words\r\n" + QString(20000, u'x'));
    EXPECT_EQ(memo.wordWrapMode(), QTextOption::WrapAnywhere);
    EXPECT_GT(memo.lineCount(), 2);
    memo.setText("short words again");
    EXPECT_EQ(memo.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

TEST_F(WrappedLines, FirstVisibleLineFollowsScrolling) {
    EXPECT_EQ(memo.firstVisibleLine(), 0);
    memo.verticalScrollBar()->setValue(3);
    EXPECT_EQ(memo.firstVisibleLine(), 3);
    memo.setSelection(memo.textLength(), memo.textLength());
    const int visibleLines = memo.viewport()->height() / memo.lineHeight();
    // The bound leaves one row of slack: with 21 rows and room for 9, row 12 is the exact top and
    // 11 still passes.
    EXPECT_GT(memo.firstVisibleLine(), memo.lineCount() - 1 - visibleLines - 1);
}

TEST(EditControlLines, UnwrappedFirstVisibleLineFollowsScrolling) {
    MemoEdit memo;
    memo.resize(200, 150);
    memo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&memo));
    memo.setText(QString("line\r\n").repeated(100));
    memo.verticalScrollBar()->setValue(10);
    EXPECT_EQ(memo.firstVisibleLine(), 10);
}

TEST(EditControlLines, TextIndentLeavesTheUndoHistoryAlone) {
    MemoEdit memo;
    memo.resize(300, 200);
    memo.show();
    memo.setText("abc");
    QTest::keyClick(&memo, Qt::Key_X);
    const int left = memo.viewport()->geometry().left();
    // The x typed before gives the history an entry to lose. The indent is in points: at 96 dpi, 5
    // points are 6.67 pixels, so the viewport moves by 7.
    memo.setTextIndent(5);
    EXPECT_EQ(memo.textIndent(), 5);
    EXPECT_EQ(memo.viewport()->geometry().left() - left, qRound(5 * memo.logicalDpiX() / 72.0));
    EXPECT_TRUE(memo.canUndo());
    memo.setTextIndent(0);
    EXPECT_EQ(memo.viewport()->geometry().left(), left);
}

} // namespace
