#include "spell/ui/dragpanel.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

namespace spell::ui {

TDragPanel::TDragPanel(QWidget* parent) : QFrame(parent) {
    setCursor(Qt::SizeAllCursor);
}

void TDragPanel::moveOnScreen(QWidget* window, QPoint topLeft) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        window->move(topLeft);
        return;
    }
    const QRect area = screen->availableGeometry();
    const QSize size = window->frameGeometry().size();
    const int x = std::max(area.left(), std::min(topLeft.x(), area.right() + 1 - size.width()));
    const int y = std::max(area.top(), std::min(topLeft.y(), area.bottom() + 1 - size.height()));
    window->move(x, y);
}

void TDragPanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QFrame::mousePressEvent(event);
        return;
    }
    // The window system moves the window where it can (X11 and Wayland, which lets no client
    // place its windows); only where it cannot is the window moved here, pointer move by move.
    if (QWindow* handle = window()->windowHandle(); handle && handle->startSystemMove()) {
        event->accept();
        return;
    }
    grab_ = event->globalPosition().toPoint() - window()->frameGeometry().topLeft();
    event->accept();
}

void TDragPanel::mouseMoveEvent(QMouseEvent* event) {
    if (!grab_) {
        QFrame::mouseMoveEvent(event);
        return;
    }
    moveOnScreen(window(), event->globalPosition().toPoint() - *grab_);
    event->accept();
}

void TDragPanel::mouseReleaseEvent(QMouseEvent* event) {
    if (!grab_) {
        QFrame::mouseReleaseEvent(event);
        return;
    }
    grab_.reset();
    event->accept();
}

} // namespace spell::ui
