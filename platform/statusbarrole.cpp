#include "platform/statusbarrole.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace platform {

namespace {

constexpr char StatusBarProperty[] = "quelmStatusBar";

QAccessibleInterface* statusBarInterface(const QString&, QObject* object) {
    if (!object || !object->isWidgetType() || !object->property(StatusBarProperty).toBool())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StatusBar);
}

} // namespace

void readAsStatusBar(QWidget* area) {
    static const bool installed = (QAccessible::installFactory(statusBarInterface), true);
    Q_UNUSED(installed);
    area->setProperty(StatusBarProperty, true);
    // An interface Qt made before (with the bridge on, at the frame's creation) gives way to ours.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(area);
    if (made && made->role() != QAccessible::StatusBar)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace platform
