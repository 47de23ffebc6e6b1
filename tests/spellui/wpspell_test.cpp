/*
 * Drives a visible spelling dialog with simulated keys and mouse clicks and reads the outcome from
 * its Action, its replacement box, its list and the keyboard focus. Suggestions come from a
 * four-word dictionary built in memory, so the words a refresh must list are known beforehand.
 * Tests that need other list contents put them in directly, often as markers that a refresh would
 * wipe out. The rest covers captions, layout and icons, and one test checks the rule for
 * refreshing keys without a dialog.
 */
#include "spell/engine/dictionary.h"
#include "spell/ui/enteredit.h"
#include "spell/ui/newlistbox.h"
#include "spell/ui/quicksuggestkeys.h"
#include "spell/ui/wpspell.h"
#include "support/core/fakeeventpump.h"
#include "support/core/scriptedprompts.h"
#include "tools/mkdct/dctbuilder.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace spell::ui;

using namespace spell;

namespace {

// Gives each test a fresh dialog that is already shown, active and connected to an open
// dictionary. The dialog is declared last and so destroyed first, while the dictionary it was
// given a pointer to still exists.
class WPSpellDialogTest : public testing::Test {
protected:
    WPSpellDialogTest() {
        dictionary.Open(memoryDictionarySource(buildDct({"cat", "catalog", "cater", "dog"}).file),
                        QString());
        dialog.setDictionary(&dictionary);
        dialog.SuggestionCount = 10;
        dialog.show();
        dialog.activateWindow();
        // Without an active window QApplication::focusWidget() would not report the dialog's
        // widgets, and the focus checks below would fail for no fault of the dialog.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    // Fills the list without asking the dictionary, so a test can tell its own items from those of
    // a refresh.
    void list(const QStringList& items) {
        dialog.lstSuggest->clear();
        dialog.lstSuggest->addItems(items);
    }

    testsupport::ScriptedPrompts prompts;
    TDictionary dictionary{prompts};
    testsupport::FakeEventPump events;
    TWPSpellDlg dialog{nullptr, events};
};

TEST_F(WPSpellDialogTest, EnterInTheReplacementBoxMovesToTheListAndCopiesItsItem) {
    list({"cat", "dog"});
    dialog.lstSuggest->setCurrentRow(1);
    // The box is filled after the row is chosen, so "dog" in it at the end can only have come from
    // the Enter key.
    dialog.SetReplacement("typed");
    dialog.FocusReplacement();
    QTest::keyClick(dialog.edtWord, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), dialog.lstSuggest);
    EXPECT_EQ(dialog.edtWord->text(), "dog");
    // Enter only moves the focus here; it must not also press a button and answer the dialog.
    EXPECT_EQ(dialog.Action, TSpellAction::saNone);
}

// The list the typing filled has nothing selected: Enter keeps what was typed, and the first key
// in the list selects its first word.
TEST_F(WPSpellDialogTest, EnterAfterTypingKeepsTheTypedWordAndDownSelectsTheFirstWord) {
    dialog.FocusReplacement();
    QTest::keyClicks(dialog.edtWord, "cat");
    // Three dictionary words begin with cat, but the typed word itself isn't offered.
    ASSERT_EQ(dialog.lstSuggest->count(), 2); // catalog, cater
    QTest::keyClick(dialog.edtWord, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), dialog.lstSuggest);
    EXPECT_EQ(dialog.edtWord->text(), "cat");
    QTest::keyClick(dialog.lstSuggest, Qt::Key_Down);
    EXPECT_EQ(dialog.edtWord->text(), "catalog");
}

TEST_F(WPSpellDialogTest, CtrlUpUpperCasesAndCtrlDownCapitalises) {
    dialog.SetReplacement("word");
    QTest::keyClick(dialog.edtWord, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(dialog.edtWord->text(), "Word");
    QTest::keyClick(dialog.edtWord, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(dialog.edtWord->text(), "WORD");
}

TEST_F(WPSpellDialogTest, MouseInTheListSelectsAndDoubleClickAnswersReplace) {
    list({"cat", "dog"});
    const QRect last = dialog.lstSuggest->visualItemRect(dialog.lstSuggest->item(1));
    // A point 30 pixels under the last item, in the empty part of the list. A press there must
    // still pick the last row, and its word goes into the box.
    const QPoint below(last.center().x(), last.bottom() + 30);
    QTest::mousePress(dialog.lstSuggest->viewport(), Qt::LeftButton, {}, below);
    EXPECT_EQ(dialog.lstSuggest->currentRow(), 1);
    EXPECT_EQ(dialog.edtWord->text(), "dog");
    QTest::mouseRelease(dialog.lstSuggest->viewport(), Qt::LeftButton, {}, below);
    QTest::mouseDClick(dialog.lstSuggest->viewport(), Qt::LeftButton, {}, below);
    QTest::mouseRelease(dialog.lstSuggest->viewport(), Qt::LeftButton, {}, below);
    EXPECT_EQ(dialog.Action, TSpellAction::saReplace);
}

TEST_F(WPSpellDialogTest, DoubleClickOnAnEmptyListStillAnswersReplace) {
    dialog.SetReplacement("catt");
    // There is no item to copy, so the answer is still replace and the box keeps the word it had.
    QTest::mouseDClick(dialog.lstSuggest->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(dialog.lstSuggest->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(dialog.Action, TSpellAction::saReplace);
    EXPECT_EQ(dialog.edtWord->text(), "catt");
}

TEST_F(WPSpellDialogTest, TypingALetterRefreshesTheListButBackspaceAndShiftedKeysDoNot) {
    dialog.FocusReplacement();
    QTest::keyClicks(dialog.edtWord, "cat");
    EXPECT_EQ(dialog.lstSuggest->count(), 2); // catalog, cater
    // A marker: the box reads "ca" after the backspace, and a refresh would list the words
    // beginning with it instead of this single item.
    list({"kept"});
    QTest::keyClick(dialog.edtWord, Qt::Key_Backspace);
    EXPECT_EQ(dialog.lstSuggest->count(), 1);
    QTest::keyClick(dialog.edtWord, Qt::Key_A, Qt::ShiftModifier);
    EXPECT_EQ(dialog.lstSuggest->count(), 1);
    dialog.SetReplacement(QString());
    // The right arrow does refresh the list, and an empty box gives an empty list, so the marker
    // goes at last.
    QTest::keyClick(dialog.edtWord, Qt::Key_Right);
    EXPECT_EQ(dialog.lstSuggest->count(), 0);
}

TEST_F(WPSpellDialogTest, TheReleaseOfTheF7ThatOpenedTheDialogKeepsTheSuggestions) {
    dialog.FocusReplacement();
    dialog.SetReplacement("dog");
    // Neither word is in the dictionary. No longer word there begins with dog, so a refresh on the
    // key release would leave the list empty.
    list({"dig", "dug"});
    // F7 is pressed in the main window and released in the box, where the dialog took the focus.
    QTest::keyRelease(dialog.edtWord, Qt::Key_F7);
    EXPECT_EQ(dialog.lstSuggest->count(), 2);
    // A key typed in the box still refreshes the list.
    dialog.SetReplacement("cat");
    // Press and release both reach the box this time. The count is 2 before and after, so only the
    // text of the first item shows that the list was refilled.
    QTest::keyClick(dialog.edtWord, Qt::Key_F7);
    EXPECT_EQ(dialog.lstSuggest->count(), 2);
    EXPECT_EQ(dialog.lstSuggest->item(0)->text(), "catalog");
}

TEST(QuickSuggestKeys, TheKeysOfTheRuleRefreshTheList) {
    // Each key passes through two steps: virtualKeyOf turns the Qt key into a key code, and
    // refreshesQuickSuggestions judges that code with the modifiers and mouse buttons. Qt has the
    // same key value for a digit on the keypad and in the top row and tells them apart by
    // KeypadModifier, so virtualKeyOf needs the modifiers too. That modifier doesn't stop a
    // refresh, while Shift, Ctrl and Alt do.
    const struct {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        bool refreshes;
    } rows[] = {
        {"letter", Qt::Key_K, Qt::NoModifier, true},
        {"digit", Qt::Key_7, Qt::NoModifier, true},
        {"right arrow", Qt::Key_Right, Qt::NoModifier, true},
        {"keypad 1", Qt::Key_1, Qt::KeypadModifier, true},
        {"keypad plus", Qt::Key_Plus, Qt::KeypadModifier, true},
        {"F11", Qt::Key_F11, Qt::NoModifier, true},
        {"F12", Qt::Key_F12, Qt::NoModifier, false},
        {"keypad 0", Qt::Key_0, Qt::KeypadModifier, false},
        {"backspace", Qt::Key_Backspace, Qt::NoModifier, false},
        {"delete", Qt::Key_Delete, Qt::NoModifier, false},
        {"left arrow", Qt::Key_Left, Qt::NoModifier, false},
        {"apostrophe", Qt::Key_Apostrophe, Qt::NoModifier, false},
        {"shift+letter", Qt::Key_A, Qt::ShiftModifier, false},
        {"ctrl+letter", Qt::Key_A, Qt::ControlModifier, false},
        {"alt+letter", Qt::Key_A, Qt::AltModifier, false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(refreshesQuickSuggestions(virtualKeyOf(row.key, row.modifiers), row.modifiers,
                                            Qt::NoButton),
                  row.refreshes)
            << row.name;
    // The same letter refreshes the list in the table above; here a held mouse button alone
    // prevents it.
    EXPECT_FALSE(refreshesQuickSuggestions(virtualKeyOf(Qt::Key_A, {}), {}, Qt::LeftButton));
}

TEST_F(WPSpellDialogTest, AnAccentButtonReplacesTheSelectionAndLeavesTheFocusInTheBox) {
    dialog.ShowAccents(TAccents::acSpanish);
    dialog.SetReplacement("manana");
    dialog.edtWord->setFocus();
    // Selects one character from position 2, the first n of manana, which is the one the button
    // replaces.
    dialog.edtWord->setSelection(2, 1);
    auto* enye = dialog.findChild<QToolButton*>("btnN");
    ASSERT_TRUE(enye);
    QTest::mouseClick(enye, Qt::LeftButton);
    EXPECT_EQ(dialog.edtWord->text(), QString::fromUtf8("mañana"));
    EXPECT_EQ(QApplication::focusWidget(), dialog.edtWord);
}

TEST_F(WPSpellDialogTest, SuggestFillsTheListPutsTheFirstInTheBoxAndFocusesReplace) {
    dialog.SetReplacement("dgo");
    QTest::mouseClick(dialog.btnSuggest, Qt::LeftButton);
    ASSERT_GT(dialog.lstSuggest->count(), 0);
    // The test doesn't fix which suggestion comes first, only that the box and the first row
    // agree.
    EXPECT_EQ(dialog.edtWord->text(), dialog.lstSuggest->item(0)->text());
    EXPECT_EQ(QApplication::focusWidget(), dialog.btnReplace);
    // As the focus is on the replace button, Space alone accepts the suggestion.
    QTest::keyClick(dialog.btnReplace, Qt::Key_Space);
    EXPECT_EQ(dialog.Action, TSpellAction::saReplace);
}

TEST_F(WPSpellDialogTest, ButtonsAnswerAndEscapeAnswersClose) {
    const struct {
        QPushButton* button;
        TSpellAction action;
    } rows[] = {{dialog.btnReplace, TSpellAction::saReplace},
                {dialog.btnAdd, TSpellAction::saAdd},
                {dialog.btnSkip, TSpellAction::saSkip},
                {dialog.btnSkipAll, TSpellAction::saSkipAll},
                {dialog.btnClose, TSpellAction::saClose}};
    for (const auto& row : rows) {
        // Cleared before each click, so an answer left by the row before can't pass for this one.
        dialog.Action = TSpellAction::saNone;
        QTest::mouseClick(row.button, Qt::LeftButton);
        EXPECT_EQ(dialog.Action, row.action) << row.button->objectName().toStdString();
    }
    // The buttons only set Action, and even the close button leaves the dialog on screen. Escape
    // gives the same answer as that button but also hides the dialog.
    EXPECT_TRUE(dialog.isVisible());
    dialog.Action = TSpellAction::saNone;
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.Action, TSpellAction::saClose);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(WPSpellDialogTest, EveryLanguageHasItsLabelsAndCaption) {
    const struct {
        TLanguages language;
        const char* caption;
        const char* replaceLabel;
        const char* skipAll;
        const char* close;
    } rows[] = {
        {TLanguages::lgEnglish, "Spell Checker", "Replace &With", "Skip &Always", "Close"},
        {TLanguages::lgSpanish, "Verificación de Ortografía.", "Reemplazar Con", "Ignorar",
         "Cerrar"},
        {TLanguages::lgBritish, "Spell Checker", "Replace &With", "Skip &Always", "Close"},
        {TLanguages::lgItalian, "Controllo Ortografico", "Modifica", "Salta Tutti", "Cancella"},
        {TLanguages::lgDutch, "Spellingcontrole", "Vervangen door", "Totaal negeren", "Annuleren"},
    };
    // One dialog goes through all the languages in turn. British comes after Spanish and expects
    // the English captions, so each change must replace what the language before it set.
    for (const auto& row : rows) {
        dialog.SetLanguage(row.language);
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(row.caption));
        EXPECT_EQ(dialog.lblReplace->text(), QString::fromUtf8(row.replaceLabel));
        EXPECT_EQ(dialog.btnSkipAll->text(), QString::fromUtf8(row.skipAll));
        EXPECT_EQ(dialog.btnClose->text(), QString::fromUtf8(row.close));
    }
}

// Whether any label or button of the dialog shows less than its whole caption.
QStringList clippedCaptions(const TWPSpellDlg& dialog) {
    // Gathers object names, so a failure tells which widgets are too small; an empty list means
    // that every caption measured fits.
    QStringList clipped;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label == dialog.lblNotFound)
            continue;
        QString shown = label->text();
        // The ampersand marks the shortcut letter and isn't drawn, so it must not add to the
        // measured width.
        shown.remove('&');
        if (label->fontMetrics().horizontalAdvance(shown) > label->width() ||
            label->fontMetrics().height() > label->height() || label->x() < 0)
            clipped << label->objectName();
    }
    for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
        QString shown = button->text();
        shown.remove('&');
        // Asks for 8 pixels beyond the text's width. The right edge is the last pixel inside the
        // button: in a dialog 400 wide, a button ending at 399 fits and one ending at 400 counts
        // as clipped.
        if (button->fontMetrics().horizontalAdvance(shown) + 8 > button->width() ||
            button->geometry().right() >= dialog.width())
            clipped << button->objectName();
    }
    return clipped;
}

TEST_F(WPSpellDialogTest, NoCaptionClipsInAnyLanguageOrAtALargeFont) {
    // Zero keeps the font the dialog came with. It has to be first, because the loop never puts
    // that font back.
    for (int pointSize : {0, 16}) {
        if (pointSize) {
            QFont large = dialog.font();
            large.setPointSize(pointSize);
            dialog.setFont(large);
            dialog.lblNotFound->setFont(large);
        }
        for (TLanguages language :
             {TLanguages::lgEnglish, TLanguages::lgSpanish, TLanguages::lgBritish,
              TLanguages::lgItalian, TLanguages::lgDutch}) {
            dialog.SetLanguage(language);
            dialog.SetStatus(QString::fromUtf8("No se encontro:"));
            EXPECT_EQ(clippedCaptions(dialog), QStringList())
                << "language " << static_cast<int>(language) << ", point size " << pointSize;
        }
    }
}

TEST_F(WPSpellDialogTest, TheAccentPanelTakesItsRoomFromTheList) {
    const double s = dialog.scale();
    // Turns a layout figure at scale 1 into pixels, rounded to the nearest: at a scale of 1.5, 49
    // becomes 74.
    const auto at = [s](int v) { return int(std::lround(v * s)); };
    dialog.ShowAccents(TAccentSet());
    EXPECT_FALSE(dialog.pnlIcons->isVisible());
    EXPECT_EQ(dialog.lstSuggest->y(), at(49));
    EXPECT_EQ(dialog.lstSuggest->height(), at(161));
    EXPECT_EQ(dialog.lblSuggestions->y(), at(72));
    dialog.ShowAccents(TAccents::acSpanish);
    EXPECT_TRUE(dialog.pnlIcons->isVisible());
    // The list starts 23 units lower and is 23 shorter, so its bottom stays at 210: 49 + 161
    // before, 72 + 138 now. The label moves down by the same 23.
    EXPECT_EQ(dialog.lstSuggest->y(), at(72));
    EXPECT_EQ(dialog.lstSuggest->height(), at(138));
    EXPECT_EQ(dialog.lblSuggestions->y(), at(95));
    EXPECT_EQ(dialog.pnlIcons->findChildren<QToolButton*>().size(), 7);
}

TEST_F(WPSpellDialogTest, RemoveGlyphsLeavesTextOnlyButtons) {
    // Shows that there is an icon to remove, without which the loop below would prove nothing.
    EXPECT_FALSE(dialog.btnReplace->icon().isNull());
    dialog.RemoveGlyphs();
    for (const QPushButton* button : dialog.findChildren<QPushButton*>())
        EXPECT_TRUE(button->icon().isNull()) << button->objectName().toStdString();
}

} // namespace
