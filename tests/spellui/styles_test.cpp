/*
 * Checks the three dialog styles: their captions in each language, their layout with and without
 * the accent panel, their reaction to keys and mouse, and what survives a change of style.
 * StylesTest works through the whole component and whichever dialog it currently owns, while
 * StyleDialogTest builds a single dialog directly, with no check running. Changing the style
 * destroys the old dialog, so pointers to it or its controls must be fetched again afterwards.
 * Tests here that run a check put their own function into pump.onWait, which replaces the
 * fixture's scripted answers and leaves `replies` empty.
 */
#include "spellcheck_fixture.h"

#include "spell/engine/dictionary.h"
#include "spell/ui/dragpanel.h"
#include "spell/ui/mspell.h"
#include "spell/ui/w96spell.h"

#include <QApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace spell::ui;

using namespace spell;
using testsupport::FakeEditControl;

namespace spelltest {
namespace {

// Indexes by the enumerator's number, so the names must stay in the order of TDialogTypes and a
// new style needs an entry here.
const char* styleName(TDialogTypes style) {
    static const char* const names[] = {"dtWordPerfect", "dtMSWord", "dtWordPro96"};
    return names[static_cast<int>(style)];
}

// Every caption of every style in the five languages, in the order lgEnglish, lgSpanish,
// lgBritish, lgItalian, lgDutch; "window" is the window caption.
struct LabelRow {
    TDialogTypes style;
    // The object name given to findChild; "window" is the exception and selects the dialog itself.
    const char* control;
    // Indexed by the number of the TLanguages value and held as UTF-8, so a reader has to go
    // through QString::fromUtf8.
    const char* texts[LanguageCount];
};

// The captions are compared whole, with the & that marks the shortcut letter. British has its own
// column because it can differ from English: btnSkip in dtMSWord is "&Ignore" in one and "Skip
// &Once" in the other.
const LabelRow labelRows[] = {
    {TDialogTypes::dtWordPerfect,
     "window",
     {"Spell Checker", "Verificación de Ortografía.", "Spell Checker", "Controllo Ortografico",
      "Spellingcontrole"}},
    {TDialogTypes::dtWordPerfect,
     "lblFound",
     {"Found", "Encontrado", "Found", "Trovato", "Gevonden"}},
    {TDialogTypes::dtWordPerfect,
     "lblReplace",
     {"Replace &With", "Reemplazar Con", "Replace &With", "Modifica", "Vervangen door"}},
    {TDialogTypes::dtWordPerfect,
     "lblSuggestions",
     {"Sugg&estions", "Sugerencias", "Sugg&estions", "Suggerimenti", "Suggesties"}},
    {TDialogTypes::dtWordPerfect,
     "btnReplace",
     {"&Replace", "Reemplazar", "&Replace", "Sostituisci", "Vervang"}},
    {TDialogTypes::dtWordPerfect, "btnAdd", {"&Add", "Añadir", "&Add", "Aggiungi", "Toevoegen"}},
    {TDialogTypes::dtWordPerfect,
     "btnSkip",
     {"Skip &Once", "Saltar", "Skip &Once", "Salta", "Negeer"}},
    {TDialogTypes::dtWordPerfect,
     "btnSkipAll",
     {"Skip &Always", "Ignorar", "Skip &Always", "Salta Tutti", "Totaal negeren"}},
    {TDialogTypes::dtWordPerfect,
     "btnSuggest",
     {"&Suggest", "Sugerir", "&Suggest", "Suggerisci", "Suggesties"}},
    {TDialogTypes::dtWordPerfect,
     "btnClose",
     {"Close", "Cerrar", "Close", "Cancella", "Annuleren"}},

    {TDialogTypes::dtMSWord,
     "window",
     {"Spelling", "Verificación de Ortografía.", "Spelling", "Controllo Ortografico",
      "Spellingcontrole"}},
    {TDialogTypes::dtMSWord,
     "lblFound",
     {"In Dictionary:", "Encontrado:", "In Dictionary:", "Trovato:", "In woordenboek:"}},
    {TDialogTypes::dtMSWord,
     "lblReplace",
     {"Change &To:", "Reemplazar Con:", "Change &To:", "Modifica:", "Vervangen door:"}},
    {TDialogTypes::dtMSWord,
     "lblSuggestions",
     {"Suggestio&ns:", "Sugerencias:", "Suggestio&ns:", "Suggerimenti:", "Suggesties:"}},
    {TDialogTypes::dtMSWord,
     "btnReplace",
     {"&Change", "Cambiar", "&Change", "Sostituisci", "Vervang"}},
    {TDialogTypes::dtMSWord,
     "btnReplaceAll",
     {"C&hange All", "Cambiarlos", "C&hange All", "Sostituisci Tutti", "Volledig vervangen"}},
    {TDialogTypes::dtMSWord, "btnAdd", {"&Add", "Añadir", "&Add", "Aggiungi", "Toevoegen"}},
    {TDialogTypes::dtMSWord, "btnSkip", {"&Ignore", "Saltar", "Skip &Once", "Salta", "Negeer"}},
    {TDialogTypes::dtMSWord,
     "btnSkipAll",
     {"I&gnore All", "Ignorar", "Skip &Always", "Salta Tutti", "Totaal negeren"}},
    {TDialogTypes::dtMSWord,
     "btnSuggest",
     {"&Suggest", "Sugerir", "&Suggest", "Suggerisci", "Voorstellen"}},
    {TDialogTypes::dtMSWord, "btnClose", {"Cancel", "Cerrar", "Cancel", "Cancella", "Annuleren"}},
    {TDialogTypes::dtMSWord,
     "btnAutoCorrect",
     {"AutoCorrect", "Corregir", "AutoCorrect", "Correzione Automatic", "AutoCorrectie"}},
    {TDialogTypes::dtMSWord,
     "btnOptions",
     {"&Options", "&Opciones", "&Options", "Opzioni", "Opties"}},
    {TDialogTypes::dtMSWord,
     "btnUndo",
     {"&Undo Last", "Deshacer", "&Undo Last", "Disfa Ultimo", "Herstel laatste"}},
    {TDialogTypes::dtMSWord, "btnHelp", {"Help", "Ayuda", "Help", "?", "Help"}},

    {TDialogTypes::dtWordPro96,
     "window",
     {"Spelling", "Verificación de Ortografía.", "Spelling", "Controllo Ortografico",
      "Spellingcontrole"}},
    {TDialogTypes::dtWordPro96,
     "lblSpellChk",
     {"Spell Check", "Verificar", "Spell Check", "Verificar", "Spellingcontrole"}},
    {TDialogTypes::dtWordPro96,
     "lblFound",
     {"Word Found:", "Encontrado", "Word Found:", "Trovato", "Gevonden:"}},
    {TDialogTypes::dtWordPro96,
     "btnReplace",
     {"&Replace", "Cambiar", "&Replace", "Sostituisci", "Vervang"}},
    {TDialogTypes::dtWordPro96,
     "btnReplaceAll",
     {"Replace All", "Cambiarlos", "Replace All", "Sostituisci Tutti", "Volledig vervangen"}},
    {TDialogTypes::dtWordPro96, "btnAdd", {"&Add", "Añadir", "&Add", "Aggiungi", "Toevoegen"}},
    {TDialogTypes::dtWordPro96,
     "btnSkip",
     {"Skip &Once", "Saltar", "Skip &Once", "Salta", "Negeer"}},
    {TDialogTypes::dtWordPro96,
     "btnSkipAll",
     {"Skip &Always", "Ignorar", "Skip &Always", "Salta Tutti", "Totaal negeren"}},
    {TDialogTypes::dtWordPro96, "btnClose", {"&Done", "Cerrar", "&Done", "Cancella", "Annuleren"}},
};

// Whatever is neither a label nor a button falls through to its window title, which is how the
// "window" rows are read.
QString captionOf(const QWidget* w) {
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    return w->windowTitle();
}

// Any label or push button of `dialog` that shows less than its whole caption, or lies partly
// outside the window.
QStringList clippedCaptions(const TAbsSpellDialog& dialog) {
    QStringList clipped;
    const QRect window = dialog.rect();
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        QString shown = label->text();
        // The & is not drawn, so counting it would make a caption seem wider than it is.
        shown.remove('&');
        // A label may sit inside a panel, where its own position is relative to that panel; mapTo
        // turns it into dialog coordinates before the comparison with the window.
        const QRect inWindow(label->mapTo(&dialog, QPoint(0, 0)), label->size());
        if (label->fontMetrics().horizontalAdvance(shown) > label->width() ||
            label->fontMetrics().height() > label->height() || !window.contains(inWindow))
            clipped << label->objectName();
    }
    for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
        QString shown = button->text();
        shown.remove('&');
        const QRect inWindow(button->mapTo(&dialog, QPoint(0, 0)), button->size());
        // A button must have 8 pixels to spare beyond its text: a caption 40 pixels wide passes at
        // a width of 48 and is reported at 47.
        if (button->fontMetrics().horizontalAdvance(shown) + 8 > button->width() ||
            !window.contains(inWindow))
            clipped << button->objectName();
    }
    return clipped;
}

// Asks the component for its dialog on every call instead of keeping a pointer, which would dangle
// after SetDialogStyle.
class StylesTest : public SpellCheckTest {
protected:
    TAbsSpellDialog& current() const { return *spell->dialog(); }
    // Gives null when the current style has no control of that name or it is not a W, so callers
    // must test the result where a style may lack it.
    template <typename W> W* control(const char* name) const {
        return current().findChild<W*>(QString::fromLatin1(name));
    }
};

TEST_F(StylesTest, EveryStyleShowsItsLabelTableInEveryLanguage) {
    for (TDialogTypes style :
         {TDialogTypes::dtWordPerfect, TDialogTypes::dtMSWord, TDialogTypes::dtWordPro96}) {
        spell->SetDialogStyle(style);
        for (int language = 0; language < LanguageCount; ++language) {
            // Relies on the languages being numbered from 0 without gaps, in the order of the
            // columns in labelRows.
            spell->SetLabelLanguage(TLanguages(language));
            for (const LabelRow& row : labelRows) {
                if (row.style != style)
                    continue;
                // The std::string makes this a comparison of characters; two plain `const char*`
                // would be compared by address.
                const QWidget* w = row.control == std::string("window")
                                       ? &current()
                                       : control<QWidget>(row.control);
                // Stops the test here, since captionOf would go on to dereference the null
                // pointer.
                ASSERT_TRUE(w) << styleName(style) << " " << row.control;
                EXPECT_EQ(captionOf(w), QString::fromUtf8(row.texts[language]))
                    << styleName(style) << ", language " << language << ", " << row.control;
            }
            // Comes after the caption loop because a status replaces the text of lblFound, which
            // that loop compares. The fit is then measured with this status in place, and the next
            // language has to bring the normal caption back.
            current().SetStatus(QString::fromUtf8("No se encontro:"));
            EXPECT_EQ(clippedCaptions(current()), QStringList())
                << styleName(style) << ", language " << language;
        }
    }
}

TEST_F(StylesTest, ShowAccentsGivesTheListThePanelsRoomInEveryStyle) {
    // Positions are in unscaled units. In the first two styles the list gives up room at its top
    // and keeps its bottom edge: 49 + 161 and 72 + 138 are both 210. In dtWordPro96 the top stays
    // at 11 and the bottom rises from 88 to 59.
    const struct {
        TDialogTypes style;
        QRect hiddenList, shownList;
        int hiddenLabelTop, shownLabelTop; // lblSuggestions; -1 where the style has none
        QSize wide, narrow;                // á, é, í, ó; ú, ñ, Ñ
        // Left edges inside the panel, in the order of the `accents` names below.
        int accentLeft[7];
    } rows[] = {
        {TDialogTypes::dtWordPerfect,
         {119, 49, 177, 161},
         {119, 72, 177, 138},
         72,
         95,
         {20, 19},
         {20, 19},
         {2, 23, 44, 65, 86, 133, 154}},
        {TDialogTypes::dtMSWord,
         {146, 70, 218, 137},
         {146, 98, 218, 109},
         89,
         117,
         {25, 24},
         {24, 24},
         {2, 28, 54, 80, 106, 164, 190}},
        {TDialogTypes::dtWordPro96,
         {156, 11, 218, 77},
         {156, 11, 218, 48},
         -1,
         -1,
         {25, 24},
         {24, 24},
         {2, 28, 54, 80, 106, 164, 190}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(styleName(row.style));
        spell->SetDialogStyle(row.style);
        TAbsSpellDialog& d = current();
        // A child of a hidden window never counts as visible, so the isVisible checks on the panel
        // need the dialog shown.
        d.show();
        const double s = d.scale();
        // Scales a design rectangle to pixels, rounding each of the four values by itself. At a
        // scale of 1.25, x 119 becomes 148.75 and then 149, while y 49 becomes 61.25 and then 61.
        const auto at = [s](QRect r) {
            return QRect(int(std::lround(r.x() * s)), int(std::lround(r.y() * s)),
                         int(std::lround(r.width() * s)), int(std::lround(r.height() * s)));
        };
        auto* list = control<QWidget>("lstSuggest");
        auto* panel = control<QWidget>("pnlIcons");
        auto* label = control<QWidget>("lblSuggestions");
        // The empty set comes first so that the layout without the panel is checked before the
        // panel takes its room.
        d.ShowAccents(TAccentSet());
        EXPECT_FALSE(panel->isVisible());
        EXPECT_EQ(list->geometry(), at(row.hiddenList));
        // dtWordPro96 has no such label, so its -1 entries are never used.
        if (label) {
            EXPECT_EQ(label->y(), at(QRect(0, row.hiddenLabelTop, 0, 0)).y());
        }
        d.ShowAccents(TAccents::acSpanish);
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(list->geometry(), at(row.shownList));
        if (label) {
            EXPECT_EQ(label->y(), at(QRect(0, row.shownLabelTop, 0, 0)).y());
        }
        const char* const accents[] = {"btnA", "btnE", "btnI", "btnO", "btnU", "btnN", "btnN2"};
        for (int i = 0; i < 7; ++i) {
            const auto* button = panel->findChild<QToolButton*>(accents[i]);
            ASSERT_TRUE(button) << accents[i];
            // The first four buttons, btnA to btnO, take the wide size and the last three the
            // narrow one; in dtWordPerfect the two are equal.
            const QSize size = i < 4 ? row.wide : row.narrow;
            EXPECT_EQ(button->geometry(), at(QRect(QPoint(row.accentLeft[i], 2), size)))
                << accents[i];
        }
        d.hide();
    }
}

// A style's dialog alone, with the test dictionary open for its lookups.
class StyleDialogTest : public testing::Test {
protected:
    StyleDialogTest() {
        dictionary.Open(memoryDictionarySource(buildDct(knownWords()).file), QString());
    }
    // Waits until the window is active because QApplication::focusWidget(), which the tests
    // compare, reports focus only within the active window.
    template <typename D> void open(D& d) {
        d.setDictionary(&dictionary);
        d.SuggestionCount = 10;
        d.show();
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    }

    testsupport::ScriptedPrompts prompts;
    // Must stay below `prompts`, which it is constructed with: members are initialised in the
    // order of their declaration.
    TDictionary dictionary{prompts};
    testsupport::FakeEventPump events;
};

TEST_F(StyleDialogTest, MSWordLooksUpTheTypedWordWhenTheKeyboardLeavesTheBox) {
    TMSSpellDlg d(nullptr, events);
    open(d);
    // After the lookup a known word leads the focus to Replace, an unknown one to Suggest.
    const struct {
        const char* typed;
        const char* status;
        QWidget* focus;
    } rows[] = {{"kitten", "In Dictionary:", d.btnReplace},
                {"kittn", "Not in Dictionary:", d.btnSuggest}};
    for (const auto& row : rows) {
        // Puts a neutral status back, so a lookup that did nothing could not pass on the text left
        // by the previous row.
        d.SetStatus("Not found:");
        d.FocusReplacement();
        d.SetReplacement(row.typed);
        QTest::keyClick(d.edtWord, Qt::Key_Tab);
        EXPECT_EQ(d.edtCurWord->text(), row.typed);
        EXPECT_EQ(d.lblFound->text(), row.status) << row.typed;
        EXPECT_EQ(QApplication::focusWidget(), row.focus) << row.typed;
    }

    // Clicking a button copies the word but looks nothing up.
    d.SetStatus("Not found:");
    d.FocusReplacement();
    d.SetReplacement("dog");
    QTest::mouseClick(d.btnSkip, Qt::LeftButton);
    EXPECT_EQ(d.edtCurWord->text(), "dog");
    EXPECT_EQ(d.lblFound->text(), "Not found:");
    EXPECT_EQ(d.Action, TSpellAction::saSkip);
}

// Covers both keys that leave the box: Return with an unknown word ends in the suggestion list,
// Tab with a known word ends on Replace.
TEST_F(StyleDialogTest, WordPro96LooksUpAndKeepsTheFocusWhereItWentForAnUnknownWord) {
    TW96SpellDlg d(nullptr, events);
    open(d);
    d.FocusReplacement();
    d.SetReplacement("kittn");
    QTest::keyClick(d.edtWord, Qt::Key_Return);
    EXPECT_EQ(d.lblFound->text(), "Word in Question:");
    EXPECT_EQ(QApplication::focusWidget(), d.lstSuggest);
    d.FocusReplacement();
    d.SetReplacement("kitten");
    QTest::keyClick(d.edtWord, Qt::Key_Tab);
    EXPECT_EQ(d.lblFound->text(), "Word Found:");
    EXPECT_EQ(QApplication::focusWidget(), d.btnReplace);
}

TEST_F(StyleDialogTest, regressionTheReleaseOfTheKeyThatOpenedTheDialogKeepsTheSuggestions) {
    TW96SpellDlg d(nullptr, events);
    open(d);
    d.FocusReplacement();
    d.SetReplacement("kittn");
    // Filled by hand so that there is something to lose; no lookup has run yet.
    d.lstSuggest->addItems({"kitten", "kitty"});
    // F7 went down in the text and comes up in the box that took the focus.
    QTest::keyRelease(d.edtWord, Qt::Key_F7);
    EXPECT_EQ(d.lstSuggest->count(), 2);
    // A click is a press and a release. As the release alone left both entries, it must be the
    // press that empties the list.
    QTest::keyClick(d.edtWord, Qt::Key_F7);
    EXPECT_EQ(d.lstSuggest->count(), 0);
}

TEST_F(StyleDialogTest, MSWordsExtraButtonsStayDisabledAndHelpNeedsATopic) {
    TMSSpellDlg d(nullptr, events);
    open(d);
    // Both calls come first so that the three buttons are checked after them, in case either would
    // enable one.
    d.EnableSkip();
    d.RemoveGlyphs();
    for (const QPushButton* never : {d.btnAutoCorrect, d.btnOptions, d.btnUndo})
        EXPECT_FALSE(never->isEnabled()) << never->objectName().toStdString();
    QSignalSpy help(&d, &TMSSpellDlg::helpRequested);
    // No topic has been set at this point, so the click must not emit anything.
    d.btnHelp->click();
    EXPECT_EQ(help.count(), 0);
    d.HelpContext = 12;
    d.btnHelp->click();
    ASSERT_EQ(help.count(), 1);
    EXPECT_EQ(help.at(0).at(0).toInt(), 12);
    // Help must not count as an answer: a value other than saNone would tell a waiting check that
    // the question is settled.
    EXPECT_EQ(d.Action, TSpellAction::saNone);
}

TEST_F(StyleDialogTest, WordPro96IsDraggedByItsPanelAndStaysOnTheScreen) {
    TW96SpellDlg d(nullptr, events);
    open(d);
    // Without a frame there is no title bar to drag, so the panel has to serve as the handle.
    EXPECT_TRUE(d.windowFlags() & Qt::FramelessWindowHint);
    d.RemoveGlyphs();
    // This button has no text, so it would be blank if RemoveGlyphs took its icon as well.
    EXPECT_FALSE(d.SpeedButton1->icon().isNull());
    EXPECT_TRUE(d.SpeedButton1->text().isEmpty());

    const QRect screen = d.screen()->availableGeometry();
    // Starts a little inside the corner, so that the screen limit does not interfere with the
    // short drag that follows.
    d.move(screen.left() + 20, screen.top() + 20);
    const QPoint before = d.pos();
    const QPoint grab(3, 3);
    QTest::mousePress(d.Panel1, Qt::LeftButton, {}, grab);
    // Built by hand to state that the left button is held during the move. Local and global
    // positions both shift by 40 pixels, and the button argument is NoButton because a move is not
    // caused by a button.
    QMouseEvent move(QEvent::MouseMove, QPointF(grab + QPoint(0, 40)),
                     QPointF(d.Panel1->mapToGlobal(grab) + QPoint(0, 40)), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(d.Panel1, &move);
    QTest::mouseRelease(d.Panel1, Qt::LeftButton, {}, grab + QPoint(0, 40));
    // The window moves by exactly the distance of the pointer, wherever in the panel it was
    // grabbed.
    EXPECT_EQ(d.pos(), before + QPoint(0, 40));

    // The target is far beyond the left and bottom edges; the whole frame, not just its corner,
    // must end up on the screen.
    TDragPanel::moveOnScreen(&d, QPoint(-5000, 9000));
    EXPECT_TRUE(screen.contains(d.frameGeometry()))
        << d.frameGeometry().x() << "," << d.frameGeometry().y();
}

TEST_F(StylesTest, ReplaceAllInMSWordIsRememberedForLaterChecks) {
    spell->SetDialogStyle(TDialogTypes::dtMSWord);
    // The cast holds because the style was set just above, and the reference stays valid because
    // this test does not change the style again.
    auto& d = static_cast<TMSSpellDlg&>(current());
    QStringList shown;
    pump.onWait = [&] {
        // The pump calls this before every sleep, so it must act only while a question is open and
        // still unanswered.
        if (!d.isVisible() || d.Action != TSpellAction::saNone)
            return;
        shown << d.edtCurWord->text();
        d.SetReplacement("cat");
        d.btnReplaceAll->click();
    };
    FakeEditControl first("the catx sat, catx");
    expectMessage(complete());
    EXPECT_EQ(spell->CheckEdit(first), TSpellResult::srComplete);
    EXPECT_EQ(first.text(), "the cat sat, cat");
    // The second "catx" was replaced without a question, so only one word was shown.
    EXPECT_EQ(shown, QStringList{"catx"});

    // The remembered replacement also matches in capitals and goes in as "cat", as it was typed.
    // Nothing is asked in this check, so it ends with the no-errors message although the text has
    // changed.
    FakeEditControl later("CATX on the mat");
    expectMessage(noErrors());
    EXPECT_EQ(spell->CheckEdit(later), TSpellResult::srNoErrors);
    EXPECT_EQ(later.text(), "cat on the mat");
    EXPECT_EQ(shown.size(), 1);
}

TEST_F(StylesTest, ANewStyleKeepsTheLanguageTheCountAndTheHelpTopic) {
    spell->SetLabelLanguage(TLanguages::lgItalian);
    spell->SetSuggestions(4);
    spell->SetHelpContext(9);
    spell->SetAccentIcons(TAccents::acSpanish);
    // A QPointer turns null when its object is destroyed, which proves that the old dialog is gone
    // by the time SetDialogStyle returns.
    QPointer<TAbsSpellDialog> old = spell->dialog();
    spell->SetDialogStyle(TDialogTypes::dtMSWord);
    EXPECT_TRUE(old.isNull());
    auto* d = qobject_cast<TMSSpellDlg*>(spell->dialog());
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Language, TLanguages::lgItalian);
    EXPECT_EQ(d->btnHelp->text(), "?");
    EXPECT_EQ(d->SuggestionCount, 4);
    EXPECT_EQ(d->HelpContext, 9);
    // The dialog has not been shown, so isVisible would be false in any case; isHidden tells
    // whether the panel itself was hidden.
    EXPECT_FALSE(d->pnlIcons->isHidden());
    EXPECT_TRUE(d->btnReplace->icon().isNull());
    // A second change shows that the settings are carried over again and not just from the first
    // dialog.
    spell->SetDialogStyle(TDialogTypes::dtWordPro96);
    EXPECT_TRUE(qobject_cast<TW96SpellDlg*>(spell->dialog()));
    EXPECT_EQ(spell->dialog()->SuggestionCount, 4);
}

TEST_F(StylesTest, ChangingTheStyleWhileAQuestionWaitsEndsTheCheck) {
    FakeEditControl control("the catx sat");
    // Changes the style from inside the wait of CheckEdit. The test for TWPSpellDlg makes this
    // happen once, as the dialog is of another class afterwards.
    pump.onWait = [this] {
        if (current().isVisible() && qobject_cast<TWPSpellDlg*>(&current()))
            spell->SetDialogStyle(TDialogTypes::dtWordPro96);
    };
    // No message box is expected, and the question is not passed on: the new dialog stays hidden
    // and the text is left as it was.
    EXPECT_EQ(spell->CheckEdit(control), TSpellResult::srCancelled);
    EXPECT_EQ(control.text(), "the catx sat");
    EXPECT_FALSE(spell->isChecking());
    EXPECT_FALSE(current().isVisible());
    EXPECT_TRUE(qobject_cast<TW96SpellDlg*>(&current()));
}

} // namespace
} // namespace spelltest
