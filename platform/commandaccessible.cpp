/*
 * Replaces Qt's accessible interfaces for marked buttons and menu actions with ones that post the
 * press to the event loop instead of running it. The two public functions set a dynamic property
 * and register one factory, which builds a LaterButton or a LaterItem for a marked object and
 * leaves others to Qt. Mark an object before its interface is first asked for: Qt keeps the
 * interface it has made, and nothing here drops it.
 */
#include "platform/commandaccessible.h"

#include "platform/accessiblenames.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QMenu>
#include <QPointer>

namespace platform {

namespace {

constexpr char LaterProperty[] = "quelmAccessedLater";

class LaterButton : public QAccessibleWidget {
public:
    explicit LaterButton(QAbstractButton* button) : QAccessibleWidget(button, QAccessible::Button) {
        addControllingSignal(QStringLiteral("clicked(bool)"));
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // The base class fills in the general widget state; whether the button is held down has to
        // be added here.
        s.pressed = button()->isDown();
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        // The queued call lets doAction return first. click() checks again that the button is
        // enabled when it runs, and Qt drops the call if the button is destroyed before then.
        if (name == pressAction() && button()->isEnabled())
            QMetaObject::invokeMethod(button(), &QAbstractButton::click, Qt::QueuedConnection);
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

// A menu item as Qt's own shows it, but triggered after the call.
class LaterItem : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit LaterItem(QAction* action) : action_(action) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    // action_ is tested first because menu() dereferences it. The item stops being valid when its
    // action is destroyed or belongs to no menu; text(), state() and role() rely on a live action.
    bool isValid() const override { return action_ && menu(); }
    QObject* object() const override { return action_; }
    QWindow* window() const override {
        return menu() && menu()->windowHandle() ? menu()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return menu() ? QAccessible::queryAccessibleInterface(menu()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return withoutMnemonic(action_->text());
        case QAccessible::Accelerator:
            return action_->shortcut().toString(QKeySequence::NativeText);
        case QAccessible::Description:
            return action_->statusTip();
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!menu())
            return {};
        // actionGeometry is relative to the menu, so the corner is moved to screen coordinates and
        // the size kept: with the menu at (100, 200), an item at (0, 22) is reported at (100,
        // 222).
        const QRect r = menu()->actionGeometry(action_);
        return QRect(menu()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override {
        return action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.disabled = !action_->isEnabled();
        s.invisible = !action_->isVisible();
        s.focusable = action_->isEnabled();
        s.checkable = action_->isCheckable();
        s.checked = action_->isChecked();
        // Focus here means the highlighted item of the menu, not the keyboard focus of a widget.
        s.focused = menu() && menu()->activeAction() == action_;
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction() && action_->isEnabled())
            QMetaObject::invokeMethod(action_, &QAction::trigger, Qt::QueuedConnection);
    }
    QStringList keyBindingsForAction(const QString&) const override {
        return {text(QAccessible::Accelerator)};
    }

private:
    // An action may also sit in a toolbar or other widget; those are skipped and the first menu
    // found counts as the parent. Null when the action is in no menu.
    QMenu* menu() const {
        for (QObject* o : action_->associatedObjects())
            if (auto* m = qobject_cast<QMenu*>(o))
                return m;
        return nullptr;
    }
    // A screen reader may hold the interface longer than the action lives; the pointer then turns
    // null instead of dangling.
    QPointer<QAction> action_;
};

// The property alone decides, not the class name. A marked object that is neither a button nor an
// action gets null, and so Qt's own interface.
QAccessibleInterface* laterInterface(const QString& className, QObject* object) {
    if (!object || !object->property(LaterProperty).toBool())
        return nullptr;
    if (auto* button = qobject_cast<QAbstractButton*>(object))
        return new LaterButton(button);
    if (auto* action = qobject_cast<QAction*>(object))
        return new LaterItem(action);
    Q_UNUSED(className);
    return nullptr;
}

void installOnce() {
    // The static's initialiser runs once, so marking many objects still registers a single
    // factory.
    static const bool installed = (QAccessible::installFactory(laterInterface), true);
    Q_UNUSED(installed);
}

} // namespace

void pressLaterWhenAccessed(QAbstractButton* button) {
    installOnce();
    button->setProperty(LaterProperty, true);
}

void triggerLaterWhenAccessed(QAction* item) {
    installOnce();
    item->setProperty(LaterProperty, true);
}

} // namespace platform
