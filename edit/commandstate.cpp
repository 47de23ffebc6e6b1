#include "edit/commandstate.h"

#include "platform/core/clipboard.h"
#include "platform/core/system.h"
#include "platform/memoedit.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

namespace edit {

namespace {

template <typename T> T* named(QWidget& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("The window has no control named %s", name);
    return found;
}

void enable(QWidget* w, bool on) {
    if (w->isEnabled() != on)
        w->setEnabled(on);
}

// The key event's Shift state as the rules read it: Shift, Ctrl, Alt and the mouse buttons.
bool noShiftState(const QKeyEvent& event) {
    const Qt::KeyboardModifiers held =
        event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    return held == Qt::NoModifier && QGuiApplication::mouseButtons() == Qt::NoButton;
}

} // namespace

CommandState::CommandState(QWidget& window, const platform::Clipboard& clipboard,
                           platform::System& system)
    : clipboard_(clipboard), system_(system),
      MainMemo(named<platform::MemoEdit>(window, "MainMemo")),
      pnlChars(named<QLabel>(window, "pnlChars")),
      SpeedButtonFind(named<QWidget>(window, "SpeedButtonFind")),
      SpeedButtonCut(named<QWidget>(window, "SpeedButtonCut")),
      SpeedButtonUndo(named<QWidget>(window, "SpeedButtonUndo")),
      SpeedButtonCopy(named<QWidget>(window, "SpeedButtonCopy")),
      SpeedButtonPaste(named<QWidget>(window, "SpeedButtonPaste")),
      SpeedButtonPrint(named<QWidget>(window, "SpeedButtonPrint")),
      SpeedButtonSpell(named<QWidget>(window, "SpeedButtonSpell")),
      mnuPrint(named<QAction>(window, "mnuPrint")),
      mnuPrintQuick(named<QAction>(window, "mnuPrintQuick")),
      mnuPrintSelected(named<QAction>(window, "mnuPrintSelected")),
      mnuUndo(named<QAction>(window, "mnuUndo")), mnuCut(named<QAction>(window, "mnuCut")),
      mnuCopy(named<QAction>(window, "mnuCopy")), mnuPaste(named<QAction>(window, "mnuPaste")),
      mnuDelete(named<QAction>(window, "mnuDelete")),
      mnuClearClipboard(named<QAction>(window, "mnuClearClipboard")),
      mnuFind(named<QAction>(window, "mnuFind")), mnuReplace(named<QAction>(window, "mnuReplace")),
      mnuSpellCheck(named<QAction>(window, "mnuSpellCheck")),
      popUndo(named<QAction>(window, "popUndo")), popCut(named<QAction>(window, "popCut")),
      popCopy(named<QAction>(window, "popCopy")), popPaste(named<QAction>(window, "popPaste")),
      popDelete(named<QAction>(window, "popDelete")),
      ClearClipboard1(named<QAction>(window, "ClearClipboard1")) {
    named<QWidget>(window, "pnlSpeedBar")->installEventFilter(this);
    named<QWidget>(window, "pnlStatusBar")->installEventFilter(this);
}

bool CommandState::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove)
        UpdateSpeedButtons();
    return QObject::eventFilter(watched, event);
}

bool CommandState::hasText() const {
    return MainMemo->textLength() > 0;
}

bool CommandState::hasSelection() const {
    return MainMemo->selection().length() > 0;
}

void CommandState::UpdateSpeedButtons() {
    const bool text = hasText();
    enable(SpeedButtonFind, text);
    enable(SpeedButtonCut, hasSelection());
    enable(SpeedButtonUndo, MainMemo->canUndo());
    enable(SpeedButtonCopy, SpeedButtonCut->isEnabled());
    enable(SpeedButtonPaste, clipboard_.hasText());
    enable(SpeedButtonPrint, text);
    enable(SpeedButtonSpell, text);
}

void CommandState::showCharCount() {
    pnlChars->setText(QString::number(MainMemo->textLength()) + QLatin1Char(' '));
}

void CommandState::MemoChange() {
    showCharCount();
    UpdateSpeedButtons();
    if (!MainMemo->isVisible())
        return;
    QWidget* active = QApplication::activeWindow();
    const bool otherWindowActive = active && active != MainMemo->window();
    if (otherWindowActive && !activationRequested_ && !(keyboardKeeper_ && keyboardKeeper_())) {
        MainMemo->window()->activateWindow();
        // The window manager answers through the event loop; until it has run, asking again (a
        // round trip to the display server for each change of a Replace All) changes nothing.
        activationRequested_ = true;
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
        MainMemo->replaceSelection(QStringLiteral("     "), true);
    }
    UpdateSpeedButtons();
}

void CommandState::mnuFileClick() {
    const bool text = hasText();
    mnuPrint->setEnabled(text);
    mnuPrintQuick->setEnabled(text);
    mnuPrintSelected->setEnabled(text);
}

void CommandState::mnuEditClick() {
    mnuCut->setEnabled(hasSelection());
    mnuUndo->setEnabled(MainMemo->canUndo());
    mnuCopy->setEnabled(mnuCut->isEnabled());
    mnuPaste->setEnabled(clipboard_.hasText());
    mnuClearClipboard->setEnabled(clipboard_.hasText());
    mnuDelete->setEnabled(mnuCut->isEnabled());
    UpdateSpeedButtons();
}

void CommandState::mnuToolsClick() {
    const bool text = hasText();
    mnuFind->setEnabled(text);
    mnuReplace->setEnabled(text);
    mnuSpellCheck->setEnabled(text);
}

void CommandState::PopupMenu1Popup() {
    popCut->setEnabled(hasSelection());
    popUndo->setEnabled(MainMemo->canUndo());
    popCopy->setEnabled(popCut->isEnabled());
    popPaste->setEnabled(clipboard_.hasText());
    ClearClipboard1->setEnabled(clipboard_.hasText());
    popDelete->setEnabled(popCut->isEnabled());
    UpdateSpeedButtons();
}

} // namespace edit
