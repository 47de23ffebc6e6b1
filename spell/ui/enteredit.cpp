#include "spell/ui/enteredit.h"

#include <QApplication>
#include <QKeyEvent>

namespace spell::ui {

TEnterEdit::TEnterEdit(QWidget* parent) : QLineEdit(parent) {}

void TEnterEdit::keyPressEvent(QKeyEvent* event) {
    pressed_.insert(event->key());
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
    if (pressed_.remove(event->key()))
        emit keyReleased(event);
}

void TEnterEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Their releases go elsewhere.
    pressed_.clear();
    // Leaving the window (another window activated, the dialog hidden) is no exit.
    QWidget* next = QApplication::focusWidget();
    if (next && next != this && next->window() == window())
        emit exited(next);
}

} // namespace spell::ui
