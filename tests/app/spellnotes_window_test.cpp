// The spell check, the underline and the settings over real notes: an English note with a
// Spanish sentence, and a note full of addresses, with dictionaries made of small word lists.
#include "mainwindow_fixture.h"

#include "platform/memoedit.h"
#include "spell/ui/asyoutype.h"
#include "spell/ui/spell32.h"
#include "spell/ui/wpspell.h"
#include "tools/mkdct/dctbuilder.h"
#include "tools/mkdct/wordlist.h"

#include <QLabel>
#include <QPushButton>

using namespace spell::ui;

using platform::Answer;
using platform::Buttons;
using platform::MessageKind;

namespace {

// The stream names the file in the failure, as the helper is called for notes and word lists
// alike.
QByteArray fixture(const char* name) {
    QFile file(QStringLiteral(QUELM_FIXTURES "/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

class SpellNotesTest : public MainWindowTest {
protected:
    // Both dictionaries are written here, before open() creates the window, so a test can still
    // remove one or seed settings in between.
    SpellNotesTest() {
        writeDictionary("ENGLISH.DCT", "note_english_words.txt");
        writeDictionary("SPANISH.DCT", "note_spanish_words.txt");
        events.onPump = [this] {
            // This also returns while nothing has waited yet, before dialog() follows the window
            // pointer, which is null until open().
            if (events.waited() == seenWait_)
                return;
            seenWait_ = events.waited();
            TWPSpellDlg& d = dialog();
            // saNone means that the question has no answer yet, so a word is noted once even if
            // the loop sleeps again before the dialog reacts.
            if (d.isVisible() && d.Action == TSpellAction::saNone) {
                asked << d.lblNotFound->text();
                d.btnSkip->click();
            }
        };
    }
    void writeDictionary(const char* name, const char* words) {
        QFile file(programFolder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(buildDct(readWordList(fixture(words)).words).file);
    }
    // The note goes in as an undoable edit, which leaves the memo modified; tests that close the
    // window clear the flag first to avoid the save question.
    void open(const char* note) {
        window = start();
        window->resize(900, 400);
        window->show();
        memo = window->MainMemo();
        memo->setSelection(0, -1);
        memo->replaceSelection(QString::fromUtf8(fixture(note)), platform::Undoable::Yes);
    }
    TWPSpellDlg& dialog() const {
        // Valid for the WordPerfect style only, which these tests leave in place.
        return *static_cast<TWPSpellDlg*>(window->spellDlg1()->dialog());
    }
    // The words F7 asks about, each answered Skip Once.
    QStringList spellCheck() {
        // A test may check several times, so the words of the run before are dropped.
        asked.clear();
        // Skipping counts as no change, so the same message ends each run, whether or not there
        // were questions.
        prompts.expect(MessageKind::Information,
                       QStringLiteral("No errors found. Spell checking complete..."), Buttons::Ok,
                       Answer::Ok);
        item(*window, "mnuSpellCheck")->trigger();
        return asked;
    }
    QStringList underlined() {
        // Gives the checker a few turns of the event loop before its marks are read.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        QStringList words;
        for (const QTextCursor& word : window->spellAsYouType().underlines())
            words << word.selectedText();
        return words;
    }

    std::unique_ptr<TMainQuelm95> window;
    platform::MemoEdit* memo = nullptr;
    QStringList asked;

private:
    long long seenWait_ = 0;
};

// In text order and with repeats: "la" occurs twice and is asked twice, because Skip Once covers
// one occurrence.
const QStringList spanishWords = {"Nos", "vemos", "en", "la", QString::fromUtf8("estación"),
                                  "las", "diez",  "de", "la", QString::fromUtf8("mañana")};

TEST_F(SpellNotesTest, AnEnglishNoteWithASpanishSentenceChecksCleanWithSpanishAccepted) {
    open("note_bilingual.txt");
    EXPECT_FALSE(item(*window, "mnuSecondSpanish")->isChecked());
    EXPECT_TRUE(item(*window, "mnuSecondNone")->isChecked());
    item(*window, "mnuSpellAsYouType")->trigger();
    EXPECT_EQ(spellCheck(), spanishWords);
    EXPECT_EQ(underlined(), spanishWords);

    // The choice alone must renew the underlines; the text isn't edited.
    item(*window, "mnuSecondSpanish")->trigger();
    EXPECT_EQ(spellCheck(), QStringList());
    EXPECT_EQ(underlined(), QStringList());
    // Both spell checks, and Word Count, read the same words.
    EXPECT_EQ(window->spellDlg1()->SecondLanguage(), TLanguages::lgSpanish);

    // Going back to none brings the same words back, so the choice was not remembered as a skip or
    // an added word.
    item(*window, "mnuSecondNone")->trigger();
    EXPECT_EQ(underlined(), spanishWords);
}

TEST_F(SpellNotesTest, TheSecondLanguageIsKeptAndNeverTheSpellingLanguageItself) {
    // The second language uses the same numbers as the first: 1 is Spanish.
    seed("SpellLanguage2", "1");
    open("note_bilingual.txt");
    EXPECT_TRUE(item(*window, "mnuSecondSpanish")->isChecked());
    // The spelling language is not offered as its own second language, so its item is hidden.
    EXPECT_FALSE(item(*window, "mnuSecondEnglish")->isVisible());
    EXPECT_EQ(spellCheck(), QStringList());

    // Spanish as the spelling language: Also Accept Spanish would be the same dictionary.
    item(*window, "mnuSpellSpanish")->trigger();
    // The two would now be equal, so the second choice falls back to none.
    EXPECT_TRUE(item(*window, "mnuSecondNone")->isChecked());
    EXPECT_FALSE(item(*window, "mnuSecondSpanish")->isVisible());
    EXPECT_TRUE(item(*window, "mnuSecondEnglish")->isVisible());
    item(*window, "mnuSecondEnglish")->trigger();
    // Without this, closing would ask whether to save the note.
    memo->setModified(false);
    window->close();
    EXPECT_EQ(stored("SpellLanguage"), "1");
    // 0 stands for English here and is a real choice, different from having no second language.
    EXPECT_EQ(stored("SpellLanguage2"), "0");

    // One value past the last language, one below the first and one that is no number; each must
    // mean no second language.
    for (const char* invalid : {"5", "-7", "many"}) {
        seed("SpellLanguage", "0");
        seed("SpellLanguage2", invalid);
        auto w = start();
        EXPECT_TRUE(item(*w, "mnuSecondNone")->isChecked()) << invalid;
        EXPECT_EQ(w->spellDlg1()->SecondLanguage(), std::nullopt) << invalid;
    }
}

TEST_F(SpellNotesTest, AMissingSecondDictionaryIsNamed) {
    // The constructor has already written the file, so it is removed before the window starts.
    ASSERT_TRUE(QFile::remove(programFolder.filePath("SPANISH.DCT")));
    seed("SpellLanguage2", "1");
    open("note_bilingual.txt");
    prompts.expect(MessageKind::Error,
                   "Error opening dictionary " + programFolder.path() + "/SPANISH.DCT", Buttons::Ok,
                   Answer::Ok);
    // Triggered directly, because spellCheck() would also expect the closing message, and here the
    // error is the only prompt.
    item(*window, "mnuSpellCheck")->trigger();
    prompts.verify();
}

TEST_F(SpellNotesTest, AddressesPathsAndWordsWithDigitsAreSkippedUnlessTheSettingIsOff) {
    // What the checker sees once addresses are split into words, in text order and with repeats;
    // words with digits such as "3rd" stay whole.
    const QStringList pieces = {"https", "example", "org",   "nmae",    "www", "exampel",
                                "com",   "first",   "last",  "exampel", "com", "usr",
                                "share", "nmae",    "Users", "3rd",     "mp3", "utf8"};
    open("note_addresses.txt");
    EXPECT_TRUE(item(*window, "mnuSkipAddresses")->isChecked());
    item(*window, "mnuSpellAsYouType")->trigger();
    EXPECT_EQ(spellCheck(), QStringList());
    EXPECT_EQ(underlined(), QStringList());

    // Switching the setting has to reach both the modal check and the underlines, so both are
    // compared.
    item(*window, "mnuSkipAddresses")->trigger();
    EXPECT_EQ(spellCheck(), pieces);
    EXPECT_EQ(underlined(), pieces);

    // Typing an address's scheme in the text makes its words go at once.
    item(*window, "mnuSkipAddresses")->trigger();
    EXPECT_EQ(underlined(), QStringList());
    memo->setSelection(0, 0);
    // The new address holds three unknown words, yet none is underlined while the scheme joins
    // them.
    memo->replaceSelection(QStringLiteral("qqz://nmae.org "), platform::Undoable::Yes);
    EXPECT_EQ(underlined(), QStringList());
    memo->setSelection(0, 3);
    // Replacing the first three letters with the same letters and a space gives "qqz ://nmae.org".
    // The scheme is cut off, so its former parts are checked as ordinary words.
    memo->replaceSelection(QStringLiteral("qqz "), platform::Undoable::Yes);
    EXPECT_EQ(underlined(), (QStringList{"qqz", "nmae", "org"}));

    memo->setModified(false);
    window->close();
    // The item was switched off and on again, so the setting is written as on.
    EXPECT_EQ(stored("SpellSkipAddresses"), "1");
}

} // namespace
