/*
 * Checks the menu choices of spelling language and dialog style: how they are read from the
 * settings, how they set up the spelling component, and how they are written back when the window
 * closes. The menu items, the component and its current dialog must agree after each choice. The
 * settings hold plain numbers, and the item tables below are indexed by the same numbers. The last
 * tests run a real check, one in Spanish with its accent buttons and one whose style is changed
 * while a question is open.
 */
#include "mainwindow_fixture.h"

#include "platform/memoedit.h"
#include "spell/ui/enteredit.h"
#include "spell/ui/mspell.h"
#include "spell/ui/newlistbox.h"
#include "spell/ui/spell32.h"
#include "spell/ui/w96spell.h"
#include "spell/ui/wpspell.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using namespace spell::ui;

using platform::Answer;
using platform::Buttons;
using platform::MessageKind;

namespace {

// The order must follow the values of TLanguages, because the tests index this array with them: 1
// is Spanish, 3 Italian and 4 Dutch.
const char* const languageItems[] = {"mnuSpellEnglish", "mnuSpellSpanish", "mnuSpellBritish",
                                     "mnuSpellItalian", "mnuSpellDutch"};
// In the order of TDialogTypes, for the same reason.
const char* const styleItems[] = {"mnuDialogWordPerfect", "mnuDialogMSWord", "mnuDialogWordPro96"};

// The ticked item of `items`, or "none" / "several".
template <size_t N> std::string ticked(const TMainQuelm95& w, const char* const (&items)[N]) {
    std::string found = "none";
    for (const char* name : items) {
        // The first ticked item gives its name; a second turns the result into "several", and it
        // stays so for further ones.
        if (w.commands().item(QString::fromLatin1(name))->isChecked())
            found = found == "none" ? name : "several";
    }
    return found;
}

TEST_F(MainWindowTest, TheSpellingChoiceIsReadAtStartAndInvalidValuesMeanEnglishAndWordPerfect) {
    // Valid languages run from 0 to 4 and styles from 0 to 2, so 5 and 3 are the first values past
    // the end.
    const struct {
        const char* name;
        const char* language; // stored SpellLanguage, nullptr for none
        const char* style;
        TLanguages expectedLanguage;
        TDialogTypes expectedStyle;
    } rows[] = {
        {"nothing stored", nullptr, nullptr, TLanguages::lgEnglish, TDialogTypes::dtWordPerfect},
        {"Spanish, MS Word", "1", "1", TLanguages::lgSpanish, TDialogTypes::dtMSWord},
        {"Dutch, WordPro 96", "4", "2", TLanguages::lgDutch, TDialogTypes::dtWordPro96},
        {"out of range", "5", "3", TLanguages::lgEnglish, TDialogTypes::dtWordPerfect},
        {"negative", "-1", "-1", TLanguages::lgEnglish, TDialogTypes::dtWordPerfect},
        {"not a number", "Spanish", "big", TLanguages::lgEnglish, TDialogTypes::dtWordPerfect},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets its own settings, so what one window writes at close can't reach the next
        // row.
        testsupport::MemorySettingsBackend fresh;
        // Both values are stored or neither, so the first row tests settings with no entries at
        // all.
        if (row.language) {
            fresh.set(ProgramTitle, "SpellLanguage", row.language);
            fresh.set(ProgramTitle, "SpellDialogStyle", row.style);
        }
        // The window is built by hand here because it must use this row's settings instead of the
        // fixture's.
        Services s{prompts, dialogs, shell, help, system, clipboard, fresh, events};
        auto w = std::make_unique<TMainQuelm95>(s, nullptr);
        TSpellDlg& spell = *w->spellDlg1();
        EXPECT_EQ(ticked(*w, languageItems), languageItems[static_cast<int>(row.expectedLanguage)]);
        EXPECT_EQ(ticked(*w, styleItems), styleItems[static_cast<int>(row.expectedStyle)]);
        EXPECT_EQ(spell.DictionaryType(), row.expectedLanguage);
        EXPECT_EQ(spell.LabelLanguage(), row.expectedLanguage);
        EXPECT_EQ(spell.DialogStyle(), row.expectedStyle);
        EXPECT_EQ(spell.dialog()->Language, row.expectedLanguage);
        EXPECT_EQ(spell.AccentIcons().contains(TAccents::acSpanish),
                  row.expectedLanguage == TLanguages::lgSpanish);
        // English is the component's own setting, the dictionary named as before.
        EXPECT_EQ(spell.DictionaryName(), row.expectedLanguage == TLanguages::lgEnglish
                                              ? QString("ENGLISH.DCT")
                                              : QString());
        w->close();
        // An invalid stored value is replaced at close by the choice that was really in force, so
        // "5" becomes "0".
        EXPECT_EQ(fresh.value(ProgramTitle, "SpellLanguage"),
                  QString::number(static_cast<int>(row.expectedLanguage)));
        EXPECT_EQ(fresh.value(ProgramTitle, "SpellDialogStyle"),
                  QString::number(static_cast<int>(row.expectedStyle)));
    }
}

TEST_F(MainWindowTest, ChoicesInTheMenuSetUpTheComponentAndSurviveARestart) {
    {
        // The inner block destroys the first window before the second one reads the settings.
        auto w = start();
        w->show();
        item(*w, "mnuSpellBritish")->trigger();
        item(*w, "mnuDialogWordPro96")->trigger();
        TSpellDlg& spell = *w->spellDlg1();
        EXPECT_EQ(spell.DictionaryType(), TLanguages::lgBritish);
        EXPECT_EQ(spell.LabelLanguage(), TLanguages::lgBritish);
        EXPECT_EQ(spell.DictionaryName(), "");
        // The style decides the class of the dialog, so the cast proves that the right one was
        // made.
        EXPECT_TRUE(qobject_cast<TW96SpellDlg*>(spell.dialog()));
        EXPECT_EQ(spell.dialog()->Language, TLanguages::lgBritish);
        // The new dialog must take over the component's settings, here the limit of ten
        // suggestions.
        EXPECT_EQ(spell.dialog()->SuggestionCount, 10);
        item(*w, "mnuSpellSpanish")->trigger();
        EXPECT_TRUE(spell.AccentIcons().contains(TAccents::acSpanish));
        // The dialog isn't shown in this test, so isVisible() would be false either way;
        // isHidden() tells whether the panel itself was hidden.
        EXPECT_FALSE(spell.dialog()->roles().pnlIcons->isHidden());
        item(*w, "mnuSpellItalian")->trigger();
        EXPECT_FALSE(spell.AccentIcons().contains(TAccents::acSpanish));
        EXPECT_TRUE(spell.dialog()->roles().pnlIcons->isHidden());
        EXPECT_EQ(ticked(*w, languageItems), "mnuSpellItalian");
        w->close();
    }
    // Italian is 3 and the WordPro 96 style is 2.
    EXPECT_EQ(stored("SpellLanguage"), "3");
    EXPECT_EQ(stored("SpellDialogStyle"), "2");
    auto again = start();
    EXPECT_EQ(again->spellDlg1()->LabelLanguage(), TLanguages::lgItalian);
    EXPECT_EQ(ticked(*again, languageItems), "mnuSpellItalian");
    EXPECT_TRUE(qobject_cast<TW96SpellDlg*>(again->spellDlg1()->dialog()));
}

// The main window with every built dictionary beside the program; `whileWaiting` runs once at
// the next sleep of a waiting question.
class SpellChoiceWindowTest : public MainWindowTest {
protected:
    SpellChoiceWindowTest() {
        for (const char* name : {"ENGLISH.DCT", "SPANISH.DCT"})
            EXPECT_TRUE(QFile::copy(QUELM_BIN_DIR "/" + QString::fromLatin1(name),
                                    programFolder.filePath(QString::fromLatin1(name))));
        events.onPump = [this] {
            // Acts once per sleep, and only if a test has stored something to do.
            if (events.waited() == seenWait_ || !whileWaiting)
                return;
            seenWait_ = events.waited();
            // Emptied before the call, so events pumped by the action can't start it again.
            const auto act = std::exchange(whileWaiting, {});
            act();
        };
    }
    std::function<void()> whileWaiting;

private:
    long long seenWait_ = 0;
};

TEST_F(SpellChoiceWindowTest, F7InSpanishAsksInSpanishWithTheAccentButtons) {
    auto w = start();
    w->show();
    item(*w, "mnuSpellSpanish")->trigger();
    platform::MemoEdit* memo = w->MainMemo();
    memo->setText(QString::fromUtf8("el perro grande manana"));
    // The reference stays good for the whole test because the dialog style isn't changed in it.
    const auto& d = *static_cast<TWPSpellDlg*>(w->spellDlg1()->dialog());
    whileWaiting = [&] {
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Verificación de Ortografía."));
        EXPECT_EQ(d.lblFound->text(), "No se encontro:");
        EXPECT_EQ(d.lblNotFound->text(), "manana");
        EXPECT_EQ(d.btnClose->text(), "Cerrar");
        EXPECT_TRUE(d.pnlIcons->isVisible());
        d.edtWord->setText("manana");
        // Start and length, not start and end: position 2, one character, is the first n of
        // "manana". The button puts the accented letter in its place.
        d.edtWord->setSelection(2, 1);
        d.pnlIcons->findChild<QToolButton*>("btnN")->click();
        EXPECT_EQ(d.edtWord->text(), QString::fromUtf8("mañana"));
        d.btnReplace->click();
    };
    prompts.expect(MessageKind::Information,
                   QString::fromUtf8("Se terminó de verificar la ortografía."), Buttons::Ok,
                   Answer::Ok);
    QAction* f7 = item(*w, "mnuSpellCheck");
    EXPECT_EQ(f7->shortcut(), QKeySequence(Qt::Key_F7));
    f7->trigger();
    EXPECT_EQ(memo->text(), QString::fromUtf8("el perro grande mañana"));
    // The check itself has found and named the dictionary for the chosen language.
    EXPECT_EQ(w->spellDlg1()->DictionaryName(), "SPANISH.DCT");
    EXPECT_FALSE(d.isVisible());
}

TEST_F(SpellChoiceWindowTest, ChoosingAStyleWhileAQuestionWaitsEndsTheCheckAndKeepsTheText) {
    auto w = start();
    w->show();
    w->MainMemo()->setText("the catx sat");
    // The style change replaces the very dialog that is asking, so the running check has to end
    // first. No closing message is expected.
    whileWaiting = [&] { item(*w, "mnuDialogMSWord")->trigger(); };
    item(*w, "mnuSpellCheck")->trigger();
    EXPECT_FALSE(w->spellDlg1()->isChecking());
    EXPECT_EQ(w->MainMemo()->text(), "the catx sat");
    // The dialog is fetched again here, since the one from before the change belongs to the old
    // style.
    EXPECT_TRUE(qobject_cast<TMSSpellDlg*>(w->spellDlg1()->dialog()));
    EXPECT_FALSE(w->spellDlg1()->dialog()->isVisible());
}

} // namespace
