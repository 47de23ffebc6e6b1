/*
 * Runs the modal spell check from the main window's menu and answers its questions from inside the
 * waiting loop. The menu trigger returns only when the check has ended, so a test first stores
 * what the user will do in whileWaiting, then starts the check, and looks at the memo and the
 * dialog afterwards. Several tests use the wait to do something else, such as starting a new text
 * or closing the window, and check that the interrupted check ends without touching the text
 * again.
 */
#include "mainwindow_fixture.h"

#include "platform/memoedit.h"
#include "spell/ui/enteredit.h"
#include "spell/ui/newlistbox.h"
#include "spell/ui/spell32.h"
#include "spell/ui/wordform.h"
#include "spell/ui/wpspell.h"

#include <QLabel>
#include <QPushButton>

using namespace spell::ui;

using platform::Answer;
using platform::Buttons;
using platform::MessageKind;

namespace {

// The main window with the built ENGLISH.DCT beside the program, and a hook that runs once for
// every sleep of a waiting question.
class SpellWindowTest : public MainWindowTest {
protected:
    SpellWindowTest() {
        // QFile::copy does not overwrite, so the program folder must not hold this dictionary yet.
        EXPECT_TRUE(QFile::copy(QUELM_BIN_DIR "/ENGLISH.DCT",
                                programFolder.filePath(QStringLiteral("ENGLISH.DCT"))));
        events.onPump = [this] {
            // The hook may be called several times during one sleep; an unchanged waiting time
            // means that this sleep was already handled.
            if (events.waited() == seenWait_ || !whileWaiting)
                return;
            seenWait_ = events.waited();
            // The action is taken out before it runs, so that it can't run twice if it pumps
            // events itself, and so that it may store a follow-up action for the next sleep.
            const auto act = std::exchange(whileWaiting, {});
            act();
        };
        window = start();
        window->show();
        memo = window->MainMemo();
    }
    TWPSpellDlg& dialog() const {
        return *static_cast<TWPSpellDlg*>(window->spellDlg1()->dialog());
    }
    // Text the user typed, so the document has unsaved changes.
    void typeText(const QString& text) {
        memo->setSelection(-1, -1);
        memo->replaceSelection(text, platform::Undoable::Yes);
        ASSERT_TRUE(memo->isModified());
    }
    void spellCheck() { item(*window, "mnuSpellCheck")->trigger(); }

    std::unique_ptr<TMainQuelm95> window;
    platform::MemoEdit* memo = nullptr;
    // What the user does while the next question waits.
    std::function<void()> whileWaiting;

private:
    // Starts at zero, so nothing runs before the first real sleep.
    long long seenWait_ = 0;
};

TEST_F(SpellWindowTest, SpellCheckAsksWithSuggestionsAndReplaceChangesTheWord) {
    // These are the component's settings as the main window sets it up, before any choice in the
    // menu.
    const TSpellDlg& spell = *window->spellDlg1();
    EXPECT_TRUE(spell.AutoSuggest());
    EXPECT_EQ(spell.Suggestions(), 10);
    EXPECT_EQ(spell.DictionaryName(), "ENGLISH.DCT");
    EXPECT_EQ(spell.UserDictionary(), "USERDCT.TXT");
    EXPECT_TRUE(spell.ConfirmAdd());
    EXPECT_FALSE(spell.AutoShift());

    typeText("the catx sat");
    // During the check the selection marks the word in question; this earlier one must be back at
    // the end.
    memo->setSelection(1, 2);
    whileWaiting = [this] {
        EXPECT_TRUE(dialog().isVisible());
        EXPECT_EQ(dialog().windowTitle(), "Spell Checker");
        EXPECT_EQ(dialog().lblNotFound->text(), "catx");
        EXPECT_GT(dialog().lstSuggest->count(), 0);
        EXPECT_EQ(memo->selectedText(), "catx");
        // The replacement is set explicitly, so the result doesn't depend on the order of the
        // suggestions.
        dialog().SetReplacement("cat");
        dialog().btnReplace->click();
    };
    // This is the message after a replacement; when every word was skipped, as in the next test,
    // it reads "No errors found" instead.
    prompts.expect(MessageKind::Information, "Spell checking complete.", Buttons::Ok, Answer::Ok);
    spellCheck();
    EXPECT_EQ(memo->text(), "the cat sat");
    EXPECT_EQ(memo->selection(), (platform::Selection{1, 2}));
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_TRUE(memo->isModified());
}

TEST_F(SpellWindowTest, TheCheckLeavesTheDocumentsModifiedFlagAlone) {
    // Unlike typeText(), setText() leaves the memo unmodified, so a flag set later could only come
    // from the check.
    memo->setText("the catx sat");
    whileWaiting = [this] { dialog().btnSkip->click(); };
    prompts.expect(MessageKind::Information, "No errors found. Spell checking complete...",
                   Buttons::Ok, Answer::Ok);
    spellCheck();
    EXPECT_FALSE(memo->isModified());
}

TEST_F(SpellWindowTest, NewWhileAQuestionWaitsStillAsksToSaveAndEndsTheCheck) {
    typeText("the catx sat");
    whileWaiting = [this] {
        // The save question is expected from within the wait, since New is chosen while the
        // spelling question is still open.
        prompts.expect(MessageKind::Confirmation, "Save changes to QUELM97.TXT file?",
                       Buttons::YesNoCancel, Answer::No);
        item(*window, "mnuNew")->trigger();
        EXPECT_FALSE(dialog().isVisible());
        // The outer check has yet to unwind; had it put back its old text or selection, these
        // values would be lost.
        memo->setText("fresh");
        memo->setSelection(2, 2);
    };
    spellCheck();
    EXPECT_EQ(memo->text(), "fresh");
    EXPECT_EQ(memo->selection(), (platform::Selection{2, 2}));
    EXPECT_FALSE(window->spellDlg1()->isChecking());
}

TEST_F(SpellWindowTest, AnotherSpellCheckWhileAQuestionWaitsIsRefused) {
    typeText("catx");
    whileWaiting = [this] {
        spellCheck();
        EXPECT_TRUE(dialog().isVisible());
        // Stored from inside the running action, so it fires at the next sleep and closes the
        // question that the refused second check left open.
        whileWaiting = [this] { dialog().btnClose->click(); };
    };
    spellCheck();
    EXPECT_FALSE(dialog().isVisible());
}

TEST_F(SpellWindowTest, ClosingTheWindowWhileAQuestionWaitsEndsTheCheckThenCloses) {
    typeText("the catx sat");
    whileWaiting = [this] {
        // Answering No lets the window close without saving.
        prompts.expect(MessageKind::Confirmation, "Save changes to QUELM97.TXT file?",
                       Buttons::YesNoCancel, Answer::No);
        window->close();
    };
    spellCheck();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_EQ(memo->text(), "the catx sat");
}

TEST_F(SpellWindowTest, QuitAndSaveWhileAQuestionWaitsSavesTheTextAndCloses) {
    typeText("the catx sat");
    // No prompt is expected here: this command saves to the program's own text file and closes
    // without asking.
    whileWaiting = [this] { item(*window, "mnuExitSave")->trigger(); };
    spellCheck();
    EXPECT_FALSE(window->isVisible());
    QFile saved(platform::userDataFolder(programFolder.path() + '/') + "Quelm97.txt");
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), "the catx sat");
}

TEST_F(SpellWindowTest, WordCountShowsTheWordsAndTheDifferentWords) {
    memo->setText("The the THE cat, 1997");
    item(*window, "mnuWordCount")->trigger();
    const TWordForm* form = window->spellDlg1()->wordForm();
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->windowTitle(), "Word Count");
    // Five words are counted, the number included. Case is ignored for the different ones, which
    // leaves the, cat and 1997.
    EXPECT_EQ(form->lblWords->text(), "5");
    EXPECT_EQ(form->lblUniqueWords->text(), "3");
}

} // namespace
