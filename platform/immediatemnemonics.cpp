#include "platform/immediatemnemonics.h"

#include <QAbstractButton>
#include <QShortcutEvent>

namespace platform {

bool ImmediateMnemonics::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Shortcut)
        return false;
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (!button || static_cast<QShortcutEvent*>(event)->isAmbiguous())
        return false;
    // A button gets shortcut events for its own key only; click() does nothing when disabled.
    // A check box takes the focus as well, as it does under Qt's own handling.
    if (button->isEnabled() && button->isCheckable() && (button->focusPolicy() & Qt::ClickFocus))
        button->setFocus(Qt::ShortcutFocusReason);
    button->click();
    return true;
}

} // namespace platform
