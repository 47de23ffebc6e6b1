#include "spell/ui/enteredit.h"

#include <QKeyEvent>

TEnterEdit::TEnterEdit(QWidget* parent) : QLineEdit(parent) {}

void TEnterEdit::keyPressEvent(QKeyEvent* event) {
    pressedKeys_.insert(event->key());
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Swallowed, so the dialog's default button never sees it.
        focusNextChild();
        event->accept();
        return;
    case Qt::Key_Up:
        if (ctrl) {
            setText(text().toUpper());
            event->accept();
            return;
        }
        break;
    case Qt::Key_Down:
        if (ctrl) {
            // The first letter only; the others stay as typed.
            QString t = text();
            if (!t.isEmpty())
                t.replace(0, 1, t.left(1).toUpper());
            setText(t);
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    QLineEdit::keyPressEvent(event);
}

void TEnterEdit::keyReleaseEvent(QKeyEvent* event) {
    QLineEdit::keyReleaseEvent(event);
    if (pressedKeys_.remove(event->key()))
        emit keyReleased(event);
}

void TEnterEdit::focusOutEvent(QFocusEvent* event) {
    pressedKeys_.clear();
    QLineEdit::focusOutEvent(event);
}
