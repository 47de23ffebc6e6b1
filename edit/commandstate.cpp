#include "edit/commandstate.h"

#include "platform/announcedlabel.h"
#include "platform/core/clipboard.h"
#include "platform/core/system.h"
#include "platform/memoedit.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

namespace edit {

namespace {

// Called for seven buttons at each mouse move, so it touches only those whose state changes.
void enable(QWidget* w, bool on) {
    if (w->isEnabled() != on)
        w->setEnabled(on);
}

// The key event's Shift state as the rules read it: Shift, Ctrl, Alt and the mouse buttons.
bool noShiftState(const QKeyEvent& event) {
    // Other modifiers, such as the keypad flag, are masked out and don't count as held.
    const Qt::KeyboardModifiers held =
        event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    return held == Qt::NoModifier && QGuiApplication::mouseButtons() == Qt::NoButton;
}

} // namespace

CommandState::CommandState(const CommandControls& controls, const platform::Clipboard& clipboard,
                           platform::System& system)
    : clipboard_(clipboard), system_(system), c_(controls), MainMemo(controls.MainMemo) {
    // The filters serve two ends: the panels are watched for mouse moves, the memo for shortcuts
    // about to fire.
    c_.pnlSpeedBar->installEventFilter(this);
    c_.pnlStatusBar->installEventFilter(this);
    MainMemo->installEventFilter(this);
    connect(MainMemo, &QPlainTextEdit::textChanged, this, &CommandState::MemoChange);
    connect(MainMemo, &platform::MemoEdit::mouseMoved, this, &CommandState::UpdateSpeedButtons);
    connect(MainMemo, &platform::MemoEdit::keyDown, this,
            [this](QKeyEvent* event) { MainMemoKeyDown(*event); });
    connect(MainMemo, &platform::MemoEdit::keyUp, this,
            [this](QKeyEvent* event) { MainMemoKeyUp(*event); });
}

bool CommandState::eventFilter(QObject* watched, QEvent* event) {
    if (watched == MainMemo) {
        // Qt sends this event to the focused widget before it looks for a matching shortcut, which
        // leaves time to set the action's state.
        if (event->type() == QEvent::ShortcutOverride)
            applyShortcutRule(*static_cast<QKeyEvent*>(event));
    } else if (event->type() == QEvent::MouseMove) {
        UpdateSpeedButtons();
    }
    // The base class returns false, so the event still goes on to its widget.
    return QObject::eventFilter(watched, event);
}

bool CommandState::holds(Rule rule) const {
    switch (rule) {
    case Rule::Text:
        return MainMemo->textLength() > 0;
    case Rule::Selection:
        return MainMemo->selection().length() > 0;
    case Rule::Undo:
        return MainMemo->canUndo();
    case Rule::Clipboard:
        return clipboard_.hasText();
    }
    // Reached only by a value outside the four rules; it then counts as not fulfilled.
    return false;
}

// The shortcut goes to its action after this; an action the rule disables ignores it.
void CommandState::applyShortcutRule(const QKeyEvent& key) const {
    // The keypad flag is dropped because shortcuts are stored without it; otherwise Del on the
    // keypad would not equal a plain Del.
    const QKeySequence pressed(
        QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key())));
    const std::pair<QAction*, Rule> keyed[] = {
        {c_.mnuPrint, Rule::Text},         {c_.mnuPrintQuick, Rule::Text},
        {c_.mnuPrintSelected, Rule::Text}, {c_.mnuUndo, Rule::Undo},
        {c_.mnuCut, Rule::Selection},      {c_.mnuCopy, Rule::Selection},
        {c_.mnuPaste, Rule::Clipboard},    {c_.mnuDelete, Rule::Selection},
        {c_.mnuFind, Rule::Text},          {c_.mnuReplace, Rule::Text},
        {c_.mnuSpellCheck, Rule::Text},
    };
    // If mnuCopy has Ctrl+C and nothing is selected, the press disables mnuCopy here and so does
    // nothing. Items without a shortcut are passed over, and all items that share the pressed one
    // are updated.
    for (const auto& [item, rule] : keyed)
        if (!item->shortcut().isEmpty() && item->shortcut() == pressed)
            item->setEnabled(holds(rule));
}

void CommandState::UpdateSpeedButtons() {
    const bool text = holds(Rule::Text);
    enable(c_.SpeedButtonFind, text);
    enable(c_.SpeedButtonCut, holds(Rule::Selection));
    enable(c_.SpeedButtonUndo, holds(Rule::Undo));
    // Copy needs a selection just as Cut does, so it takes over the state set above; the Cut line
    // must stay ahead of it.
    enable(c_.SpeedButtonCopy, c_.SpeedButtonCut->isEnabled());
    enable(c_.SpeedButtonPaste, holds(Rule::Clipboard));
    enable(c_.SpeedButtonPrint, text);
    enable(c_.SpeedButtonSpell, text);
}

void CommandState::showCharCount() {
    platform::setAnnouncedText(c_.pnlChars,
                               QString::number(MainMemo->textLength()) + QLatin1Char(' '));
}

void CommandState::MemoChange() {
    showCharCount();
    UpdateSpeedButtons();
    // Text changed while the memo is hidden updates the count and the buttons but asks for neither
    // activation nor focus.
    if (!MainMemo->isVisible())
        return;
    QWidget* active = QApplication::activeWindow();
    // With no active window in this program active is null, and a text change then doesn't pull
    // the window forward from behind another program.
    const bool otherWindowActive = active && active != MainMemo->window();
    // keyboardKeeper_ may be unset, which the first half of its test covers; when set and
    // answering true, it lets the other window stay active.
    if (otherWindowActive && !activationRequested_ && !(keyboardKeeper_ && keyboardKeeper_())) {
        MainMemo->window()->activateWindow();
        // The window manager answers through the event loop; until it has run, asking again (a
        // round trip to the display server for each change of a Replace All) changes nothing.
        activationRequested_ = true;
        // With this as context, Qt drops the call if the object is destroyed first.
        QTimer::singleShot(0, this, [this] { activationRequested_ = false; });
    }
    // Without activation this only names MainMemo as the focus for when its window is active.
    MainMemo->setFocus();
}

void CommandState::MainMemoKeyDown(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Insert && noShiftState(event))
        system_.beep();
}

void CommandState::MainMemoKeyUp(const QKeyEvent& event) {
    // Held down, the key repeats presses but is released once.
    if (event.key() == Qt::Key_Tab && noShiftState(event) && !event.isAutoRepeat()) {
        const int start = MainMemo->selection().start;
        MainMemo->setSelection(start, start);
        MainMemo->replaceSelection(QStringLiteral("     "), platform::Undoable::Yes);
    }
    UpdateSpeedButtons();
}

void CommandState::mnuFileClick() {
    const bool text = holds(Rule::Text);
    c_.mnuPrint->setEnabled(text);
    c_.mnuPrintQuick->setEnabled(text);
    c_.mnuPrintSelected->setEnabled(text);
}

void CommandState::mnuEditClick() {
    // Cut is set before Copy and Delete, which read its new state back instead of asking for the
    // selection again.
    c_.mnuCut->setEnabled(holds(Rule::Selection));
    c_.mnuUndo->setEnabled(holds(Rule::Undo));
    c_.mnuCopy->setEnabled(c_.mnuCut->isEnabled());
    c_.mnuPaste->setEnabled(holds(Rule::Clipboard));
    c_.mnuClearClipboard->setEnabled(holds(Rule::Clipboard));
    c_.mnuDelete->setEnabled(c_.mnuCut->isEnabled());
    UpdateSpeedButtons();
}

void CommandState::mnuToolsClick() {
    const bool text = holds(Rule::Text);
    c_.mnuFind->setEnabled(text);
    c_.mnuReplace->setEnabled(text);
    c_.mnuSpellCheck->setEnabled(text);
}

void CommandState::PopupMenu1Popup() {
    // The same rules as in mnuEditClick, for the popup menu's own actions; a change to a rule's
    // use in one belongs in the other as well.
    c_.popCut->setEnabled(holds(Rule::Selection));
    c_.popUndo->setEnabled(holds(Rule::Undo));
    c_.popCopy->setEnabled(c_.popCut->isEnabled());
    c_.popPaste->setEnabled(holds(Rule::Clipboard));
    c_.ClearClipboard1->setEnabled(holds(Rule::Clipboard));
    c_.popDelete->setEnabled(c_.popCut->isEnabled());
    UpdateSpeedButtons();
}

} // namespace edit
