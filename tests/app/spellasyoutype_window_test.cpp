/*
 * Checks the underlines that appear under unknown words while the user types, and the popup menu
 * that offers corrections for them. The dictionaries are built on the spot from short word lists,
 * so each test decides which words are known. A test edits the memo, lets the event loop turn so
 * that the checker can work, and compares the underlined words in text order. Other tests go
 * through the popup, the modal spell check or the settings, which share the dictionary and the
 * list of ignored words with the underlines.
 */
#include "mainwindow_fixture.h"

#include "platform/memoedit.h"
#include "spell/ui/asyoutype.h"
#include "spell/ui/spell32.h"
#include "spell/ui/wordmarks.h"
#include "spell/ui/wpspell.h"
#include "tools/mkdct/dctbuilder.h"
#include "tools/mkdct/wordlist.h"

#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using namespace spell::ui;

using namespace spell;

using platform::Answer;
using platform::Buttons;
using platform::MessageKind;

namespace {

// A dictionary of a few words beside the program, so that what is unknown does not hang on the
// shipped word lists.
void placeDictionary(const QString& path, const QByteArray& words) {
    // ASSERT_TRUE needs a function that returns void, and on failure it leaves only this helper,
    // not the test that called it.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(buildDct(readWordList(words).words).file);
}

// The lower-case entries also cover capitalised words: "The" passes in the first test.
const QByteArray EnglishWords = "the\ncat\nsat\non\nso\nand\nagain\n";

// The main window with ENGLISH.DCT beside the program, a user dictionary holding "zork", and
// Check Spelling As You Type ticked.
class AsYouTypeTest : public MainWindowTest {
protected:
    // The dictionaries must be on disk before the menu item is ticked, because ticking it opens
    // them and fails with a message if ENGLISH.DCT is missing.
    AsYouTypeTest() {
        placeDictionary(programFolder.filePath(QStringLiteral("ENGLISH.DCT")), EnglishWords);
        QFile user(userDictionary());
        EXPECT_TRUE(user.open(QIODevice::WriteOnly));
        user.write("zork\r\n");
        user.close();
        window = start();
        // A fixed size matters because only words in view are reported.
        window->resize(600, 400);
        window->show();
        memo = window->MainMemo();
        memo->setFocus();
        item(*window, "mnuSpellAsYouType")->trigger();
    }
    QString userDictionary() const {
        return platform::userDataFolder(programFolder.path() + '/') + "USERDCT.TXT";
    }
    // Replaces the whole text as one undoable edit, so a single undo() takes it back.
    void setText(const QString& text) {
        memo->setSelection(0, -1);
        memo->replaceSelection(text, platform::Undoable::Yes);
    }
    // The words underlined in view, once the checker has had its turn.
    QStringList underlined() {
        // The checker works from the event loop; a few turns are enough for what is in view,
        // without waiting for the rest of a long text.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        QStringList words;
        for (const QTextCursor& word : window->spellAsYouType().underlines())
            words << word.selectedText();
        return words;
    }
    // Right-clicks the first `word` of the text; the texts of the popup menu's items.
    QStringList rightClick(const QString& word) {
        QTextCursor at(memo->document());
        // One past the word's start puts the caret inside it: in "the catx sat", catx starts at 4
        // and the position is 5. A word that isn't in the text gives -1 + 1 = 0, the start of the
        // text, which also works for an empty memo.
        at.setPosition(int(memo->toPlainText().indexOf(word)) + 1);
        // Emits the memo's own signal with a global position, so no real mouse event is needed.
        emit memo->contextMenuRequested(
            memo->viewport()->mapToGlobal(memo->cursorRect(at).center()));
        return texts();
    }
    QStringList texts() const {
        QStringList out;
        for (const QAction* action : popup()->actions())
            out << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return out;
    }
    // Returns right after the trigger, since the chosen action may rebuild the popup whose items
    // are being walked. A missing item fails the test but lets it go on.
    void choose(const QString& text) {
        for (QAction* action : popup()->actions()) {
            if (action->text() == text) {
                action->trigger();
                popup()->hide();
                QCoreApplication::processEvents();
                return;
            }
        }
        ADD_FAILURE() << "no item " << text.toStdString();
    }
    QMenu* popup() const { return window->commands().popup(); }
    // The cast holds only while the WordPerfect style is chosen, which no test in this class
    // changes.
    TWPSpellDlg& dialog() const {
        return *static_cast<TWPSpellDlg*>(window->spellDlg1()->dialog());
    }

    // Owns the memo that the plain pointer below refers to, so that pointer is valid only as long
    // as the window.
    std::unique_ptr<TMainQuelm95> window;
    platform::MemoEdit* memo = nullptr;
};

// The popup without any spelling entries. Over an underlined word the suggestions, two commands
// and a separator come in front of these ten.
const QStringList seedPopup = {"Undo", "-",     "ClearClipboard", "-", "Cut",
                               "Copy", "Paste", "Delete",         "-", "Help"};

TEST_F(AsYouTypeTest, UnderlinesUnknownWordsOnlyNotKnownWordsNumbersSingleLettersOrUserWords) {
    setText("The catx sat on 12345 x zork\r\nqq wibblex");
    EXPECT_EQ(underlined(), QStringList({"catx", "qq", "wibblex"}));
}

// A long line is checked where it shows, sideways too, and the rest when idle.
TEST_F(AsYouTypeTest, ALongLineUnderlinesWhatShowsWhereverTheViewIs) {
    // With word wrap on there would be nothing to scroll sideways, so it is switched off if
    // needed.
    if (memo->wordWrap())
        item(*window, "mnuWordWrap")->trigger();
    // 19 characters times 700 is 13,300, so each of the three unknown words is far out of view of
    // the others.
    const QString known = QStringLiteral("the cat sat on the ").repeated(700);
    setText("catx " + known + "wibblex " + known + "zorkx");
    memo->setSelection(0, 0);
    EXPECT_EQ(underlined(), QStringList({"catx"}));
    memo->horizontalScrollBar()->setValue(memo->horizontalScrollBar()->maximum());
    EXPECT_EQ(underlined(), QStringList({"zorkx"}));
    // The limit on turns makes a checker that never finishes fail the assertion below instead of
    // hanging the test.
    for (int turns = 0; !window->spellAsYouType().isComplete() && turns < 10000; ++turns)
        QCoreApplication::processEvents();
    ASSERT_TRUE(window->spellAsYouType().isComplete());
    QTest::keyClick(memo, Qt::Key_End);
    QTest::keyClicks(memo, " qqz");
    // The space ends the word; a word still being typed is not underlined.
    QTest::keyClick(memo, Qt::Key_Space);
    EXPECT_EQ(underlined(), QStringList({"zorkx", "qqz"}));
    const QTextBlock line = memo->document()->firstBlock();
    ASSERT_TRUE(WordMarks::of(line)->isCurrent(line)) << "an edit checks only its words";
    // The marks cover the whole line, not only the view: catx, wibblex, zorkx and qqz.
    EXPECT_EQ(WordMarks::of(line)->marks.size(), 4u);
}

TEST_F(AsYouTypeTest, TypingAMisspellingThenCorrectingItRemovesItsUnderline) {
    QTest::keyClicks(memo, "the cta");
    // Not while it is being typed.
    EXPECT_EQ(underlined(), QStringList());
    QTest::keyClicks(memo, " sat");
    EXPECT_EQ(underlined(), QStringList({"cta"}));
    QTest::keyClick(memo, Qt::Key_Home);
    // Typing in front moves the underline along with its word, from 4-7 to 7-10, the range
    // selected next.
    QTest::keyClicks(memo, "so ");
    EXPECT_EQ(underlined(), QStringList({"cta"}));
    memo->setSelection(7, 10);
    QTest::keyClicks(memo, "cat");
    EXPECT_EQ(memo->text(), "so the cat sat");
    EXPECT_EQ(underlined(), QStringList());
}

TEST_F(AsYouTypeTest, AddToDictionaryFromThePopupRemovesEveryUnderlineAndF7NoLongerAsks) {
    setText("blorft and blorft\r\nagain blorft, catx");
    ASSERT_EQ(underlined(), QStringList({"blorft", "blorft", "blorft", "catx"}));
    const QStringList items = rightClick("blorft");
    ASSERT_GE(items.size(), seedPopup.size() + 3);
    // The number of suggestions isn't fixed, so only the last 13 entries are compared: three for
    // spelling and the ten of the plain popup.
    EXPECT_EQ(items.mid(items.size() - seedPopup.size() - 3),
              QStringList({"Add to Dictionary", "Ignore All", "-"}) + seedPopup);
    choose("Add to Dictionary");
    EXPECT_EQ(underlined(), QStringList({"catx"}));
    // Once the word is known, the spelling entries are gone from the popup as well.
    EXPECT_EQ(texts(), seedPopup);
    QFile user(userDictionary());
    ASSERT_TRUE(user.open(QIODevice::ReadOnly));
    EXPECT_TRUE(user.readAll().contains("blorft"));

    // Only the added word is left in the text, so the modal check must finish without a question.
    setText("blorft");
    prompts.expect(MessageKind::Information, "No errors found. Spell checking complete...",
                   Buttons::Ok, Answer::Ok);
    item(*window, "mnuSpellCheck")->trigger();
    EXPECT_EQ(prompts.pending(), 0);
    // The check used the dictionary the underline keeps open.
    EXPECT_NE(window->spellDlg1()->heldDictionary(), nullptr);
}

TEST_F(AsYouTypeTest, ASuggestionFromThePopupReplacesTheWordAndUndoRestoresIt) {
    setText("the catx sat");
    const QStringList items = rightClick("catx");
    ASSERT_TRUE(items.contains("cat"));
    // At most five entries may stand before this command.
    EXPECT_LE(items.indexOf("Add to Dictionary"), 5);
    choose("cat");
    EXPECT_EQ(memo->text(), "the cat sat");
    EXPECT_EQ(underlined(), QStringList());
    // The replacement is a separate undo step from setText(), so one undo gives back the
    // misspelling and not an empty memo.
    memo->undo();
    EXPECT_EQ(memo->text(), "the catx sat");
    EXPECT_EQ(underlined(), QStringList({"catx"}));
}

TEST_F(AsYouTypeTest, IgnoreAllIsTheSpellChecksSkipAllList) {
    setText("grzmot and grzmot");
    rightClick("grzmot");
    choose("Ignore All");
    EXPECT_EQ(underlined(), QStringList());
    EXPECT_TRUE(window->spellDlg1()->remembered().isSkipped("grzmot"));
}

TEST_F(AsYouTypeTest, AWordAddedInTheSpellCheckLosesItsUnderline) {
    setText("the frobz sat");
    ASSERT_EQ(underlined(), QStringList({"frobz"}));
    // The prompts are answered in this order: first the confirmation, then the closing message.
    prompts.expect(MessageKind::Confirmation, "Add \"frobz\" to dictionary?", Buttons::YesNo,
                   Answer::Yes);
    prompts.expect(MessageKind::Information, "No errors found. Spell checking complete...",
                   Buttons::Ok, Answer::Ok);
    // Runs while the modal check waits. The click is held back until the question has slept at
    // least once, and std::exchange returns false only the first time, so the button is pressed
    // once.
    events.onPump = [this, added = false]() mutable {
        if (events.waited() > 0 && !std::exchange(added, true))
            dialog().btnAdd->click();
    };
    item(*window, "mnuSpellCheck")->trigger();
    EXPECT_EQ(underlined(), QStringList());
}

TEST_F(AsYouTypeTest, AnotherLanguageChecksTheTextAgain) {
    placeDictionary(programFolder.filePath(QStringLiteral("BRITISH.DCT")), "the\ncolour\nsat\n");
    setText("the colour sat");
    ASSERT_EQ(underlined(), QStringList({"colour"}));
    // The type and the file name are set separately, and the text is checked again without an
    // edit.
    window->spellDlg1()->SetDictionaryType(TLanguages::lgBritish);
    window->spellDlg1()->SetDictionaryName(QStringLiteral("BRITISH.DCT"));
    EXPECT_EQ(underlined(), QStringList());
}

TEST_F(AsYouTypeTest, TurnedOffThereIsNoUnderlineAndThePopupIsTheSeeds) {
    setText("the catx sat");
    ASSERT_EQ(underlined(), QStringList({"catx"}));
    // Underlines are no edit: the text's revision and the undo history stay.
    const quint64 revision = memo->revision();
    item(*window, "mnuSpellAsYouType")->trigger();
    EXPECT_EQ(underlined(), QStringList());
    item(*window, "mnuSpellAsYouType")->trigger();
    EXPECT_EQ(underlined(), QStringList({"catx"}));
    item(*window, "mnuSpellAsYouType")->trigger();
    EXPECT_EQ(memo->revision(), revision);
    memo->undo();
    EXPECT_EQ(memo->text(), "");
    // The memo is empty here, so the click lands at position 0.
    EXPECT_EQ(rightClick("catx"), seedPopup);
    popup()->hide();
    // Turning the feature off also lets go of the dictionary it kept open.
    EXPECT_EQ(window->spellDlg1()->heldDictionary(), nullptr);
}

TEST_F(AsYouTypeTest, ThePopupOffAnUnderlinedWordIsTheSeeds) {
    setText("the catx sat");
    EXPECT_EQ(rightClick("sat"), seedPopup);
}

TEST_F(MainWindowTest, SpellAsYouTypeIsReadAtStartAndWrittenAtClose) {
    // The stored setting turns the checker on during start(), so the dictionary has to be there
    // before it.
    placeDictionary(programFolder.filePath(QStringLiteral("ENGLISH.DCT")), EnglishWords);
    seed("SpellAsYouType", "1");
    auto w = start();
    EXPECT_TRUE(item(*w, "mnuSpellAsYouType")->isChecked());
    EXPECT_TRUE(w->spellAsYouType().isOn());
    item(*w, "mnuSpellAsYouType")->trigger();
    w->close();
    EXPECT_EQ(stored("SpellAsYouType"), "0");
}

TEST_F(MainWindowTest, SpellAsYouTypeWithoutADictionarySaysSoAndStaysOff) {
    auto w = start();
    // Expected only after start(): with the setting off, the missing file is noticed when the item
    // is triggered.
    prompts.expect(MessageKind::Error,
                   "Error opening dictionary " + programFolder.path() + "/ENGLISH.DCT", Buttons::Ok,
                   Answer::Ok);
    item(*w, "mnuSpellAsYouType")->trigger();
    EXPECT_FALSE(item(*w, "mnuSpellAsYouType")->isChecked());
    EXPECT_FALSE(w->spellAsYouType().isOn());
}

} // namespace
