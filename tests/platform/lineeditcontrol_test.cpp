/*
 * Checks LineEditControl, which puts the EditControl interface over a QLineEdit that it does not
 * own. Each test starts from "The other the" and drives the control, going to the line edit itself
 * for its cursor, Modified flag and length limit. With one line and no breaks, positions are the
 * QLineEdit's own.
 */
#include "platform/lineeditcontrol.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using platform::LineEditControl;
using platform::Selection;

namespace {

class LineEditFixture : public testing::Test {
protected:
    void SetUp() override { edit.setText("The other the"); }
    QLineEdit edit;
    // Declared after edit, to which it is bound, so that it is made after it and destroyed before
    // it.
    LineEditControl control{edit};
};

TEST_F(LineEditFixture, PositionsAreTheLineEditsOwn) {
    EXPECT_EQ(control.textLength(), 13);
    control.setSelection(10, 99);
    EXPECT_EQ(control.selection(), (Selection{10, 13}));
    EXPECT_EQ(control.selectedText(), "the");
    // The range is put in order as 4 to 9, but the cursor stays at 4, the end given last.
    control.setSelection(9, 4);
    EXPECT_EQ(control.selection(), (Selection{4, 9}));
    EXPECT_EQ(edit.cursorPosition(), 4);
    control.setSelection(2, 2);
    EXPECT_EQ(control.selection(), (Selection{2, 2}));
    EXPECT_EQ(control.lineCount(), 1);
    EXPECT_EQ(control.lineIndex(-1), 0);
    EXPECT_EQ(control.lineIndex(1), -1);
}

TEST_F(LineEditFixture, FindsWithCaseAndWholeWord) {
    EXPECT_EQ(control.findText("the", 0, -1, {}), 0);
    // Case matters here, so The at 0 is passed over and the match lies inside other, at 5. As a
    // whole word it is found at 10, and with the end at 12 not at all, since the match reaches to
    // 13.
    EXPECT_EQ(control.findText("the", 0, -1, {true, false}), 5);
    EXPECT_EQ(control.findText("the", 1, -1, {false, true}), 10);
    EXPECT_EQ(control.findText("the", 1, 12, {false, true}), -1);
    EXPECT_EQ(control.findText("", 0, -1, {}), -1);
}

TEST_F(LineEditFixture, ReplacementWithoutUndoEmptiesTheHistory) {
    edit.setModified(false);
    control.setSelection(4, 9);
    ASSERT_TRUE(control.replaceSelection("new", platform::Undoable::No));
    EXPECT_EQ(control.text(), "The new the");
    EXPECT_EQ(control.selection(), (Selection{7, 7}));
    EXPECT_TRUE(control.isModified());
    EXPECT_FALSE(control.canUndo());
}

TEST_F(LineEditFixture, UndoableReplacementCanBeUndone) {
    control.setSelection(0, 3);
    ASSERT_TRUE(control.replaceSelection("A", platform::Undoable::Yes));
    EXPECT_EQ(control.text(), "A other the");
    ASSERT_TRUE(control.canUndo());
    control.undo();
    EXPECT_EQ(control.text(), "The other the");
}

TEST_F(LineEditFixture, EmptyingTheUndoBufferKeepsSelectionAndModifiedFlag) {
    control.setSelection(0, 3);
    ASSERT_TRUE(control.replaceSelection("A", platform::Undoable::Yes));
    // Selected backwards, so the cursor is at the low end: emptyUndoBuffer has to keep the
    // direction too.
    control.setSelection(6, 2);
    control.emptyUndoBuffer();
    EXPECT_FALSE(control.canUndo());
    EXPECT_TRUE(control.isModified());
    EXPECT_EQ(control.selection(), (Selection{2, 6}));
    EXPECT_EQ(edit.cursorPosition(), 2);
}

TEST_F(LineEditFixture, TextBeyondTheMaximumLengthIsRefusedWhole) {
    // The 13 characters leave room for 2. QLineEdit would insert the first two of "abc"; the
    // control must insert none.
    edit.setMaxLength(15);
    control.setSelection(13, 13);
    EXPECT_FALSE(control.replaceSelection("abc", platform::Undoable::Yes));
    EXPECT_EQ(control.text(), "The other the");
    QGuiApplication::clipboard()->setText("abc");
    control.paste();
    EXPECT_EQ(control.text(), "The other the");
    EXPECT_TRUE(control.replaceSelection("ab", platform::Undoable::No));
    EXPECT_EQ(control.text(), "The other theab");
}

} // namespace
