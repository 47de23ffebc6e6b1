/*
 * Tests editing commands against a real memo with a fake clipboard, system and prompts.
 * EditCommands is built on CommandState, so a command's effect is checked in the text, the
 * clipboard and the toolbar buttons together. An expected message is scripted before the command
 * runs and verified after it. The last part runs date and time insertion over a table of moments
 * and separators.
 */
#include "edit/editcommands.h"
#include "edit/editwindow_fixture.h"
#include "support/core/fakeclipboard.h"
#include "support/core/fakesystem.h"
#include "support/core/scriptedprompts.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

using platform::Answer;
using platform::Buttons;
using platform::MessageKind;

class EditCommandsTest : public testing::Test {
protected:
    EditCommandsTest() { window.memo->setClipboard(&clipboard); }
    void typeText(const QString& text) {
        window.memo->replaceSelection(text, platform::Undoable::Yes);
    }
    bool enabled(const char* button) const { return window.button(button)->isEnabled(); }

    // Order matters: commands uses state, which uses the window and the fakes, so each is declared
    // after what it refers to.
    testsupport::FakeClipboard clipboard;
    testsupport::FakeSystem system;
    testsupport::ScriptedPrompts prompts;
    EditWindow window;
    edit::CommandState state{window.controls(), clipboard, system};
    edit::EditCommands commands{state, clipboard, prompts, system};
};

TEST_F(EditCommandsTest, PasteWithOneCharacterSelectedIsRefused) {
    window.memo->setText(QStringLiteral("abc"));
    clipboard.setText(QStringLiteral("XYZ"));
    // Refreshed before the selection is made: Paste is enabled and Cut is not, which is what the
    // checks at the end rely on.
    state.UpdateSpeedButtons();
    window.memo->setSelection(1, 2);
    prompts.expect(MessageKind::Information, QStringLiteral("Cannot paste while text selected."),
                   Buttons::Ok, Answer::Ok);
    commands.Paste();
    prompts.verify();
    EXPECT_EQ(window.memo->text(), QStringLiteral("abc"));
    EXPECT_EQ(window.memo->selection(), (platform::Selection{1, 2}));
    EXPECT_EQ(clipboard.text(), QStringLiteral("XYZ"));
    EXPECT_TRUE(enabled("SpeedButtonPaste"));
    // A refused paste does not refresh the toolbar.
    EXPECT_FALSE(enabled("SpeedButtonCut"));
}

TEST_F(EditCommandsTest, PasteAtTheCaretInsertsAndCountsAtOnce) {
    window.memo->setText(QStringLiteral("ac"));
    window.memo->setSelection(1, 1);
    clipboard.setText(QStringLiteral("b\nb"));
    commands.Paste();
    // The LF from the clipboard becomes CR LF in the memo, so the length is 6.
    EXPECT_EQ(window.memo->text(), QStringLiteral("ab\r\nbc"));
    EXPECT_EQ(window.pnlChars->text(), QStringLiteral("6 "));
    EXPECT_TRUE(enabled("SpeedButtonUndo"));
}

TEST_F(EditCommandsTest, CutReplacesTheClipboardAndDeleteLeavesIt) {
    window.memo->setText(QStringLiteral("one two"));
    clipboard.setText(QStringLiteral("old"));
    window.memo->setSelection(0, 4);
    commands.Delete();
    EXPECT_EQ(window.memo->text(), QStringLiteral("two"));
    EXPECT_EQ(clipboard.text(), QStringLiteral("old"));
    window.memo->setSelection(0, 2);
    commands.Cut();
    EXPECT_EQ(window.memo->text(), QStringLiteral("o"));
    EXPECT_EQ(clipboard.text(), QStringLiteral("tw"));
    EXPECT_FALSE(enabled("SpeedButtonCut"));
    EXPECT_TRUE(enabled("SpeedButtonUndo"));
    // Undoes the cut alone; the text removed by Delete before it stays removed.
    commands.Undo();
    EXPECT_EQ(window.memo->text(), QStringLiteral("two"));
}

TEST_F(EditCommandsTest, CopyLeavesTheTextAndEnablesPaste) {
    window.memo->setText(QStringLiteral("one"));
    window.memo->setSelection(0, 3);
    commands.Copy();
    EXPECT_EQ(clipboard.text(), QStringLiteral("one"));
    EXPECT_EQ(window.memo->text(), QStringLiteral("one"));
    EXPECT_TRUE(enabled("SpeedButtonPaste"));
}

TEST_F(EditCommandsTest, ClearClipboardRemovesAPictureToo) {
    clipboard.setNonText();
    commands.ClearClipboard();
    EXPECT_TRUE(clipboard.isEmpty());
    clipboard.setText(QStringLiteral("x"));
    // Turns the Paste button on first, so that finding it off afterwards shows a refresh by the
    // command.
    state.UpdateSpeedButtons();
    commands.ClearClipboard();
    EXPECT_TRUE(clipboard.isEmpty());
    EXPECT_FALSE(enabled("SpeedButtonPaste"));
}

TEST_F(EditCommandsTest, SelectAllEnablesCutAndCopyOnlyWithText) {
    // The memo is still empty, so there is nothing to select and Cut stays off.
    commands.SelectAll();
    EXPECT_FALSE(enabled("SpeedButtonCut"));
    window.memo->setText(QStringLiteral("a\r\nb"));
    commands.SelectAll();
    // The letters a and b with CR and LF between them make 4.
    EXPECT_EQ(window.memo->selection(), (platform::Selection{0, 4}));
    EXPECT_TRUE(enabled("SpeedButtonCut"));
    EXPECT_TRUE(enabled("SpeedButtonCopy"));
}

struct Insertion {
    const char* name;
    QDateTime now;
    const char* dateSeparator;
    const char* timeSeparator;
    bool date; // Insert Date, else Insert Time
    const char* inserted;
};

void PrintTo(const Insertion& row, std::ostream* os) {
    *os << row.name;
}

// Adds the table's parameter to the fixture above, so its memo, fakes and commands can be used as
// they are.
class InsertDateTime : public EditCommandsTest, public testing::WithParamInterface<Insertion> {};

TEST_P(InsertDateTime, ReplacesTheSelectionAsOneUndoStep) {
    const Insertion& c = GetParam();
    system.setNow(c.now);
    system.setSeparators(QString::fromLatin1(c.dateSeparator),
                         QString::fromLatin1(c.timeSeparator));
    typeText(QStringLiteral("at word end"));
    // Selects "word". The inserted text ends in a space of its own and the one before "end" stays,
    // so two follow each other. For 3/05/97 and its space the caret ends at 3 + 8 = 11.
    window.memo->setSelection(3, 7);
    if (c.date)
        commands.InsertDate();
    else
        commands.InsertTime();
    const QString expected =
        QStringLiteral("at ") + QString::fromLatin1(c.inserted) + QStringLiteral(" end");
    EXPECT_EQ(window.memo->text(), expected);
    EXPECT_EQ(window.memo->selection().start, 3 + int(strlen(c.inserted)));
    EXPECT_TRUE(enabled("SpeedButtonUndo"));
    commands.Undo();
    EXPECT_EQ(window.memo->text(), QStringLiteral("at word end"));
    EXPECT_TRUE(enabled("SpeedButtonUndo")) << "the typing before stays undoable";
}

const QDate march5(1997, 3, 5);
// Months and hours have no leading zero, days and minutes have two digits, and the year is cut to
// two. Hours run on a 12-hour clock: 0:05 is 12:05 AM, noon is 12:00 PM, and 21:30 is 9:30 PM. The
// separators come from the system.
const Insertion insertions[] = {
    {"DateMarch5", QDateTime(march5, QTime(9, 7)), "/", ":", true, "3/05/97 "},
    {"DateWithDots", QDateTime(QDate(1997, 12, 24), QTime(9, 7)), ".", ":", true, "12.24.97 "},
    {"TimeFiveAfterMidnight", QDateTime(march5, QTime(0, 5)), "/", ":", false, "12:05 AM "},
    {"TimeNoon", QDateTime(march5, QTime(12, 0)), "/", ":", false, "12:00 PM "},
    {"TimeEvening", QDateTime(march5, QTime(21, 30)), "/", ":", false, "9:30 PM "},
    {"TimeWithDot", QDateTime(march5, QTime(21, 30)), "/", ".", false, "9.30 PM "},
};

INSTANTIATE_TEST_SUITE_P(EditCommands, InsertDateTime, testing::ValuesIn(insertions),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
