#include "edit/statusline.h"

#include "platform/announcedlabel.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusTipEvent>

namespace edit {

namespace {

bool isMenu(const QWidget* w) {
    return qobject_cast<const QMenu*>(w) || qobject_cast<const QMenuBar*>(w);
}

bool hasHint(const QWidget* w) {
    return !w->toolTip().isEmpty() || !w->statusTip().isEmpty();
}

} // namespace

StatusLine::StatusLine(QWidget& window) : QObject(&window), window_(window) {
    lblStatusBar = window.findChild<QLabel*>(QStringLiteral("lblStatusBar"));
    if (!lblStatusBar)
        qFatal("The window has no status line lblStatusBar");
    window.installEventFilter(this);
    const QList<QWidget*> controls = window.findChildren<QWidget*>();
    for (QWidget* w : controls) {
        // Menus report their items by status-tip events that travel up to the window.
        if (!isMenu(w) && !isMenu(w->parentWidget()) && !w->isWindow())
            w->installEventFilter(this);
    }
}

void StatusLine::ShowStatusHint(const QString& hint) {
    if (hint == hint_)
        return;
    hint_ = hint;
    platform::setAnnouncedText(lblStatusBar, QStringLiteral("  ") + hint);
}

QString StatusLine::hintOf(const QWidget* control) const {
    for (const QWidget* w = control; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (hasHint(w))
            return w->statusTip();
    }
    return QString();
}

bool StatusLine::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::StatusTip:
        if (watched != &window_)
            return true; // a control's own tip on enter and leave; the hint is ours to work out
        ShowStatusHint(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    case QEvent::Enter:
    case QEvent::Leave:
        // While a menu is open its highlighted item owns the line; the pointer leaving the
        // control under it as the menu takes the mouse must not blank the item's hint.
        if (QApplication::activePopupWidget())
            break;
        if (event->type() == QEvent::Enter)
            ShowStatusHint(hintOf(static_cast<QWidget*>(watched)));
        else if (watched != &window_)
            ShowStatusHint(hintOf(static_cast<QWidget*>(watched)->parentWidget()));
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace edit
