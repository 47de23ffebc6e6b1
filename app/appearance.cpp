/*
 * Sets the look of the text area, through free functions that put given values on a widget and
 * through Appearance, whose methods carry out the look commands. The word wrap, toolbar and status
 * bar commands read the wanted state from their check items and pass it to the memo or the panels.
 * Changing the margin can raise the very selection signal that Appearance listens to, so
 * SetTextIndent raises a flag that makes the listener stand back.
 */
#include "app/appearance.h"

#include "app/quelmsettings.h"
#include "app/windowlayout.h"
#include "platform/core/prompts.h"
#include "platform/dialogs.h"
#include "platform/memoedit.h"

#include <QAction>
#include <QApplication>
#include <QLabel>

namespace app {

bool IsSmallScreen(QSize screen) {
    // Both sides must be small: 640 by 480 counts, 800 by 480 does not.
    return screen.width() < 750 && screen.height() < 550;
}

void applyWordWrapSetting(platform::MemoEdit& memo, bool wrap) {
    memo.setTextIndent(wrap ? 0 : NoWrapIndent);
    memo.setWordWrap(wrap);
    memo.setHorizontalScrollBarPolicy(wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    memo.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void setTextFont(platform::MemoEdit& memo, QFont font, int styleCode, const QString& name,
                 int pointSize, QColor color) {
    applyFontStyleCode(font, styleCode);
    font.setFamily(name);
    // A hand-edited size outside what a font dialog offers would only stall the layout.
    font.setPointSize(qBound(1, pointSize, 1638));
    memo.setFont(font);
    QPalette p = memo.palette();
    p.setColor(QPalette::Text, color);
    memo.setPalette(p);
}

void setTextBackground(QWidget& control, QColor color) {
    // The palette is a copy of the current one, so the text colour set earlier survives a change
    // of background.
    QPalette p = control.palette();
    p.setColor(QPalette::Base, color);
    control.setPalette(p);
}

QColor textBackground(const QWidget& control) {
    return control.palette().color(QPalette::Base);
}

QColor textColor(const QWidget& control) {
    return control.palette().color(QPalette::Text);
}

LongTextChange::LongTextChange(platform::MemoEdit& memo) : memo_(memo) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    memo_.hide();
}

LongTextChange::~LongTextChange() {
    // Shown first, so that the focus goes to a visible widget. Override cursors stack in Qt, so
    // the one pushed by the constructor needs exactly one restore.
    memo_.show();
    QApplication::restoreOverrideCursor();
    memo_.setFocus();
}

Appearance::Appearance(const AppearanceItems& items, WindowLayout& layout,
                       platform::Prompts& prompts, platform::Dialogs& dialogs)
    : layout_(layout), memo_(*layout.MainMemo), prompts_(prompts), dialogs_(dialogs),
      mnuWordWrap(items.mnuWordWrap), mnuToolbar(items.mnuToolbar),
      mnuStatusbar(items.mnuStatusbar) {
    // The connection ends with the memo, not with this object, which is no QObject; this object
    // must therefore live as long as the memo can send the signal.
    QObject::connect(&memo_, &QPlainTextEdit::selectionChanged, &memo_,
                     [this] { MainMemoSelectionChange(); });
}

void Appearance::SetTextIndent(Caller caller, int points) {
    // Moving the caret below would run the selection change, which calls back here.
    settingIndent_ = true;
    // Read before hiding, because a hidden widget loses the focus.
    const bool hadFocus = memo_.hasFocus();
    memo_.hide();
    memo_.setTextIndent(points);
    memo_.emptyUndoBuffer();
    memo_.setSelection(0, 0);
    // For Word Wrap the memo stays hidden, and the destructor of LongTextChange shows and focuses
    // it at the end of the command.
    if (caller != Caller::WordWrap) {
        memo_.show();
        if (hadFocus)
            memo_.setFocus();
    }
    settingIndent_ = false;
}

void Appearance::MainMemoSelectionChange() {
    // Leaves early during its own relayout, with word wrap on, or when the margin is in place.
    // Past this point the repair costs the undo steps and the caret position.
    if (settingIndent_ || mnuWordWrap->isChecked() || memo_.textIndent() == NoWrapIndent)
        return;
    SetTextIndent(Caller::MainMemo, NoWrapIndent);
}

void Appearance::mnuWordWrapClick() {
    const bool wrap = mnuWordWrap->isChecked();
    // Kept by hand: the flag is the document's dirty flag and must outlive the relayout.
    const bool modified = memo_.isModified();
    LongTextChange change(memo_);
    memo_.setWordWrap(wrap);
    SetTextIndent(Caller::WordWrap, wrap ? 0 : NoWrapIndent);
    memo_.setModified(modified);
}

void Appearance::applyFont(const platform::FontChoice& choice) {
    LongTextChange change(memo_);
    memo_.setFont(choice.font);
    QPalette p = memo_.palette();
    p.setColor(QPalette::Text, choice.color);
    memo_.setPalette(p);
}

void Appearance::mnuFontClick() {
    const platform::FontChoice current{memo_.font(), textColor(memo_)};
    // The callback applies a font while the dialog is still running, and a returned choice is
    // applied once more. If none is returned, whatever the callback applied stays.
    if (const auto chosen = dialogs_.chooseFont(
            current, [this](const platform::FontChoice& applied) { applyFont(applied); }))
        applyFont(*chosen);
    memo_.setFocus();
}

void Appearance::mnuBackcolorClick() {
    if (const auto chosen = dialogs_.chooseColor(textBackground(memo_))) {
        setTextBackground(memo_, *chosen);
        // SwitchMemo is what shows while MainMemo is hidden, so the two must keep the same colour.
        setTextBackground(*layout_.SwitchMemo, *chosen);
    }
}

void Appearance::mnuColorHintsClick() {
    prompts_.message(platform::MessageKind::Information, ColorHintsMessage, platform::Buttons::Ok);
}

void Appearance::mnuToolbarClick() {
    const bool on = mnuToolbar->isChecked();
    layout_.pnlSpeedBar->setVisible(on);
    layout_.pnlChars->setVisible(on);
    // Placed after the visibility has changed, so that the layout works from the new state.
    layout_.placeRightAlignedPanels();
}

void Appearance::mnuStatusbarClick() {
    layout_.pnlStatusBar->setVisible(mnuStatusbar->isChecked());
    layout_.placeRightAlignedPanels();
}

} // namespace app
