/*
 * Gives marked QLabels an accessible interface with text support and sends a text event for each
 * change. announceTextChanges marks a label with a dynamic property and registers a factory, which
 * Qt asks for an interface and which answers for marked labels alone. setAnnouncedText then
 * changes the label and reports the old and new text, so a label should be marked first.
 */
#include "platform/announcedlabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace platform {

namespace {

constexpr char AnnouncedProperty[] = "quelmAnnounced";

class AnnouncedLabel : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AnnouncedLabel(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && label()->accessibleName().isEmpty())
            return label()->text();
        return QAccessibleWidget::text(t);
    }

    // The label has no caret and no selection, so these overrides report empty values and ignore
    // requests to change them.
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        return label()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(label()->text().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    QLabel* label() const { return static_cast<QLabel*>(widget()); }
};

QAccessibleInterface* announcedInterface(const QString&, QObject* object) {
    auto* label = qobject_cast<QLabel*>(object);
    // Null passes the object on to the other factories and to Qt's own interfaces.
    if (!label || !label->property(AnnouncedProperty).toBool())
        return nullptr;
    return new AnnouncedLabel(label);
}

} // namespace

void announceTextChanges(QLabel* label) {
    static const bool installed = (QAccessible::installFactory(announcedInterface), true);
    Q_UNUSED(installed);
    // Marked before the query below, which may run the factory at once.
    label->setProperty(AnnouncedProperty, true);
    // Qt makes an interface for a label at its first text or show; that one gives way to ours.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(label);
    if (made && !dynamic_cast<AnnouncedLabel*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void setAnnouncedText(QLabel* label, const QString& text) {
    const QString old = label->text();
    if (old == text)
        return;
    // Qt sends the new name itself, as the label has no accessible name of its own.
    label->setText(text);
    QAccessibleTextUpdateEvent changed(label, 0, old, text);
    QAccessible::updateAccessibility(&changed);
}

} // namespace platform
