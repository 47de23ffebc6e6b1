/*
 * Drives the Find and Replace dialogs through their real widgets and checks what happens in the
 * text control. Tests look up edit boxes, buttons and check boxes by object name with child(),
 * type or click, then read the memo's selection and text, the dialog's state or the search state
 * behind it. Both dialogs belong to one FindReplace and work on one memo, but each has its own
 * search state. A message box must be scripted before the click that raises it.
 */
#include "edit/findreplace.h"
#include "platform/memoedit.h"
#include "support/core/fakeeventpump.h"
#include "support/core/fakesystem.h"
#include "support/core/scriptedprompts.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

using platform::Answer;
using platform::Buttons;
using platform::MessageKind;

namespace {

// A missing widget is reported with its name, yet the null pointer is still returned, so a caller
// that uses it at once crashes after the message. T must be the widget's class or a base of it.
template <typename T> T* child(QWidget& dialog, const char* name) {
    T* widget = dialog.findChild<T*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// The main window as the dialogs see it: a text control, the services, and MemoChange.
struct FindReplaceFixture : testing::Test {
    // Declaration order matters: memo is a child of window and is destroyed before it, which takes
    // it off the parent's list and avoids a second delete. findReplace comes last because it is
    // built from the members above.
    QWidget window;
    platform::MemoEdit memo{&window};
    testsupport::ScriptedPrompts prompts;
    testsupport::FakeSystem system;
    testsupport::FakeEventPump events;
    int memoChanges = 0;
    edit::FindReplace findReplace{&window,
                                  {memo, system, prompts, events, [this] { ++memoChanges; }}};

    // Call this before the action that runs off the end, because the box is answered while that
    // action is still running.
    void expectEndBox() {
        prompts.expect(MessageKind::Information, edit::EndOfTextMessage, Buttons::Ok, Answer::Ok);
    }
};

TEST_F(FindReplaceFixture, CommandsNeedAFindWhatText) {
    // The dialogs are never shown here, so the first check covers the state they are constructed
    // in.
    for (QDialog* dialog : {static_cast<QDialog*>(&findReplace.findDialog()),
                            static_cast<QDialog*>(&findReplace.replaceDialog())}) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        std::vector<QPushButton*> commands{child<QPushButton>(*dialog, "btnFindNext")};
        if (dialog == &findReplace.replaceDialog()) {
            commands.push_back(child<QPushButton>(*dialog, "btnReplace"));
            commands.push_back(child<QPushButton>(*dialog, "btnReplaceAll"));
        }
        auto* findWhat = child<QLineEdit>(*dialog, "edtFindWhat");
        const auto enabled = [&] {
            return std::all_of(commands.begin(), commands.end(),
                               [](QPushButton* b) { return b->isEnabled(); });
        };
        // Not the negation of enabled(): with one button on and another off both return false, so
        // a button left behind fails the test either way.
        const auto disabled = [&] {
            return std::none_of(commands.begin(), commands.end(),
                                [](QPushButton* b) { return b->isEnabled(); });
        };
        EXPECT_TRUE(disabled());
        findWhat->setText("x");
        EXPECT_TRUE(enabled());
        findWhat->clear();
        EXPECT_TRUE(disabled());
        EXPECT_TRUE(child<QPushButton>(*dialog, "btnCancel")->isEnabled());
        EXPECT_TRUE(dialog->findChildren<QRadioButton*>().isEmpty()) << "no direction choice";
    }
}

TEST_F(FindReplaceFixture, EnterPressesFindNextOnlyWithAText) {
    memo.setText("one one");
    edit::FindDialog& dialog = findReplace.findDialog();
    findReplace.showFindDialog();
    QSignalSpy findNext(&dialog, &edit::FindDialog::findNext);
    auto* findWhat = child<QLineEdit>(dialog, "edtFindWhat");
    // With no text Find Next is disabled, so Return neither searches nor closes the dialog.
    QTest::keyClick(findWhat, Qt::Key_Return);
    EXPECT_EQ(findNext.count(), 0);
    EXPECT_TRUE(dialog.isVisible());
    QTest::keyClicks(findWhat, "one");
    QTest::keyClick(findWhat, Qt::Key_Return);
    EXPECT_EQ(findNext.count(), 1);
    // Enter reaches Find Next from a check box too. The first hit covered 0 to 3 and the search
    // resumes at 4, where the second "one" begins.
    QTest::keyClick(child<QCheckBox>(dialog, "chkMatchCase"), Qt::Key_Enter);
    EXPECT_EQ(findNext.count(), 2);
    EXPECT_EQ(memo.selection().start, 4);
}

TEST_F(FindReplaceFixture, EscapeHidesAndTheDialogKeepsItsTextsAndBoxes) {
    edit::ReplaceDialog& dialog = findReplace.replaceDialog();
    findReplace.showReplaceDialog();
    child<QLineEdit>(dialog, "edtFindWhat")->setText("Foo");
    child<QLineEdit>(dialog, "edtReplaceWith")->setText("bar");
    child<QCheckBox>(dialog, "chkWholeWord")->setChecked(true);
    QTest::keyClick(child<QLineEdit>(dialog, "edtReplaceWith"), Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());

    findReplace.showReplaceDialog();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.findWhat(), "Foo");
    EXPECT_EQ(dialog.replaceWith(), "bar");
    EXPECT_TRUE(dialog.options().wholeWord);
    EXPECT_FALSE(dialog.options().matchCase);
    // Showing the dialog again selects the old text, so typing replaces it.
    EXPECT_EQ(child<QLineEdit>(dialog, "edtFindWhat")->selectedText(), "Foo");

    child<QPushButton>(dialog, "btnCancel")->click();
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(FindReplaceFixture, ShowingAgainRaisesTheSameDialog) {
    findReplace.showFindDialog();
    child<QLineEdit>(findReplace.findDialog(), "edtFindWhat")->setText("one");
    findReplace.showFindDialog();
    // findChildren also matches subclasses, so the Replace dialog counts as a FindDialog. A second
    // Find dialog made by the repeated show would raise the count to 3.
    EXPECT_EQ(window.findChildren<edit::FindDialog*>().size(), 2) << "one Find, one Replace";
    EXPECT_EQ(findReplace.findDialog().findWhat(), "one");
    EXPECT_EQ(findReplace.findDialog().objectName(), "FindDialog1");
    EXPECT_EQ(findReplace.replaceDialog().objectName(), "ReplaceDialog1");
}

TEST_F(FindReplaceFixture, EachDialogKeepsItsOwnPlace) {
    memo.setText("one two one");
    child<QLineEdit>(findReplace.findDialog(), "edtFindWhat")->setText("one");
    child<QLineEdit>(findReplace.replaceDialog(), "edtFindWhat")->setText("one");

    child<QPushButton>(findReplace.findDialog(), "btnFindNext")->click();
    EXPECT_EQ(memo.selection().start, 0);
    // Replace starts at the top although Find has already passed the first hit.
    child<QPushButton>(findReplace.replaceDialog(), "btnFindNext")->click();
    EXPECT_EQ(memo.selection().start, 0);
    child<QPushButton>(findReplace.findDialog(), "btnFindNext")->click();
    EXPECT_EQ(memo.selection().start, 8);
    // The next search starts one character past the end of the hit: 8 + 3 + 1 = 12 for Find, and 0
    // + 3 + 1 = 4 for Replace.
    EXPECT_EQ(findReplace.findState().Start, 12);
    EXPECT_EQ(findReplace.replaceState().Start, 4);
}

TEST_F(FindReplaceFixture, ReplaceAllFromTheCurrentPlaceThenTheEndBox) {
    memo.setText("the cat\r\nthe dog\r\nthe end");
    findReplace.showReplaceDialog();
    edit::ReplaceDialog& dialog = findReplace.replaceDialog();
    QTest::keyClicks(child<QLineEdit>(dialog, "edtFindWhat"), "the");
    QTest::keyClicks(child<QLineEdit>(dialog, "edtReplaceWith"), "a");
    child<QPushButton>(dialog, "btnFindNext")->click();
    // The second press moves to the "the" at 9: seven letters of "the cat" and two characters for
    // the line break come before it.
    child<QPushButton>(dialog, "btnFindNext")->click();
    EXPECT_EQ(memo.selectedText(), "the");
    EXPECT_EQ(memo.selection().start, 9);

    expectEndBox();
    child<QPushButton>(dialog, "btnReplaceAll")->click();
    // The selected second "the" is replaced too, and the first, which lies before the current
    // place, stays. That makes two changes and one beep for the end box.
    EXPECT_EQ(memo.text(), "the cat\r\na dog\r\na end");
    EXPECT_EQ(memoChanges, 2);
    EXPECT_EQ(system.beeps(), 1);
    EXPECT_TRUE(dialog.isVisible()) << "the Replace dialog stays open";
    EXPECT_EQ(findReplace.replaceState().Start, 0);
}

TEST_F(FindReplaceFixture, ReplaceButtonUsesTheDialogsOptions) {
    memo.setText("Foo foo other the");
    edit::ReplaceDialog& dialog = findReplace.replaceDialog();
    child<QLineEdit>(dialog, "edtFindWhat")->setText("foo");
    child<QLineEdit>(dialog, "edtReplaceWith")->setText("x");
    child<QCheckBox>(dialog, "chkMatchCase")->setChecked(true);
    // Match case passes over "Foo" at 0 and takes "foo" at 4.
    child<QPushButton>(dialog, "btnReplace")->click();
    EXPECT_EQ(memo.text(), "Foo x other the");

    child<QLineEdit>(dialog, "edtFindWhat")->setText("the");
    child<QCheckBox>(dialog, "chkMatchCase")->setChecked(false);
    child<QCheckBox>(dialog, "chkWholeWord")->setChecked(true);
    // Whole word passes over the "the" inside "other" at 7 and takes the last word at 12. No end
    // box is scripted, since both presses find something.
    child<QPushButton>(dialog, "btnReplace")->click();
    EXPECT_EQ(memo.text(), "Foo x other x");
    EXPECT_EQ(memoChanges, 2);
}

// Tab used to jump from the find-what box to the check boxes, passing the replace-with box by.
TEST_F(FindReplaceFixture, TabWalksTheTextBoxesThenTheChecksThenTheButtons) {
    QDialog& dialog = findReplace.replaceDialog();
    const char* expected[] = {"edtFindWhat", "edtReplaceWith", "chkWholeWord",  "chkMatchCase",
                              "btnFindNext", "btnReplace",     "btnReplaceAll", "btnCancel"};
    QWidget* widget = child<QWidget>(dialog, expected[0]);
    for (const char* name : expected) {
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->objectName(), name);
        // The focus chain also holds widgets that take no focus, such as labels, so these are
        // stepped over before the next comparison. The chain is a ring, so moving on from
        // btnCancel leads back round to the start.
        do {
            widget = widget->nextInFocusChain();
        } while (widget && widget->focusPolicy() == Qt::NoFocus);
    }
}

} // namespace
