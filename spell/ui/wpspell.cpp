/*
 * Lays out a spell-check dialog at fixed design coordinates and hands its controls to the base
 * dialog as roles. The constructor creates the controls, places them, binds the roles, and then
 * fills in the captions and the accent state through the same methods that serve later changes.
 * Captions come from a table with one row per language. The suggestion list and its label share
 * the space below the word box with the accent panel, so they move whenever that panel appears or
 * goes.
 */
#include "spell/ui/wpspell.h"

#include "spell/ui/dialogparts.h"
#include "spell/ui/enteredit.h"
#include "spell/ui/newlistbox.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace spell::ui {

namespace {

// Entries 1 to 9 per language: lblFound, lblReplace, lblSuggestions, btnReplace, btnAdd,
// btnSkip, btnSkipAll, btnSuggest, btnClose.
const char* const labelTable[LanguageCount][9] = {
    {"Found", "Replace &With", "Sugg&estions", "&Replace", "&Add", "Skip &Once", "Skip &Always",
     "&Suggest", "Close"},
    {"Encontrado", "Reemplazar Con", "Sugerencias", "Reemplazar", "Añadir", "Saltar", "Ignorar",
     "Sugerir", "Cerrar"},
    {"Found", "Replace &With", "Sugg&estions", "&Replace", "&Add", "Skip &Once", "Skip &Always",
     "&Suggest", "Close"},
    {"Trovato", "Modifica", "Suggerimenti", "Sostituisci", "Aggiungi", "Salta", "Salta Tutti",
     "Suggerisci", "Cancella"},
    {"Gevonden", "Vervangen door", "Suggesties", "Vervang", "Toevoegen", "Negeer", "Totaal negeren",
     "Suggesties", "Annuleren"},
};

constexpr AccentLayout accentLayout{
    {2, 23, 44, 65, 86, 133, 154},
    {{20, 19}, {20, 19}, {20, 19}, {20, 19}, {20, 19}, {20, 19}, {20, 19}}};

// Used both to place the panel and to work out where the list and its label go without it, so a
// change here moves all three.
constexpr QRect panelDesign(120, 48, 177, 23);

} // namespace

TWPSpellDlg::TWPSpellDlg(QWidget* owner, platform::EventPump& events)
    : TAbsSpellDialog(owner, events) {
    setObjectName(QStringLiteral("WPSpellDlg"));
    setWindowTitle(styleCaption());
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);

    lblFound = makeNamed<QLabel>(this, "lblFound");
    lblFound->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblNotFound = makeNamed<QLabel>(this, "lblNotFound");
    // The dialog's bold font passes down to its children; this label needs a font of its own to
    // show the word in normal weight.
    QFont regular = bold;
    regular.setBold(false);
    lblNotFound->setFont(regular);
    lblReplace = makeNamed<QLabel>(this, "lblReplace");
    lblReplace->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblSuggestions = makeNamed<QLabel>(this, "lblSuggestions");
    lblSuggestions->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edtWord = makeNamed<TEnterEdit>(this, "edtWord");
    pnlIcons = makeIconPanel(this);
    lstSuggest = makeNamed<TNewListBox>(this, "lstSuggest");
    // A label can't take the focus, so the shortcut letter marked with & in its caption goes to
    // its buddy. Only table rows whose captions hold an & have such a shortcut.
    lblReplace->setBuddy(edtWord);
    lblSuggestions->setBuddy(lstSuggest);

    btnReplace = makeGlyphButton(this, "btnReplace", QStyle::SP_DialogApplyButton);
    btnAdd = makeGlyphButton(this, "btnAdd", QStyle::SP_FileDialogNewFolder);
    btnSkip = makeGlyphButton(this, "btnSkip", QStyle::SP_ArrowRight);
    btnSkipAll = makeGlyphButton(this, "btnSkipAll", QStyle::SP_MediaSkipForward);
    btnSuggest = makeGlyphButton(this, "btnSuggest", QStyle::SP_FileDialogContentsView);
    btnClose = makeGlyphButton(this, "btnClose", QStyle::SP_DialogCloseButton);

    // The right-aligned captions end at 97 or 98, short of the boxes that start at 119.
    place(lblFound, QRect(32, 8, 65, 13), Fit::GrowLeft);
    place(lblNotFound, QRect(119, 8, 45, 13), Fit::WordShown);
    place(lblReplace, QRect(16, 32, 82, 13), Fit::GrowLeft);
    place(lblSuggestions, QRect(24, 72, 74, 13), Fit::GrowLeft);
    place(edtWord, QRect(119, 26, 177, 20));
    place(pnlIcons, panelDesign);
    place(lstSuggest, QRect(119, 72, 177, 137));
    // The buttons are 26 high and start 32 apart, which leaves gaps of 6; the last one ends at 184
    // + 26 = 210.
    place(btnReplace, QRect(304, 24, 97, 26));
    place(btnAdd, QRect(304, 56, 97, 26));
    place(btnSkip, QRect(304, 88, 97, 26));
    place(btnSkipAll, QRect(304, 120, 97, 26));
    place(btnSuggest, QRect(304, 152, 97, 26));
    place(btnClose, QRect(304, 184, 97, 26));
    setDesignClientSize(QSize(412, 224));

    chainTabOrder(
        {edtWord, lstSuggest, btnReplace, btnAdd, btnSkip, btnSkipAll, btnSuggest, btnClose});

    bindRoles({.status = lblFound,
               .edtWord = edtWord,
               .lstSuggest = lstSuggest,
               .pnlIcons = pnlIcons,
               .btnReplace = btnReplace,
               .btnAdd = btnAdd,
               .btnSkip = btnSkip,
               .btnSkipAll = btnSkipAll,
               .btnClose = btnClose,
               .suggest = btnSuggest},
              SuggestionClick::Copies);
    addAccentButtons(accentLayout);

    // Writes to the labels and buttons, so it must come after they are all created.
    applyStyleLabels();
    // An empty set hides the accent panel and replaces the places given above to the list and its
    // label with those for the layout without accents.
    ShowAccents(TAccentSet());
    move(343, 252);
}

QString TWPSpellDlg::styleCaption() const {
    return QStringLiteral("Spell Checker");
}

void TWPSpellDlg::ShowWord(const QString& text) {
    showInLabel(lblNotFound, text);
}

// Only acSpanish decides the layout; other accents in the set leave the panel hidden. The list's
// bottom edge stays at 210 either way: 72 + 138 with the panel, 49 + 161 without. Its label keeps
// 23 below the list's top, at 95 or 72. Both rectangles are set before the single layOut call.
void TWPSpellDlg::ShowAccents(TAccentSet accents) {
    const bool shown = accents.contains(TAccents::acSpanish);
    pnlIcons->setVisible(shown);
    const int panelHeight = panelDesign.height();
    if (shown) {
        moveDesign(lstSuggest, QRect(119, 72, 177, 138));
        moveDesign(lblSuggestions, QRect(24, 72 + panelHeight, 74, 13));
    } else {
        moveDesign(lstSuggest, QRect(119, panelDesign.top() + 1, 177, 161));
        moveDesign(lblSuggestions, QRect(24, 72, 74, 13));
    }
    layOut();
}

void TWPSpellDlg::applyStyleLabels() {
    const auto* row = labelTable[languageIndex(Language)];
    // Entries are counted from 1, as in the table's comment, hence the - 1. The table holds
    // letters outside ASCII, such as the ñ in "Añadir", so the bytes are read as UTF-8.
    const auto text = [row](int entry) { return QString::fromUtf8(row[entry - 1]); };
    lblFound->setText(text(1));
    lblReplace->setText(text(2));
    lblSuggestions->setText(text(3));
    btnReplace->setText(text(4));
    btnAdd->setText(text(5));
    btnSkip->setText(text(6));
    btnSkipAll->setText(text(7));
    btnSuggest->setText(text(8));
    btnClose->setText(text(9));
}

} // namespace spell::ui
