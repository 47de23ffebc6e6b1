#include "app/appearance.h"
#include "app/windowlayout.h"
#include "platform/memoedit.h"
#include "support/core/scriptedprompts.h"
#include "support/gui/scripteddialogs.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace app;

namespace {

using platform::Answer;
using platform::Buttons;
using platform::FontChoice;
using platform::MessageKind;

// The main window's client area with its three check items, checked as a default start has them.
class AppearanceTest : public testing::Test {
protected:
    AppearanceTest() { window.resize(666, 369); }
    QAction* item(const char* name) { return window.findChild<QAction*>(name); }
    void start(bool wrap) {
        item("mnuWordWrap")->setChecked(wrap);
        applyWordWrapSetting(*memo, wrap);
    }
    // The user clicks a check item: Qt flips the mark, then the command runs.
    void click(const char* name, void (Appearance::*command)()) {
        item(name)->toggle();
        (appearance.*command)();
    }

    // Members are built in this order: the layout needs the window, the items need it as parent,
    // and appearance is given the prompts, dialogs, layout and items above it. Moving one up would
    // hand out an object not yet built.
    testsupport::ScriptedPrompts prompts;
    testsupport::ScriptedDialogs dialogs;
    QWidget window;
    WindowLayout layout{&window};
    QAction* checkItem(const char* name) {
        auto* a = new QAction(&window);
        a->setObjectName(QString::fromLatin1(name));
        a->setCheckable(true);
        a->setChecked(true);
        return a;
    }
    const AppearanceItems items{checkItem("mnuWordWrap"), checkItem("mnuToolbar"),
                                checkItem("mnuStatusbar")};
    platform::MemoEdit* memo = layout.MainMemo;
    Appearance appearance{items, layout, prompts, dialogs};
};

TEST_F(AppearanceTest, WordWrapOffGivesTheMarginEmptiesUndoKeepsModifiedAndCaretAtStart) {
    start(true);
    memo->replaceSelection(QStringLiteral("first paragraph\r\nsecond\r\n\r\nfourth"),
                           platform::Undoable::Yes);
    ASSERT_TRUE(memo->canUndo());
    ASSERT_TRUE(memo->isModified());
    click("mnuWordWrap", &Appearance::mnuWordWrapClick);
    EXPECT_FALSE(memo->wordWrap());
    EXPECT_EQ(memo->textIndent(), NoWrapIndent);
    EXPECT_FALSE(memo->canUndo());
    EXPECT_TRUE(memo->isModified());
    EXPECT_EQ(memo->selection(), (platform::Selection{0, 0}));
    EXPECT_FALSE(memo->isHidden());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(window.focusWidget(), memo);

    memo->setModified(false);
    click("mnuWordWrap", &Appearance::mnuWordWrapClick);
    EXPECT_TRUE(memo->wordWrap());
    EXPECT_EQ(memo->textIndent(), 0);
    EXPECT_FALSE(memo->isModified());
}

// The scroll bars chosen at start-up stay whatever Word Wrap does later.
TEST_F(AppearanceTest, ScrollBarsAreFixedAtStartUp) {
    // Both passes use the same memo: the first leaves it wrapped, and start(true) then has to
    // replace the scroll bar policy chosen by start(false).
    for (const bool wrapAtStart : {false, true}) {
        start(wrapAtStart);
        const Qt::ScrollBarPolicy horizontal =
            wrapAtStart ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
        EXPECT_EQ(memo->horizontalScrollBarPolicy(), horizontal);
        click("mnuWordWrap", &Appearance::mnuWordWrapClick);
        EXPECT_EQ(memo->wordWrap(), !wrapAtStart);
        EXPECT_EQ(memo->horizontalScrollBarPolicy(), horizontal) << "wrap at start " << wrapAtStart;
        EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    }
}

TEST_F(AppearanceTest, TextThatLostTheMarginGetsItBackOnTheNextSelectionChange) {
    start(false);
    memo->setText(QStringLiteral("loaded\r\ntext"));
    memo->replaceSelection(QStringLiteral("x"), platform::Undoable::Yes);
    memo->setTextIndent(0);
    memo->setSelection(3, 5);
    EXPECT_EQ(memo->textIndent(), NoWrapIndent);
    EXPECT_FALSE(memo->canUndo());
    EXPECT_EQ(memo->selection(), (platform::Selection{0, 0}));

    item("mnuWordWrap")->setChecked(true);
    memo->setTextIndent(0);
    memo->setSelection(3, 5);
    EXPECT_EQ(memo->textIndent(), 0);
}

TEST_F(AppearanceTest, FontDialogAppliesOnApplyAndOk) {
    QFont applied(QStringLiteral("Serif"), 14);
    QFont chosen(QStringLiteral("Monospace"), 12);
    chosen.setItalic(true);
    const QFont before = memo->font();
    // The first choice is what OK returns, the list is what Apply hands over before that. The two
    // differ in font and colour, so the final checks tell that OK had the last word.
    dialogs.expectFont(FontChoice{chosen, Qt::darkBlue}, {FontChoice{applied, Qt::red}});
    appearance.mnuFontClick();
    dialogs.verify();
    ASSERT_EQ(dialogs.fontRequests().size(), 1u);
    EXPECT_EQ(dialogs.fontRequests()[0].font, before);
    EXPECT_EQ(memo->font().family(), chosen.family());
    EXPECT_EQ(memo->font().pointSize(), 12);
    EXPECT_TRUE(memo->font().italic());
    EXPECT_EQ(textColor(*memo), QColor(Qt::darkBlue));
    EXPECT_FALSE(memo->isHidden());
}

TEST_F(AppearanceTest, CancelledFontDialogChangesNothingButFocusesTheText) {
    auto* other = new QPlainTextEdit(&window);
    other->setFocus();
    const QFont before = memo->font();
    dialogs.expectFont(std::nullopt);
    appearance.mnuFontClick();
    EXPECT_EQ(memo->font(), before);
    // The test never shows the window, so the application-wide focus widget would not do here; the
    // window's own focusWidget() still remembers the child chosen last.
    EXPECT_EQ(window.focusWidget(), memo);
}

TEST_F(AppearanceTest, BackcolorColoursTheTextAndTheStandByArea) {
    // Answers are used in order: yellow, then a cancelled dialog, which must have opened with
    // yellow and must leave the colour alone.
    dialogs.expectColor(QColor(Qt::yellow)).expectColor(std::nullopt);
    appearance.mnuBackcolorClick();
    EXPECT_EQ(textBackground(*memo), QColor(Qt::yellow));
    EXPECT_EQ(textBackground(*layout.SwitchMemo), QColor(Qt::yellow));
    appearance.mnuBackcolorClick();
    EXPECT_EQ(dialogs.colorRequests().back(), QColor(Qt::yellow));
    EXPECT_EQ(textBackground(*layout.SwitchMemo), QColor(Qt::yellow));
}

TEST_F(AppearanceTest, BackcolorTipsIsThreeLinesJoinedByCarriageReturns) {
    prompts.expect(MessageKind::Information,
                   QStringLiteral("Text areas may not display all shadings shown in\r"
                                  "color dialog box.  Try various backcolor choices\r"
                                  "and select one that produces a uniform backcolor."),
                   Buttons::Ok, Answer::Ok);
    appearance.mnuColorHintsClick();
}

TEST_F(AppearanceTest, LongChangeShowsTheStandByAreaUnderAnHourglass) {
    window.show();
    {
        // The object's lifetime is the change: its constructor hides the text and sets the
        // hourglass, and the closing brace undoes both.
        LongTextChange change(*memo);
        EXPECT_TRUE(memo->isHidden());
        EXPECT_TRUE(layout.SwitchMemo->isVisible());
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_TRUE(memo->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(window.focusWidget(), memo);
}

TEST_F(AppearanceTest, ToolbarAndStatusbarTogglesRelayOutTheRightHandPanels) {
    window.show();
    click("mnuToolbar", &Appearance::mnuToolbarClick);
    EXPECT_TRUE(layout.pnlSpeedBar->isHidden());
    EXPECT_TRUE(layout.pnlChars->isHidden());
    // Resized while the bar is hidden, so the panel's old place is wrong when the bar returns.
    window.resize(800, 400);
    click("mnuToolbar", &Appearance::mnuToolbarClick);
    EXPECT_TRUE(layout.pnlChars->isVisible());
    // QRect::right() is x + width - 1, hence the + 1. On a bar 800 wide the panel ends at 798.
    EXPECT_EQ(layout.pnlChars->geometry().right() + 1, layout.pnlSpeedBar->width() - 2);

    click("mnuStatusbar", &Appearance::mnuStatusbarClick);
    EXPECT_TRUE(layout.pnlStatusBar->isHidden());
    window.resize(700, 400);
    click("mnuStatusbar", &Appearance::mnuStatusbarClick);
    EXPECT_TRUE(layout.pnlStatusBar->isVisible());
    EXPECT_EQ(layout.pnlDateTime->geometry().right() + 1, layout.pnlStatusBar->width());
}

} // namespace
