#include "app/mnemonickeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QShortcutEvent>

namespace app {

namespace {

bool pressButton(QObject* watched, const QShortcutEvent& event) {
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (!button || event.isAmbiguous())
        return false;
    // A button gets shortcut events for its own key only; click() does nothing when disabled.
    // A check box takes the focus as well, as it does under Qt's own handling.
    if (button->isEnabled() && button->isCheckable() && (button->focusPolicy() & Qt::ClickFocus))
        button->setFocus(Qt::ShortcutFocusReason);
    button->click();
    return true;
}

// Alt alone or with Shift; AltGr arrives as its own level shift on X and as Ctrl+Alt on Windows,
// and keeps typing.
bool isAltLetter(const QKeyEvent& event) {
    const Qt::KeyboardModifiers mods =
        event.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier);
    return mods == Qt::AltModifier && !event.text().isEmpty() && event.text().at(0).isPrint();
}

bool isTextInput(const QObject* watched) {
    return watched->inherits("QLineEdit") || watched->inherits("QPlainTextEdit") ||
           watched->inherits("QTextEdit");
}

} // namespace

bool MnemonicKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Shortcut)
        return pressButton(watched, *static_cast<QShortcutEvent*>(event));
    if (event->type() == QEvent::KeyPress && isTextInput(watched) &&
        isAltLetter(*static_cast<QKeyEvent*>(event))) {
        QApplication::beep();
        return true;
    }
    return false;
}

} // namespace app
