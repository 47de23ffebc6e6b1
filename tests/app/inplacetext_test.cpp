/*
 * Runs app::replaceTextInPlace on a real MemoEdit and checks the text, the selection and the undo
 * history it leaves. A bar in the before and after texts gives the caret; it is taken out before
 * the text is used, and one undo must then bring the old text back. A text over the control's
 * limit must be refused with nothing changed.
 */
#include "app/inplacetext.h"
#include "platform/memoedit.h"

#include <gtest/gtest.h>

namespace {

// "|" marks the caret in the texts of the cases.
struct Case {
    const char* name;
    QString before;
    QString after;
};

TEST(InPlaceTextTest, TheCaretKeepsItsLineAndTheEditIsOneUndoStep) {
    const Case cases[] = {
        {"a line added at the end, the caret on the last empty line", "milk\r\nbread\r\n|",
         "milk\r\nbread\r\nbutter\r\n|"},
        {"a line inserted above the caret", "one\r\nth|ree", "one\r\ntwo\r\nth|ree"},
        {"a line removed above the caret", "one\r\ntwo\r\nth|ree", "one\r\nth|ree"},
        {"the caret's own line edited after it", "wri|te this", "wri|te that"},
        {"the caret's own line edited before it", "this i|s it", "that i|s it"},
        {"the caret's line shortened under it", "a long line|", "a li|"},
        {"text without a last line break grows", "tail|", "tail and more|"},
        {"everything replaced", "x|yz", "a|bc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::MemoEdit memo;
        QString before = c.before;
        // A line break counts as two positions, so "one\r\nth|ree" puts the caret at 7. Removing
        // the bar leaves that index right, since just the text behind it moves.
        const int caret = int(before.indexOf('|'));
        before.remove(caret, 1);
        memo.setText(before);
        memo.setSelection(caret, caret);
        QString after = c.after;
        const int expected = int(after.indexOf('|'));
        after.remove(expected, 1);

        ASSERT_TRUE(app::replaceTextInPlace(memo, after));
        EXPECT_EQ(memo.text(), after);
        EXPECT_EQ(memo.selection(), (platform::Selection{expected, expected}));
        memo.undo();
        EXPECT_EQ(memo.text(), before);
        // Fails if the edit took several steps, or if setText had left a step of its own.
        EXPECT_FALSE(memo.canUndo());
    }
}

TEST(InPlaceTextTest, AnEditTooLongForTheControlChangesNothing) {
    platform::MemoEdit memo;
    memo.setText("short");
    memo.setSelection(2, 4);
    EXPECT_FALSE(app::replaceTextInPlace(memo, QString(memo.maxLength() + 1, 'x')));
    EXPECT_EQ(memo.text(), "short");
    EXPECT_EQ(memo.selection(), (platform::Selection{2, 4}));
}

} // namespace
