/*
 * Tests how CommandState enables buttons and menu items, shows the character count and reacts to
 * keys, mouse moves and text changes. A real memo in an EditWindow supplies the live state, while
 * the clipboard and the system are fakes. The table-driven part sets up one situation for each
 * row, refreshes the toolbar and menus and compares them with the row's flags. The later tests act
 * on the memo or call a handler and check what follows, so some of them need the window shown and
 * active.
 */
#include "edit/editwindow_fixture.h"
#include "support/core/fakeclipboard.h"
#include "support/core/fakesystem.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

namespace {

enum class Clip { Empty, Text, ImageOnly };

// The fields up to clip describe the situation to build; the four flags after it are the expected
// answers.
struct Row {
    const char* name;
    const char* text;
    int selStart, selEnd;
    bool undoable; // the text was typed, so the control has an undo step
    Clip clip;
    bool hasText, selected, canUndo, clipText;
};

void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

// What each rule reads: text, selection, undo and clipboard text, one row per situation.
const Row rows[] = {
    {"EmptyText", "", 0, 0, false, Clip::Empty, false, false, false, false},
    {"OnlySpacesAndEmptyLines", "   \r\n\r\n ", 0, 0, false, Clip::Empty, true, false, false,
     false},
    {"CaretOnly", "hello world", 3, 3, false, Clip::Empty, true, false, false, false},
    {"OneCharacterSelected", "hello world", 3, 4, false, Clip::Empty, true, true, false, false},
    {"UndoAvailable", "typed", 5, 5, true, Clip::Empty, true, false, true, false},
    {"EmptiedByTyping", "", 0, 0, true, Clip::Empty, false, false, true, false},
    {"ClipboardWithText", "x", 0, 0, false, Clip::Text, true, false, false, true},
    {"ClipboardWithOnlyAnImage", "x", 0, 0, false, Clip::ImageOnly, true, false, false, false},
    {"EverythingAtOnce", "ab\r\ncd", 0, 6, true, Clip::Text, true, true, true, true},
};

class EnablingRules : public testing::TestWithParam<Row> {
protected:
    // Runs after the members are built, so the window already exists. A row marked undoable types
    // the fixed word "typed" and uses its own text just to tell whether that word is deleted
    // again; setText is for the other rows because it leaves no undo step.
    EnablingRules() {
        window.memo->setClipboard(&clipboard);
        const Row& r = GetParam();
        if (r.undoable) {
            window.memo->replaceSelection(QStringLiteral("typed"), platform::Undoable::Yes);
            if (!*r.text) {
                // An end of -1 selects up to the end of the text.
                window.memo->setSelection(0, -1);
                window.memo->replaceSelection(QString(), platform::Undoable::Yes);
            }
        } else {
            window.memo->setText(QString::fromLatin1(r.text));
        }
        window.memo->setSelection(r.selStart, r.selEnd);
        if (r.clip == Clip::Text)
            clipboard.setText(QStringLiteral("clip"));
        if (r.clip == Clip::ImageOnly)
            clipboard.setNonText();
    }
    // The fakes are declared before the window and the state that refer to them, so they are built
    // first and destroyed last.
    testsupport::FakeClipboard clipboard;
    testsupport::FakeSystem system;
    EditWindow window;
    edit::CommandState state{window.controls(), clipboard, system};
};

TEST_P(EnablingRules, ToolbarAndMenusFollowTheLiveState) {
    const Row& r = GetParam();
    // Checks the set-up itself: with a wrong undo state the comparisons below would mean nothing.
    ASSERT_EQ(window.memo->canUndo(), r.canUndo);
    // The toolbar has one refresh, but the items of a menu are updated by the handler of that
    // menu's opening, so each handler is called.
    state.UpdateSpeedButtons();
    state.mnuFileClick();
    state.mnuEditClick();
    state.mnuToolsClick();
    state.PopupMenu1Popup();

    const auto on = [&](const char* name) { return window.button(name)->isEnabled(); };
    const auto item = [&](const char* name) { return window.item(name)->isEnabled(); };
    // Text made of spaces and empty lines counts as text here.
    for (const char* b : {"SpeedButtonFind", "SpeedButtonPrint", "SpeedButtonSpell"})
        EXPECT_EQ(on(b), r.hasText) << b;
    for (const char* i : {"mnuPrint", "mnuPrintQuick", "mnuPrintSelected", "mnuFind", "mnuReplace",
                          "mnuSpellCheck"})
        EXPECT_EQ(item(i), r.hasText) << i;
    for (const char* b : {"SpeedButtonCut", "SpeedButtonCopy"})
        EXPECT_EQ(on(b), r.selected) << b;
    for (const char* i : {"mnuCut", "mnuCopy", "mnuDelete", "popCut", "popCopy", "popDelete"})
        EXPECT_EQ(item(i), r.selected) << i;
    EXPECT_EQ(on("SpeedButtonUndo"), r.canUndo);
    EXPECT_EQ(item("mnuUndo"), r.canUndo);
    EXPECT_EQ(item("popUndo"), r.canUndo);
    EXPECT_EQ(on("SpeedButtonPaste"), r.clipText);
    // Clearing the clipboard follows the same flag as pasting, so a clipboard with only an image
    // leaves these items disabled.
    for (const char* i : {"mnuPaste", "mnuClearClipboard", "popPaste", "ClearClipboard1"})
        EXPECT_EQ(item(i), r.clipText) << i;
}

INSTANTIATE_TEST_SUITE_P(CommandState, EnablingRules, testing::ValuesIn(rows),
                         [](const auto& info) { return std::string(info.param.name); });

class CommandStateTest : public testing::Test {
protected:
    CommandStateTest() { window.memo->setClipboard(&clipboard); }
    testsupport::FakeClipboard clipboard;
    testsupport::FakeSystem system;
    EditWindow window;
    edit::CommandState state{window.controls(), clipboard, system};
};

// Menu items change only when their menu opens; the toolbar at every refresh.
TEST_F(CommandStateTest, MenuItemsKeepTheStateOfTheirLastOpening) {
    window.memo->setText(QStringLiteral("abc"));
    window.memo->setSelection(0, 1);
    state.mnuEditClick();
    window.memo->setSelection(1, 1);
    // The selection is gone: the button follows at this refresh, while mnuCut keeps what the
    // opening of the Edit menu set. Opening File later does not touch it either.
    state.UpdateSpeedButtons();
    EXPECT_TRUE(window.item("mnuCut")->isEnabled());
    EXPECT_FALSE(window.button("SpeedButtonCut")->isEnabled());
    state.mnuFileClick();
    EXPECT_TRUE(window.item("mnuCut")->isEnabled());
}

TEST_F(CommandStateTest, CharacterCountIsTheLengthAndOneSpace) {
    window.memo->setText(QStringLiteral("x"));
    window.memo->setText(QString());
    EXPECT_EQ(window.pnlChars->text(), QStringLiteral("0 "));
    window.memo->setFocus();
    QTest::keyClick(window.memo, Qt::Key_Return);
    // Return puts in CR LF, two characters; that alone is enough to enable Find.
    EXPECT_EQ(window.pnlChars->text(), QStringLiteral("2 "));
    EXPECT_TRUE(window.button("SpeedButtonFind")->isEnabled());
}

TEST_F(CommandStateTest, TabPutsFiveSpacesBeforeTheSelectionAsOneUndoStep) {
    window.memo->setText(QStringLiteral("abc def"));
    window.memo->setSelection(0, 3);
    // hasFocus below is true only in the active window, so the window must be shown and activated
    // first.
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(window.memo, Qt::Key_Tab);
    // Five spaces go in at the selection's start, abc is kept, and the caret ends after them at 5.
    // The count is 7 + 5 = 12.
    EXPECT_EQ(window.memo->text(), QStringLiteral("     abc def"));
    EXPECT_EQ(window.memo->selection(), (platform::Selection{5, 5}));
    EXPECT_EQ(window.pnlChars->text(), QStringLiteral("12 "));
    EXPECT_TRUE(window.memo->canUndo());
    EXPECT_TRUE(window.button("SpeedButtonUndo")->isEnabled());
    EXPECT_TRUE(window.memo->hasFocus());
    window.memo->undo();
    EXPECT_EQ(window.memo->text(), QStringLiteral("abc def"));
}

// A text change takes the keyboard back from a dialog such as Replace, but not from a dialog that
// the keeper names (the spell dialog while it waits for the user).
TEST_F(CommandStateTest, TextChangeTakesTheFocusBackUnlessTheKeeperHoldsIt) {
    window.show();
    QDialog dialog;
    auto* edit = new QLineEdit(&dialog);
    for (const bool keeps : {false, true}) {
        // The flag is captured by value because the state may hold on to the function after this
        // pass.
        state.setKeyboardKeeper([keeps] { return keeps; });
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        edit->setFocus();
        window.memo->replaceSelection(QStringLiteral("x"), platform::Undoable::No);
        // The cast is needed because the two pointer types have no common type for the conditional
        // operator.
        QWidget* const expected = keeps ? static_cast<QWidget*>(&dialog) : &window;
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == expected; }))
            << "keeps " << keeps;
        // focusWidget names the child that gets the focus once its window is active, so it is the
        // memo even while the dialog stays in front.
        EXPECT_EQ(window.focusWidget(), window.memo);
        if (keeps) {
            EXPECT_TRUE(edit->hasFocus());
        }
    }
}

// An activation the change asks for has come by the end of one pass of the event loop: shown
// first with the memo visible, so that the hidden memo's case cannot pass for want of waiting.
TEST_F(CommandStateTest, HiddenMemoDoesNotTakeTheFocus) {
    window.show();
    QDialog dialog;
    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "hidden" : "visible");
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        window.memo->setVisible(!hidden);
        window.memo->setText(QStringLiteral("loading"));
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), hidden ? static_cast<QWidget*>(&dialog) : &window);
        EXPECT_EQ(window.pnlChars->text(), QStringLiteral("7 "));
    }
}

TEST_F(CommandStateTest, TabWithAModifierInsertsNothing) {
    window.memo->setText(QStringLiteral("abc"));
    // Qt reports Shift+Tab as Backtab, so that key is used for it here.
    for (auto [key, modifiers] :
         {std::pair{Qt::Key_Backtab, Qt::ShiftModifier},
          std::pair{Qt::Key_Tab, Qt::ControlModifier}, std::pair{Qt::Key_Tab, Qt::AltModifier}}) {
        state.MainMemoKeyUp(QKeyEvent(QEvent::KeyRelease, key, modifiers));
        EXPECT_EQ(window.memo->text(), QStringLiteral("abc")) << int(modifiers);
    }
}

// Keys other than Tab only refresh the toolbar: a keyboard selection shows at the key release.
TEST_F(CommandStateTest, KeyReleaseRefreshesTheToolbar) {
    window.memo->setText(QStringLiteral("abc"));
    window.memo->setSelection(0, 2);
    // Changing the selection in code does not refresh the toolbar by itself.
    EXPECT_FALSE(window.button("SpeedButtonCut")->isEnabled());
    state.MainMemoKeyUp(QKeyEvent(QEvent::KeyRelease, Qt::Key_Left, Qt::ShiftModifier));
    EXPECT_TRUE(window.button("SpeedButtonCut")->isEnabled());
    EXPECT_TRUE(window.button("SpeedButtonCopy")->isEnabled());
}

// A selection dragged with the mouse shows at the next move over the toolbar or the status bar.
TEST_F(CommandStateTest, MouseMoveOverToolbarOrStatusBarRefreshes) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.memo->setText(QStringLiteral("abc"));
    for (QWidget* panel : {window.toolbar, static_cast<QWidget*>(window.statusBar)}) {
        // The first pass expects the button to turn on and the second to turn off, so a panel that
        // did not refresh would fail its pass.
        window.memo->setSelection(0, panel == window.toolbar ? 2 : 0);
        QTest::mouseMove(panel, QPoint(panel->width() - 3, 5));
        QCoreApplication::processEvents();
        EXPECT_EQ(window.button("SpeedButtonCut")->isEnabled(), panel == window.toolbar);
    }
}

TEST_F(CommandStateTest, InsertBeepsOnlyWithoutModifiers) {
    const struct {
        Qt::KeyboardModifiers modifiers;
        int beeps;
    } cases[] = {{Qt::NoModifier, 1},
                 {Qt::KeypadModifier, 1},
                 {Qt::ShiftModifier, 0},
                 {Qt::ControlModifier, 0},
                 {Qt::AltModifier, 0}};
    for (const auto& c : cases) {
        // The counter keeps running, so each case looks at the difference. The keypad flag does
        // not count as a modifier.
        const int before = system.beeps();
        state.MainMemoKeyDown(QKeyEvent(QEvent::KeyPress, Qt::Key_Insert, c.modifiers));
        EXPECT_EQ(system.beeps() - before, c.beeps) << int(c.modifiers);
    }
    state.MainMemoKeyDown(QKeyEvent(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier));
    // Two beeps came from the cases above and Delete added none.
    EXPECT_EQ(system.beeps(), 2);
}

} // namespace
