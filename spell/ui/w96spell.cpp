/*
 * Builds the frameless spell dialog, a bar of 772 by 110 design units. The constructor makes the
 * widgets, places them and passes them to the base class by role; only then are labels and accents
 * applied, since both write to those widgets. Later, leaving the word edit looks the replacement
 * up and updates status and focus, and each show may move the window back onto the screen. The
 * labels and the status texts come from one table, indexed by language.
 */
#include "spell/ui/w96spell.h"

#include "platform/windowsystem.h"
#include "spell/ui/dialogparts.h"
#include "spell/ui/dragpanel.h"
#include "spell/ui/enteredit.h"
#include "spell/ui/newlistbox.h"
#include "spell/ui/shape.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace spell::ui {

namespace {

// Entries 1 to 9 per language: lblSpellChk, lblFound and the known-word status, the unknown-word
// status, btnReplace, btnReplaceAll, btnAdd, btnSkip, btnSkipAll, btnClose.
const char* const labelTable[LanguageCount][9] = {
    {"Spell Check", "Word Found:", "Word in Question:", "&Replace", "Replace All", "&Add",
     "Skip &Once", "Skip &Always", "&Done"},
    {"Verificar", "Encontrado", "No Encontrado", "Cambiar", "Cambiarlos", "Añadir", "Saltar",
     "Ignorar", "Cerrar"},
    {"Spell Check", "Word Found:", "Word in Question:", "&Replace", "Replace All", "&Add",
     "Skip &Once", "Skip &Always", "&Done"},
    {"Verificar", "Trovato", "Non Trovato", "Sostituisci", "Sostituisci Tutti", "Aggiungi", "Salta",
     "Salta Tutti", "Cancella"},
    {"Spellingcontrole", "Gevonden:", "Niet gevonden:", "Vervang", "Volledig vervangen",
     "Toevoegen", "Negeer", "Totaal negeren", "Annuleren"},
};

// The picture button's tip: it asks for suggestions.
const char* const suggestTips[LanguageCount] = {"Suggest", "Sugerir", "Suggest", "Suggerisci",
                                                "Voorstellen"};

constexpr AccentLayout accentLayout{
    {2, 28, 54, 80, 106, 164, 190},
    {{25, 24}, {25, 24}, {25, 24}, {25, 24}, {24, 24}, {24, 24}, {24, 24}}};

// Panel and list share the left edge 156 and the width 218, so the list can grow down into the
// panel's place when the panel is hidden. ShowAccents relies on this; change both rectangles
// together.
constexpr QRect panelDesign(156, 71, 218, 29);
constexpr QRect listDesign(156, 11, 218, 48);

// Our own picture for the suggest button: a word with a tick over it.
QIcon suggestPicture() {
    // Twice the 24 by 24 icon size set on the button, which leaves detail for screens with a
    // higher pixel density.
    QPixmap pixmap(48, 48);
    // A new pixmap has undefined contents, so it must be cleared before anything is drawn.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(20);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0, 0, 128));
    p.drawText(QRect(0, 22, 48, 24), Qt::AlignCenter, QStringLiteral("abc"));
    QPainterPath tick;
    tick.moveTo(10, 14);
    tick.lineTo(20, 24);
    tick.lineTo(40, 4);
    // A pen 5 wide with round ends reaches 2.5 past each point, so the tick's top at y 4 stays
    // inside the pixmap.
    p.setPen(QPen(QColor(0, 128, 0), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    return QIcon(pixmap);
}

} // namespace

TW96SpellDlg::TW96SpellDlg(QWidget* owner, platform::EventPump& events)
    : TAbsSpellDialog(owner, events) {
    setObjectName(QStringLiteral("W96SpellDlg"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // A frameless window shows no title bar, but the desktop may still use the title, for instance
    // in a window list.
    setWindowTitle(styleCaption());

    Panel1 = makeNamed<TDragPanel>(this, "Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    QWidget* panel = Panel1;
    SpeedButton1 = makeNamed<QToolButton>(panel, "SpeedButton1");
    SpeedButton1->setIcon(suggestPicture());
    SpeedButton1->setIconSize(QSize(24, 24));
    SpeedButton1->setAutoRaise(true);
    // A click on this button leaves the keyboard focus where it was, so asking for suggestions
    // does not take the user out of the word edit.
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    // Made before lblSpellChk, because later siblings lie on top; the other way round the box
    // would cover its own label.
    Shape1 = new TShape(panel, Qt::black, Qt::white);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    lblSpellChk = makeNamed<QLabel>(panel, "lblSpellChk");
    lblSpellChk->setAlignment(Qt::AlignCenter);
    // This is a copy: the white text, needed on the black box, takes effect only through
    // setPalette.
    QPalette white = lblSpellChk->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    lblSpellChk->setPalette(white);
    lblSpellChk->setAttribute(Qt::WA_TranslucentBackground);
    lblFound = makeNamed<QLabel>(panel, "lblFound");
    edtWord = makeNamed<TEnterEdit>(panel, "edtWord");
    lstSuggest = makeNamed<TNewListBox>(panel, "lstSuggest");
    // The buddy link lets assistive tools name the edit by this label, which has no shortcut
    // letter of its own.
    lblFound->setBuddy(edtWord);
    pnlIcons = makeIconPanel(panel);
    // The frame behind the first two columns of buttons, made before them so they lie on top.
    Shape2 = new TShape(panel, Qt::white, Qt::black);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    Panel2 = makeNamed<QFrame>(panel, "Panel2");
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel2->setAutoFillBackground(true);
    Panel2->setFocusPolicy(Qt::NoFocus);

    btnReplaceAll = makeGlyphButton(panel, "btnReplaceAll", QStyle::SP_DialogYesToAllButton);
    btnReplace = makeGlyphButton(panel, "btnReplace", QStyle::SP_DialogApplyButton);
    btnAdd = makeGlyphButton(panel, "btnAdd", QStyle::SP_FileDialogNewFolder);
    btnSkipAll = makeGlyphButton(panel, "btnSkipAll", QStyle::SP_MediaSkipForward);
    btnSkip = makeGlyphButton(panel, "btnSkip", QStyle::SP_ArrowRight);
    btnClose = makeGlyphButton(panel, "btnClose", QStyle::SP_DialogCloseButton);

    place(Panel1, QRect(0, 0, 772, 110));
    place(SpeedButton1, QRect(6, 10, 31, 31));
    place(Shape1, QRect(36, 10, 90, 31));
    // Inside the black box, clear of the button beside it.
    place(lblSpellChk, QRect(37, 17, 88, 16));
    place(lblFound, QRect(7, 49, 130, 20));
    place(edtWord, QRect(7, 71, 146, 29));
    place(lstSuggest, listDesign);
    place(pnlIcons, panelDesign);
    // Panel2 ends at the same right and bottom edges (617 and 92) but starts 2 further right and 1
    // lower, so only a thin strip of Shape2 shows at the left and top.
    place(Shape2, QRect(380, 14, 237, 78));
    place(Panel2, QRect(382, 15, 235, 77));
    place(btnReplaceAll, QRect(386, 20, 110, 32));
    place(btnReplace, QRect(501, 20, 109, 32));
    place(btnAdd, QRect(626, 20, 140, 32));
    place(btnSkipAll, QRect(386, 55, 110, 32));
    place(btnSkip, QRect(501, 55, 109, 32));
    place(btnClose, QRect(626, 55, 140, 32));
    // The same size as Panel1, so the panel fills the whole window.
    setDesignClientSize(QSize(772, 110));

    // The order differs from the screen: Replace follows the list, and Replace All comes last
    // although it is the first button in its row.
    chainTabOrder(
        {edtWord, lstSuggest, btnReplace, btnAdd, btnSkip, btnSkipAll, btnClose, btnReplaceAll});

    // The label lblFound doubles as the status line, so its caption changes with the outcome of a
    // lookup. Naming each role keeps buttons of the same type from being swapped unnoticed.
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
               .suggest = SpeedButton1},
              SuggestionClick::Selects);
    addAccentButtons(accentLayout);
    connect(edtWord, &TEnterEdit::exited, this, &TW96SpellDlg::edtWordExit);

    applyStyleLabels();
    // The empty set starts the dialog without the accent panel and with the list at its full
    // height.
    ShowAccents(TAccentSet());
    // Only a starting place; showEvent corrects it where the program may place windows.
    move(52, 109);
}

// English and British keep this caption, as DialogCaption has an empty text for them.
QString TW96SpellDlg::styleCaption() const {
    return QStringLiteral("Spelling");
}

// This style ignores the word; neither the edit nor the status changes here.
void TW96SpellDlg::ShowWord(const QString&) {}

void TW96SpellDlg::ShowAccents(TAccentSet accents) {
    const bool shown = accents.contains(TAccents::acSpanish);
    pnlIcons->setVisible(shown);
    // Starting from the constant each time keeps repeated calls from adding up. Without the panel
    // the height is 48 + 29 = 77, so the list ends at 88.
    QRect list = listDesign;
    if (!shown)
        list.setHeight(listDesign.height() + panelDesign.height());
    moveDesign(lstSuggest, list);
    layOut();
}

void TW96SpellDlg::edtWordExit(QWidget* next) {
    // When the focus goes to a button, the lookup must not run: moving the focus to Replace would
    // interfere with the user's own choice.
    if (focusWentToButton(next))
        return;
    const std::optional<bool> known = replacementKnown();
    // An empty optional means there is no verdict, which differs from false; status and focus then
    // stay as they are.
    if (!known)
        return;
    // Indexes here count from 0, so 1 and 2 are entries 2 and 3 of the table: in English, "Word
    // Found:" or "Word in Question:".
    SetStatus(QString::fromUtf8(labelTable[languageIndex(Language)][*known ? 1 : 2]));
    // Only a known word moves the focus on to Replace; after an unknown one it stays where the
    // user sent it.
    if (*known)
        btnReplace->setFocus(Qt::OtherFocusReason);
}

void TW96SpellDlg::applyStyleLabels() {
    const auto* row = labelTable[languageIndex(Language)];
    // Takes the table's numbering from 1, so text(4) reads row[3], the Replace caption. Entry 3 is
    // not used below, being a status only.
    const auto text = [row](int entry) { return QString::fromUtf8(row[entry - 1]); };
    lblSpellChk->setText(text(1));
    // Puts the known-word text back, so applying the labels also overwrites an unknown-word
    // status.
    lblFound->setText(text(2));
    btnReplace->setText(text(4));
    btnReplaceAll->setText(text(5));
    btnAdd->setText(text(6));
    btnSkip->setText(text(7));
    btnSkipAll->setText(text(8));
    btnClose->setText(text(9));
    // The picture button and the list it fills have no caption: both are read by the hint.
    const QString tip = QString::fromUtf8(suggestTips[languageIndex(Language)]);
    SpeedButton1->setToolTip(tip);
    SpeedButton1->setAccessibleName(tip);
    lstSuggest->setAccessibleName(tip);
}

// Runs at each show, not just the first, so a position that has since gone off the screen is
// corrected too. The base class goes first, and pos() is read after it.
void TW96SpellDlg::showEvent(QShowEvent* event) {
    TAbsSpellDialog::showEvent(event);
    // Without a title bar a window off the screen could not be brought back. Where the
    // compositor places windows it keeps them on the screen itself.
    if (platform::windowRules().placesWindows)
        TDragPanel::moveOnScreen(this, pos());
}

} // namespace spell::ui
