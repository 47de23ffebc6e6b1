/*
 * Builds one style of the spelling dialog and keeps its captions and layout in step with language
 * and accents. The constructor makes the controls, places them in design coordinates and hands
 * them to the base class through bindRoles, so each control must exist before that call. After
 * that the base class drives the dialog through the overrides here: the word in question, the
 * accent panel and the captions. The one piece of behaviour of its own is the lookup when the
 * focus leaves the replacement box.
 */
#include "spell/ui/mspell.h"

#include "spell/ui/dialogparts.h"
#include "spell/ui/enteredit.h"
#include "spell/ui/newlistbox.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace spell::ui {

namespace {

// Entries 1 to 15 per language: lblFound and the known-word status, the unknown-word status,
// lblReplace, lblSuggestions, btnReplace, btnReplaceAll, btnAdd, btnSkip, btnSkipAll,
// btnSuggest, btnClose, btnAutoCorrect, btnOptions, btnUndo, btnHelp.
const char* const labelTable[LanguageCount][15] = {
    {"In Dictionary:", "Not in Dictionary:", "Change &To:", "Suggestio&ns:", "&Change",
     "C&hange All", "&Add", "&Ignore", "I&gnore All", "&Suggest", "Cancel", "AutoCorrect",
     "&Options", "&Undo Last", "Help"},
    {"Encontrado:", "No Encontrado:", "Reemplazar Con:", "Sugerencias:", "Cambiar", "Cambiarlos",
     "Añadir", "Saltar", "Ignorar", "Sugerir", "Cerrar", "Corregir", "&Opciones", "Deshacer",
     "Ayuda"},
    {"In Dictionary:", "Not in Dictionary:", "Change &To:", "Suggestio&ns:", "&Change",
     "C&hange All", "&Add", "Skip &Once", "Skip &Always", "&Suggest", "Cancel", "AutoCorrect",
     "&Options", "&Undo Last", "Help"},
    {"Trovato:", "Non trovato:", "Modifica:", "Suggerimenti:", "Sostituisci", "Sostituisci Tutti",
     "Aggiungi", "Salta", "Salta Tutti", "Suggerisci", "Cancella", "Correzione Automatic",
     "Opzioni", "Disfa Ultimo", "?"},
    {"In woordenboek:", "Niet in woordenboek:", "Vervangen door:", "Suggesties:", "Vervang",
     "Volledig vervangen", "Toevoegen", "Negeer", "Totaal negeren", "Voorstellen", "Annuleren",
     "AutoCorrectie", "Opties", "Herstel laatste", "Help"},
};

// Left edges and sizes pair up by position. The last button starts at 190 and is 24 wide, so it
// ends at 214, inside the panel's width of 218.
constexpr AccentLayout accentLayout{
    {2, 28, 54, 80, 106, 164, 190},
    {{25, 24}, {25, 24}, {25, 24}, {25, 24}, {24, 24}, {24, 24}, {24, 24}}};

// Used both to place the panel and, in ShowAccents, to work out where the list and its caption go,
// so a change here moves them too.
constexpr QRect panelDesign(148, 69, 218, 28);
constexpr int suggestionsLabelTop = 89;

} // namespace

// The order matters: controls first, then buddies, placing, tab order and roles, and last the
// captions and the accent state, which write to controls made above.
TMSSpellDlg::TMSSpellDlg(QWidget* owner, platform::EventPump& events)
    : TAbsSpellDialog(owner, events) {
    setObjectName(QStringLiteral("MSSpellDlg"));
    // A virtual call from this constructor reaches this class's override; the base constructor
    // could not have reached it.
    setWindowTitle(styleCaption());
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);

    lblFound = makeNamed<QLabel>(this, "lblFound");
    QFont status = bold;
    // The status line is slightly larger than the rest: a 14-point dialog font gives 15 points, a
    // 7-point one 7.5.
    status.setPointSizeF(bold.pointSizeF() * 15 / 14);
    lblFound->setFont(status);
    edtCurWord = makeNamed<TEnterEdit>(this, "edtCurWord");
    edtCurWord->setReadOnly(true);
    lblReplace = makeNamed<QLabel>(this, "lblReplace");
    edtWord = makeNamed<TEnterEdit>(this, "edtWord");
    pnlIcons = makeIconPanel(this);
    lblSuggestions = makeNamed<QLabel>(this, "lblSuggestions");
    lstSuggest = makeNamed<TNewListBox>(this, "lstSuggest");
    // The letter marked with & in a caption moves the focus to its buddy, so Alt+T in "Change
    // &To:" reaches the replacement box.
    lblReplace->setBuddy(edtWord);
    // The box that shows the word asked about is read with the caption beside it.
    lblFound->setBuddy(edtCurWord);
    lblSuggestions->setBuddy(lstSuggest);

    btnSkip = makeGlyphButton(this, "btnSkip", QStyle::SP_ArrowRight);
    btnSkipAll = makeGlyphButton(this, "btnSkipAll", QStyle::SP_MediaSkipForward);
    btnReplace = makeGlyphButton(this, "btnReplace", QStyle::SP_DialogApplyButton);
    btnReplaceAll = makeGlyphButton(this, "btnReplaceAll", QStyle::SP_DialogYesToAllButton);
    btnAdd = makeGlyphButton(this, "btnAdd", QStyle::SP_FileDialogNewFolder);
    btnSuggest = makeGlyphButton(this, "btnSuggest", QStyle::SP_FileDialogContentsView);
    btnAutoCorrect = makeGlyphButton(this, "btnAutoCorrect", QStyle::SP_BrowserReload);
    btnOptions = makeGlyphButton(this, "btnOptions", QStyle::SP_FileDialogDetailedView);
    btnUndo = makeGlyphButton(this, "btnUndo", QStyle::SP_ArrowBack);
    btnClose = makeGlyphButton(this, "btnClose", QStyle::SP_DialogCancelButton);
    btnHelp = makeGlyphButton(this, "btnHelp", QStyle::SP_DialogHelpButton);
    // Offered as in the word processor it copies, but without an action of their own here.
    for (QPushButton* never : {btnAutoCorrect, btnOptions, btnUndo})
        never->setEnabled(false);
    // HelpContext is read at the click, so a topic set after construction counts; zero means there
    // is none and nothing is emitted.
    connect(btnHelp, &QPushButton::clicked, this, [this] {
        if (HelpContext != 0)
            emit helpRequested(HelpContext);
    });

    // The rectangles belong to the 630 by 298 design area set below. The right column ends at 502
    // + 116 = 618, as does the top box at 146 + 472, which leaves a margin of 12.
    place(lblFound, QRect(6, 12, 119, 16));
    place(edtCurWord, QRect(146, 10, 472, 24));
    place(lblReplace, QRect(6, 46, 100, 19));
    place(edtWord, QRect(146, 42, 218, 24));
    place(pnlIcons, panelDesign);
    place(lblSuggestions, QRect(6, suggestionsLabelTop, 112, 19));
    place(lstSuggest, QRect(146, 100, 218, 139));
    place(btnSkip, QRect(374, 69, 116, 32));
    place(btnSkipAll, QRect(502, 69, 116, 32));
    place(btnReplace, QRect(374, 118, 116, 32));
    place(btnReplaceAll, QRect(502, 118, 116, 32));
    place(btnAdd, QRect(374, 167, 116, 32));
    place(btnSuggest, QRect(502, 167, 116, 32));
    place(btnAutoCorrect, QRect(10, 256, 119, 32));
    place(btnOptions, QRect(138, 256, 109, 32));
    place(btnUndo, QRect(256, 256, 110, 32));
    place(btnClose, QRect(374, 256, 116, 31));
    place(btnHelp, QRect(502, 256, 116, 32));
    setDesignClientSize(QSize(630, 298));

    // Starts at the replacement box, where an answer is typed, and leaves the read-only word box
    // to the end; without this the order of creation would hold.
    chainTabOrder({edtWord, lstSuggest, btnReplace, btnSkip, btnSkipAll, btnSuggest, btnAdd,
                   btnClose, btnAutoCorrect, btnOptions, btnUndo, btnHelp, btnReplaceAll,
                   edtCurWord});

    bindRoles({.status = lblFound,
               .edtWord = edtWord,
               .lstSuggest = lstSuggest,
               .pnlIcons = pnlIcons,
               .btnReplace = btnReplace,
               .btnAdd = btnAdd,
               .btnSkip = btnSkip,
               .btnSkipAll = btnSkipAll,
               .btnReplaceAll = btnReplaceAll,
               .btnClose = btnClose,
               .suggest = btnSuggest},
              SuggestionClick::Selects);
    addAccentButtons(accentLayout);
    connect(edtWord, &TEnterEdit::exited, this, &TMSSpellDlg::edtWordExit);

    applyStyleLabels();
    ShowAccents(TAccentSet());
    // Only a starting place: when the check shows the dialog it recomputes x to centre it, but
    // keeps this y unless the dialog is shifted away from the word.
    move(196, 235);
}

QString TMSSpellDlg::styleCaption() const {
    return QStringLiteral("Spelling");
}

void TMSSpellDlg::ShowWord(const QString& text) {
    edtCurWord->setText(text);
}

// Only acSpanish decides; other members of the set have no effect here. With the panel, the list
// starts at 98, just under the panel's end at 69 + 28 = 97, and the caption drops to 89 + 28 =
// 117. Without it, the list moves up to 70 and grows to 137. Either way it ends at 207, so the row
// of buttons below never has to move.
void TMSSpellDlg::ShowAccents(TAccentSet accents) {
    const bool shown = accents.contains(TAccents::acSpanish);
    pnlIcons->setVisible(shown);
    const int panelHeight = panelDesign.height();
    if (shown) {
        moveDesign(lstSuggest, QRect(146, 98, 218, 109));
        moveDesign(lblSuggestions, QRect(6, suggestionsLabelTop + panelHeight, 112, 19));
    } else {
        moveDesign(lstSuggest, QRect(146, panelDesign.top() + 1, 218, 137));
        moveDesign(lblSuggestions, QRect(6, suggestionsLabelTop, 112, 19));
    }
    layOut();
}

void TMSSpellDlg::edtWordExit(QWidget* next) {
    edtCurWord->setText(edtWord->text());
    if (focusWentToButton(next))
        return;
    // An empty optional is no verdict: the status and the focus are then left as they are.
    const std::optional<bool> known = replacementKnown();
    if (!known)
        return;
    const auto* row = labelTable[languageIndex(Language)];
    // Columns 0 and 1 are the known and unknown captions. In the first row an unknown word shows
    // "Not in Dictionary:" and the focus goes to the Suggest button; a known one sends it to
    // Change.
    SetStatus(QString::fromUtf8(row[*known ? 0 : 1]));
    (*known ? btnReplace : btnSuggest)->setFocus(Qt::OtherFocusReason);
}

void TMSSpellDlg::applyStyleLabels() {
    const auto* row = labelTable[languageIndex(Language)];
    // Entries are counted from 1, as in the table's comment, so text(15) reads column 14, the
    // last. Entry 2 is not used here because lblFound starts with the known-word caption and
    // edtWordExit picks between the two.
    const auto text = [row](int entry) { return QString::fromUtf8(row[entry - 1]); };
    lblFound->setText(text(1));
    lblReplace->setText(text(3));
    lblSuggestions->setText(text(4));
    btnReplace->setText(text(5));
    btnReplaceAll->setText(text(6));
    btnAdd->setText(text(7));
    btnSkip->setText(text(8));
    btnSkipAll->setText(text(9));
    btnSuggest->setText(text(10));
    btnClose->setText(text(11));
    btnAutoCorrect->setText(text(12));
    btnOptions->setText(text(13));
    btnUndo->setText(text(14));
    btnHelp->setText(text(15));
}

} // namespace spell::ui
