/*
 * Implements the behaviour that all styles of the spell dialog share, working on the controls a
 * style hands to bindRoles, which has to run before the methods that use roles_. Button clicks
 * leave an Action for the code driving the check, while the list and the key handler keep the
 * replacement box and the suggestions in step through dictionary_. Positions are kept apart from
 * the widgets: place and moveDesign only record design rectangles, and layOut derives one scale
 * from the current captions and applies it to everything. Code that changes a caption therefore
 * calls layOut afterwards.
 */
#include "spell/ui/absspell.h"

#include "platform/accessiblenames.h"
#include "platform/core/eventpump.h"
#include "spell/engine/charsets.h"
#include "spell/engine/dictionary.h"
#include "spell/engine/suggest.h"
#include "spell/ui/enteredit.h"
#include "spell/ui/newlistbox.h"
#include "spell/ui/quicksuggestkeys.h"
#include "spell/ui/spelltexts.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <cmath>

namespace spell::ui {

namespace {

// A caption as shown: "&" marks the shortcut, "&&" is one "&".
QString shownCaption(QString caption) {
    // Removing a "&" moves the next character to i, and ++i then steps over it, so the second of a
    // pair survives: "&Add && go" becomes "Add & go".
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&')
            caption.remove(i, 1);
    }
    return caption;
}

// Shows the hourglass until the scope ends.
class BusyCursor {
public:
    // Qt stacks override cursors, so each set needs exactly one restore; the destructor gives it
    // on an early return or exception too.
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

void fillList(TNewListBox* list, const QStringList& entries) {
    list->clear();
    list->addItems(entries);
}

} // namespace

TAbsSpellDialog::TAbsSpellDialog(QWidget* owner, platform::EventPump& events)
    : QDialog(owner), events_(events) {
    setModal(false);
    // CustomizeWindowHint drops the default title bar hints, leaving just the title and the close
    // box asked for here.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
}

// A new text may need another scale, so the layout runs again; an unchanged text returns early and
// spares that work.
void TAbsSpellDialog::SetStatus(const QString& text) {
    if (roles_.status->text() == text)
        return;
    roles_.status->setText(text);
    layOut();
}

void TAbsSpellDialog::SetReplacement(const QString& text) {
    roles_.edtWord->setText(text);
}

QString TAbsSpellDialog::GetReplacement() const {
    return roles_.edtWord->text();
}

void TAbsSpellDialog::FocusReplacement() {
    // Setting the focus on a widget that already has it does nothing. Going by way of the Replace
    // button gives the box a real focus change each time.
    roles_.btnReplace->setFocus();
    roles_.edtWord->setFocus(Qt::TabFocusReason);
    roles_.edtWord->selectAll();
}

// The order matters: the labels get their new texts before the item views are named by them, and
// layOut comes last because it measures those texts.
void TAbsSpellDialog::ApplyLabels() {
    const QString caption = spelltexts::DialogCaption(Language);
    setWindowTitle(caption.isEmpty() ? styleCaption() : caption);
    applyStyleLabels();
    platform::nameItemViewsByTheirLabels(this);
    layOut();
}

void TAbsSpellDialog::EnableSkip() {
    roles_.btnSkip->setEnabled(true);
    roles_.btnSkipAll->setEnabled(true);
}

void TAbsSpellDialog::DisableSkip() {
    roles_.btnSkip->setEnabled(false);
    roles_.btnSkipAll->setEnabled(false);
}

void TAbsSpellDialog::ClearSuggestions() {
    roles_.lstSuggest->clear();
}

// Without a dictionary nothing changes, not even the list. The inner scope gives the normal cursor
// back as soon as the list is filled.
void TAbsSpellDialog::Suggest() {
    if (!dictionary_)
        return;
    {
        const BusyCursor busy;
        events_.processPendingExceptInput();
        fillList(roles_.lstSuggest,
                 GetSuggestions(*dictionary_, roles_.edtWord->text(), SuggestionCount));
    }
    // With no suggestions the text in the box stays as it was.
    if (roles_.lstSuggest->count() > 0)
        SetReplacement(roles_.lstSuggest->item(0)->text());
    roles_.btnReplace->setFocus();
}

void TAbsSpellDialog::SetLanguage(TLanguages language) {
    Language = language;
    ApplyLabels();
}

// Only QPushButton children are touched, so a QToolButton keeps its picture. captionWidth counts
// the icon, so the layout can become narrower afterwards.
void TAbsSpellDialog::RemoveGlyphs() {
    for (QPushButton* button : findChildren<QPushButton*>()) {
        if (!button->icon().isNull())
            button->setIcon(QIcon());
    }
    layOut();
}

void TAbsSpellDialog::lstSuggestChange() {
    if (QListWidgetItem* item = roles_.lstSuggest->selectedItem())
        roles_.edtWord->setText(item->text());
}

// The text is copied first, so the box already holds the chosen word when Action becomes
// saReplace.
void TAbsSpellDialog::lstSuggestDblClick() {
    lstSuggestChange();
    btnReplaceClick();
}

// A press below the last item leaves the selection alone. The copy is called directly because
// pressing the row that is already current changes nothing in the list.
void TAbsSpellDialog::lstSuggestMouseDown(QPoint pos) {
    const int row = roles_.lstSuggest->rowAt(pos);
    if (row < 0)
        return;
    roles_.lstSuggest->setCurrentRow(row);
    lstSuggestChange();
}

// Runs on key release, when the box already holds the new text. Unlike Suggest it does not put the
// first entry into the box, which would overwrite what is being typed. A SuggestionCount of 0
// gives an empty list.
void TAbsSpellDialog::QuickSuggest(QKeyEvent* event) {
    const int key = virtualKeyOf(event->key(), event->modifiers());
    if (!refreshesQuickSuggestions(key, event->modifiers(), QApplication::mouseButtons()))
        return;
    const QString typed = roles_.edtWord->text();
    if (typed.isEmpty()) {
        ClearSuggestions();
        return;
    }
    if (dictionary_)
        fillList(roles_.lstSuggest, GetQuickSuggestions(*dictionary_, typed, SuggestionCount));
}

void TAbsSpellDialog::AccentClick(QChar accent) {
    roles_.edtWord->insert(QString(accent));
}

// Call it once: a second call with the same controls would connect them again and run each handler
// twice. Null buttons are skipped, but the list and the replacement box are required.
void TAbsSpellDialog::bindRoles(const SpellDialogRoles& roles, SuggestionClick click) {
    roles_ = roles;
    const auto bind = [this](QAbstractButton* button, void (TAbsSpellDialog::*handler)()) {
        if (button)
            connect(button, &QAbstractButton::clicked, this, handler);
    };
    bind(roles.btnReplace, &TAbsSpellDialog::btnReplaceClick);
    bind(roles.btnAdd, &TAbsSpellDialog::btnAddClick);
    bind(roles.btnSkip, &TAbsSpellDialog::btnSkipClick);
    bind(roles.btnSkipAll, &TAbsSpellDialog::btnSkipAllClick);
    bind(roles.btnReplaceAll, &TAbsSpellDialog::btnReplaceAllClick);
    bind(roles.btnClose, &TAbsSpellDialog::btnCloseClick);
    bind(roles.suggest, &TAbsSpellDialog::btnSuggestClick);
    TNewListBox* list = roles.lstSuggest;
    connect(list, &TNewListBox::OnChange, this, &TAbsSpellDialog::lstSuggestChange);
    connect(list, &TNewListBox::DblClick, this, &TAbsSpellDialog::lstSuggestDblClick);
    connect(list, &TNewListBox::MouseDown, this, &TAbsSpellDialog::lstSuggestMouseDown);
    // OnChange already covers a new selection in both modes; these two also copy the item when the
    // selection stays the same.
    if (click == SuggestionClick::Copies) {
        connect(list, &TNewListBox::Click, this, &TAbsSpellDialog::lstSuggestChange);
        connect(list, &TNewListBox::Enter, this, &TAbsSpellDialog::lstSuggestChange);
    }
    connect(roles.edtWord, &TEnterEdit::keyReleased, this, &TAbsSpellDialog::QuickSuggest);
}

void TAbsSpellDialog::addAccentButtons(const AccentLayout& layout) {
    // The order must match the left and size arrays of AccentLayout, which are read with the same
    // index.
    static const struct {
        const char* name;
        char16_t accent;
    } accents[] = {{"btnA", u'á'}, {"btnE", u'é'}, {"btnI", u'í'}, {"btnO", u'ó'},
                   {"btnU", u'ú'}, {"btnN", u'ñ'}, {"btnN2", u'Ñ'}};
    for (int i = 0; i < 7; ++i) {
        auto* button = new QToolButton(roles_.pnlIcons);
        button->setObjectName(QString::fromLatin1(accents[i].name));
        const QChar accent(accents[i].accent);
        button->setText(accent);
        // The caret and the selection stay in the replacement box.
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, this, [this, accent] { AccentClick(accent); });
        // Placed with the default Fit::Caption, so an accent too wide for its button enlarges the
        // whole dialog.
        place(button, QRect(QPoint(layout.left[i], 2), layout.size[i]));
    }
}

// The pointer leads into placed_ and is good only until place adds another entry.
TAbsSpellDialog::Placed* TAbsSpellDialog::placedOf(QWidget* widget) {
    for (Placed& p : placed_) {
        if (p.widget == widget)
            return &p;
    }
    return nullptr;
}

// Placing a widget again updates its one entry and keeps its full text. The widget itself does not
// move until the next layOut.
void TAbsSpellDialog::place(QWidget* widget, QRect design, Fit fit) {
    if (Placed* p = placedOf(widget)) {
        p->design = design;
        p->fit = fit;
        return;
    }
    placed_.push_back({widget, design, fit, QString()});
}

void TAbsSpellDialog::moveDesign(QWidget* widget, QRect design) {
    if (Placed* p = placedOf(widget))
        p->design = design;
}

// The width in pixels at which the caption is not clipped, with a little slack. Other kinds of
// widget give 0 and so ask for no extra width.
int TAbsSpellDialog::captionWidth(const QWidget* widget) const {
    const QFontMetrics fm(widget->font());
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return fm.horizontalAdvance(shownCaption(label->text())) + 2;
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        const int frame =
            button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        int width = fm.horizontalAdvance(shownCaption(button->text())) + 2 * (margin + frame);
        if (!button->icon().isNull())
            width += button->iconSize().width() + 4;
        return width;
    }
    if (const auto* button = qobject_cast<const QToolButton*>(widget))
        return fm.horizontalAdvance(button->text()) + 4;
    return 0;
}

// Takes the largest ratio of needed to designed size over all placed widgets, starting at 1.0 so
// the design never shrinks. A button designed 75 wide whose caption needs 90 gives 1.2, and the
// whole dialog is then drawn 1.2 times as large while the fonts stay the same.
double TAbsSpellDialog::scaleNeeded() const {
    double scale = 1.0;
    for (const Placed& p : placed_) {
        const QWidget* w = p.widget;
        if (!w || p.design.height() <= 0 || p.design.width() <= 0)
            continue;
        // Text rows: a label needs its font's height, other controls what their frame takes.
        const int height = qobject_cast<const QLabel*>(w) ? QFontMetrics(w->font()).height()
                           : qobject_cast<const QToolButton*>(w)
                               ? QFontMetrics(w->font()).height() + 2
                               : w->sizeHint().height();
        // QLabel derives from QFrame, so the second test brings labels back in; other frames, such
        // as panels, have no text row to fit.
        if (!qobject_cast<const QFrame*>(w) || qobject_cast<const QLabel*>(w))
            scale = std::max(scale, double(height) / p.design.height());
        const int width = captionWidth(w);
        if (p.fit == Fit::Caption)
            scale = std::max(scale, double(width) / p.design.width());
        else if (p.fit == Fit::GrowLeft)
            scale = std::max(scale, double(width) / (p.design.right() + 1 - 4));
    }
    return scale;
}

// The style must have set its client size before this runs, as a default QSize is -1 by -1.
void TAbsSpellDialog::layOut() {
    scale_ = scaleNeeded();
    const auto scaled = [this](int v) { return int(std::lround(v * scale_)); };
    const int clientWidth = scaled(designClient_.width());
    for (Placed& p : placed_) {
        QWidget* w = p.widget;
        if (!w)
            continue;
        QRect r(scaled(p.design.x()), scaled(p.design.y()), scaled(p.design.width()),
                scaled(p.design.height()));
        if (p.fit == Fit::GrowLeft) {
            // The right edge stays fixed. With x 60, width 40 and scale 1, right() is 99, so a
            // caption of 70 moves the left edge to 30.
            const int right = r.right();
            r.setLeft(std::max(scaled(4), std::min(r.left(), right + 1 - captionWidth(w))));
        } else if (p.fit == Fit::WordShown) {
            r.setRight(clientWidth - scaled(8));
        }
        w->setGeometry(r);
        if (p.fit == Fit::WordShown) {
            // The cast requires every WordShown widget to be a QLabel. Eliding starts from
            // fullText, not from the text shown, so letters cut earlier return when there is room.
            auto* label = static_cast<QLabel*>(w);
            label->setText(
                QFontMetrics(label->font()).elidedText(p.fullText, Qt::ElideRight, r.width()));
        }
    }
    setFixedSize(clientWidth, scaled(designClient_.height()));
}

// Keeps the whole text so that layOut can elide it anew at another width. A label that was not
// placed is left unchanged.
void TAbsSpellDialog::showInLabel(QLabel* label, const QString& text) {
    if (Placed* p = placedOf(label)) {
        p->fullText = text;
        label->setText(
            QFontMetrics(label->font()).elidedText(text, Qt::ElideRight, label->width()));
    }
}

// Test for a value first: an optional that holds false still counts as true in a condition.
std::optional<bool> TAbsSpellDialog::replacementKnown() const {
    if (!dictionary_)
        return std::nullopt;
    return dictionary_->Lookup(DisplayToOem(roles_.edtWord->text()));
}

// Gives false for null as well, so focus that goes to no widget counts as not going to a button.
bool TAbsSpellDialog::focusWentToButton(const QWidget* next) {
    return qobject_cast<const QAbstractButton*>(next) != nullptr;
}

// Clicking the close button first sets Action to saClose through its handler, so the answer is in
// place before QDialog hides the window.
void TAbsSpellDialog::reject() {
    roles_.btnClose->click();
    QDialog::reject();
}

} // namespace spell::ui
