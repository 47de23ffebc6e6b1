/*
 * Checks the positions MemoEdit reports and takes, in which a line break counts as two characters,
 * against Qt's, in which it counts as one. A table of selections comes first, then the mapping
 * both ways through toQt and toWindows, the reading back of unusual characters and breaks, the
 * length limit, and replacement with and without undo. The limit tests share a fixture that fills
 * the control up to a chosen length, so that the next few characters decide whether an edit still
 * fits.
 */
#include "editcontrol_longtext.h"
#include "platform/memoedit.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

using platform::MemoEdit;
using platform::Selection;

namespace {

struct PositionCase {
    const char* name;
    QString input;
    int start;
    int end;
    Selection expected;
    QString selected;
};

// GoogleTest finds this by argument-dependent lookup and prints a failing row by its name; without
// it the row would come out as raw bytes.
void PrintTo(const PositionCase& row, std::ostream* os) {
    *os << row.name;
}

// Inputs use every break form; everything read back counts CR LF as two.
const PositionCase positionCases[] = {
    {"EmptyText", "", 0, 0, {0, 0}, ""},
    {"ClampedPastTheEnd", "abc", 1, 99, {1, 3}, "bc"},
    {"EndMinusOneMeansTheEnd", "ab\r\ncd", 0, -1, {0, 6}, "ab\r\ncd"},
    {"FinalLineBreak", "ab\r\n", 0, -1, {0, 4}, "ab\r\n"},
    {"CaretAfterFinalLineBreak", "ab\r\n", 4, 4, {4, 4}, ""},
    {"CaretBetweenCrAndLfGoesToLineEnd", "ab\r\ncd", 3, 3, {2, 2}, ""},
    {"SelectionEndingBetweenCrAndLf", "ab\r\ncd", 0, 3, {0, 2}, "ab"},
    {"SelectionAcrossLines", "one\r\ntwo\r\nthree", 2, 11, {2, 11}, "e\r\ntwo\r\nt"},
    {"EmptyLines", "\r\n\r\n", 2, 4, {2, 4}, "\r\n"},
    {"LfInputCountsTwo", "a\nb\n", 3, 6, {3, 6}, "b\r\n"},
    {"CrInputCountsTwo", "a\rb", 1, 4, {1, 4}, "\r\nb"},
    {"BackwardSelection", "abc\r\ndef", 7, 1, {1, 7}, "bc\r\nde"},
};

class PositionTable : public testing::TestWithParam<PositionCase> {};

TEST_P(PositionTable, SelectionAndTextCountLineBreaksAsTwo) {
    const PositionCase& row = GetParam();
    MemoEdit memo;
    memo.setText(row.input);
    memo.setSelection(row.start, row.end);
    EXPECT_EQ(memo.selection(), row.expected);
    EXPECT_EQ(memo.selectedText(), row.selected);
    QString crLfText = row.input;
    // CR LF is folded to LF first so that its CR is not taken for a second break; only then can
    // each LF grow back to a pair. "a\rb" becomes "a\nb", then "a\r\nb" of length 4.
    crLfText.replace("\r\n", "\n").replace('\r', '\n').replace("\n", "\r\n");
    EXPECT_EQ(memo.text(), crLfText);
    EXPECT_EQ(memo.textLength(), crLfText.size());
}

// Row names become test names, so a new row needs a unique one without spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(EditControl, PositionTable, testing::ValuesIn(positionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EditControlMapping, EveryWindowsPositionRoundTripsExceptBetweenCrAndLf) {
    MemoEdit memo;
    memo.setText("first\r\n\r\nthird line\r\nx\r\n");
    const QString text = memo.text();
    // Forwards, backwards and jumping: each answer must not depend on the one before.
    std::vector<int> order;
    for (int w = 0; w <= text.size(); ++w)
        order.push_back(w);
    for (int w = int(text.size()); w >= 0; --w)
        order.push_back(w);
    // 7 has no factor in common with the 25 positions (24 characters and the end), so the steps 0,
    // 7, 14, 21, 3 and so on visit each position once.
    for (int w = 0; w <= text.size(); ++w)
        order.push_back(w * 7 % int(text.size() + 1));
    for (const int w : order) {
        // Position 6 lies between the CR at 5 and its LF. Qt has no such place, so it comes back
        // as 5, the end of the line.
        const bool insideBreak = w > 0 && text[w - 1] == '\r';
        EXPECT_EQ(memo.toWindows(memo.toQt(w)), insideBreak ? w - 1 : w) << "position " << w;
    }
}

// toQt starts from the line of its last answer, which a new, shorter text no longer has.
TEST(EditControlMapping, MappingAfterTheTextShrankUnderTheLastAnswer) {
    MemoEdit memo;
    memo.setText(QString("line\r\n").repeated(500));
    // 3000 characters with CR LF as two are, for Qt, 500 lines of 4 letters and one break, so
    // 2500.
    EXPECT_EQ(memo.toQt(memo.textLength()), 500 * 5);
    memo.setText("ab\r\ncd");
    EXPECT_EQ(memo.toQt(6), 5);
    memo.setSelection(0, 2);
    memo.replaceSelection("x\r\ny\r\nz", platform::Undoable::Yes);
    EXPECT_EQ(memo.toWindows(memo.toQt(memo.textLength())), memo.textLength());
    EXPECT_EQ(memo.toQt(3), 2);
}

TEST(EditControlMapping, StartMinusOneRemovesTheSelectionAndKeepsTheCaret) {
    MemoEdit memo;
    memo.setText("abc\r\ndef");
    memo.setSelection(1, 6);
    // With start -1 the end argument is ignored: the caret stays at 6, where the selection ended,
    // and does not go to 0.
    memo.setSelection(-1, 0);
    EXPECT_EQ(memo.selection(), (Selection{6, 6}));
}

TEST(EditControlMapping, TextKeepsCharactersThatQtsPlainTextWouldChange) {
    MemoEdit memo;
    const QString withNbsp = QString("a") + QChar(0x00a0) + "b\tc";
    memo.setText(withNbsp);
    EXPECT_EQ(memo.text(), withNbsp);
}

TEST(EditControlMapping, EveryLineBreakFormBecomesOneOrdinaryLineBreak) {
    const QString longLine(300, u'a');
    // read is the text with each break as CR LF, and lines is the number of breaks plus one. In
    // the third row CR CR LF is two breaks, and so is LF CR, which makes six breaks and seven
    // lines.
    const struct {
        const char* name;
        QString text;
        QString read;
        int lines;
    } cases[] = {
        {"unicodeSeparators",
         QString("a") + QChar::LineSeparator + "b" + QChar::ParagraphSeparator + "c", "a\r\nb\r\nc",
         3},
        {"lineSeparatorPastTheFirstBlock", longLine + QChar::LineSeparator + "b",
         longLine + "\r\nb", 2},
        {"loneCrLoneLfAndCrCrLf", "a\rb\r\r\nc\n\rd\r", "a\r\nb\r\n\r\nc\r\n\r\nd\r\n", 7},
        {"frameMarks", QString("a") + QChar(0xfdd0) + "b" + QChar(0xfdd1), "a\r\nb\r\n", 3},
    };
    for (const auto& c : cases) {
        MemoEdit memo;
        memo.setText(c.text);
        EXPECT_EQ(memo.text(), c.read) << c.name;
        EXPECT_EQ(memo.lineCount(), c.lines) << c.name;
    }
}

class MaximumLength : public testing::Test {
protected:
    void fillTo(int length) {
        memo.setText(textOfLength(length));
        memo.setSelection(length, length);
        ASSERT_EQ(memo.textLength(), length);
    }
    MemoEdit memo;
};

TEST_F(MaximumLength, TypingStopsAtExactlyOneMillion) {
    fillTo(MemoEdit::MaxTextLength - 1);
    QTest::keyClick(&memo, Qt::Key_A);
    EXPECT_EQ(memo.textLength(), MemoEdit::MaxTextLength);
    QTest::keyClick(&memo, Qt::Key_B);
    EXPECT_EQ(memo.textLength(), MemoEdit::MaxTextLength);
    EXPECT_TRUE(memo.text().endsWith("ya"));
}

// With one character left Enter does nothing, as half a CR LF cannot be stored; with two left it
// fits exactly.
TEST_F(MaximumLength, EnterNeedsRoomForBothCharacters) {
    fillTo(MemoEdit::MaxTextLength - 1);
    QTest::keyClick(&memo, Qt::Key_Return);
    EXPECT_EQ(memo.textLength(), MemoEdit::MaxTextLength - 1);
    fillTo(MemoEdit::MaxTextLength - 2);
    QTest::keyClick(&memo, Qt::Key_Return);
    EXPECT_EQ(memo.textLength(), MemoEdit::MaxTextLength);
}

// At the limit, replacing the selected x by q keeps the length and is allowed; counting only the
// typed character would refuse it.
TEST_F(MaximumLength, TypingOverASelectionCountsWhatItReplaces) {
    fillTo(MemoEdit::MaxTextLength);
    memo.setSelection(0, 1);
    QTest::keyClick(&memo, Qt::Key_Q);
    EXPECT_TRUE(memo.text().startsWith("qx"));
    EXPECT_EQ(memo.textLength(), MemoEdit::MaxTextLength);
}

TEST_F(MaximumLength, PasteThatWouldPassTheLimitInsertsNothing) {
    fillTo(MemoEdit::MaxTextLength - 3);
    // There is room for 3: "a\nb" and "ab\n" count 4 with their break as CR LF and are refused
    // whole, while "abc" fills the rest.
    QGuiApplication::clipboard()->setText("a\nb");
    memo.paste();
    EXPECT_EQ(memo.textLength(), MemoEdit::MaxTextLength - 3);
    QGuiApplication::clipboard()->setText("ab\n");
    memo.paste();
    EXPECT_EQ(memo.textLength(), MemoEdit::MaxTextLength - 3);
    QGuiApplication::clipboard()->setText("abc");
    memo.paste();
    EXPECT_EQ(memo.textLength(), MemoEdit::MaxTextLength);
}

TEST_F(MaximumLength, ReplaceSelectionReportsRefusal) {
    fillTo(MemoEdit::MaxTextLength - 2);
    EXPECT_FALSE(memo.replaceSelection("abc", platform::Undoable::No));
    EXPECT_FALSE(memo.replaceSelection("\r\na", platform::Undoable::Yes));
    EXPECT_EQ(memo.textLength(), MemoEdit::MaxTextLength - 2);
    EXPECT_TRUE(memo.replaceSelection("\n", platform::Undoable::No));
    EXPECT_EQ(memo.textLength(), MemoEdit::MaxTextLength);
}

// The limit holds for edits; setText takes a longer text whole.
TEST_F(MaximumLength, LoadedTextIsNeverCutShort) {
    memo.setText(textOfLength(MemoEdit::MaxTextLength + 10));
    EXPECT_EQ(memo.textLength(), MemoEdit::MaxTextLength + 10);
}

TEST(EditControlReplace, UndoableReplacementCanBeUndone) {
    MemoEdit memo;
    memo.setText("hello world");
    memo.setSelection(6, 11);
    ASSERT_TRUE(memo.replaceSelection("there", platform::Undoable::Yes));
    EXPECT_EQ(memo.text(), "hello there");
    EXPECT_EQ(memo.selection(), (Selection{11, 11}));
    EXPECT_TRUE(memo.isModified());
    ASSERT_TRUE(memo.canUndo());
    memo.undo();
    EXPECT_EQ(memo.text(), "hello world");
}

TEST(EditControlReplace, ReplacementWithoutUndoEmptiesTheHistory) {
    MemoEdit memo;
    memo.setText("abc\r\ndef");
    memo.setSelection(8, 8);
    QTest::keyClicks(&memo, "gh");
    ASSERT_TRUE(memo.canUndo());
    // Cleared so that the Modified flag seen below can only come from the replacement, not from
    // the typing.
    memo.setModified(false);
    // Positions 3 to 5 are the CR LF, so the five spaces join the two lines and the caret lands at
    // 3 + 5 = 8.
    memo.setSelection(3, 5);
    ASSERT_TRUE(memo.replaceSelection("     ", platform::Undoable::No));
    EXPECT_EQ(memo.text(), "abc     defgh");
    EXPECT_EQ(memo.selection(), (Selection{8, 8}));
    EXPECT_TRUE(memo.isModified());
    EXPECT_FALSE(memo.canUndo());
    memo.undo();
    EXPECT_EQ(memo.text(), "abc     defgh");
}

TEST(EditControlReplace, EmptyingTheUndoBufferKeepsTheModifiedFlag) {
    MemoEdit memo;
    memo.setText("abc");
    EXPECT_FALSE(memo.isModified());
    QTest::keyClick(&memo, Qt::Key_X);
    ASSERT_TRUE(memo.isModified());
    memo.emptyUndoBuffer();
    EXPECT_FALSE(memo.canUndo());
    EXPECT_TRUE(memo.isModified());
    memo.setText("new");
    EXPECT_FALSE(memo.isModified());
    EXPECT_FALSE(memo.canUndo());
}

TEST(EditControlReplace, CutCopyAndClearUseWindowsLineBreaksInPositions) {
    MemoEdit memo;
    memo.setText("ab\r\ncd\r\nef");
    memo.setSelection(1, 5);
    memo.copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "b\nc");
    memo.cut();
    EXPECT_EQ(memo.text(), "ad\r\nef");
    // After the cut the text is "ad\r\nef", so 2 to 4 is its break. clearSelection() leaves the
    // clipboard with what was cut.
    memo.setSelection(2, 4);
    memo.clearSelection();
    EXPECT_EQ(memo.text(), "adef");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "b\nc");
}

} // namespace
