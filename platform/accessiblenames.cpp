/*
 * Names item views for accessibility after their buddy labels, with mnemonic ampersands removed.
 */
#include "platform/accessiblenames.h"

#include <QAbstractItemView>
#include <QLabel>

namespace platform {

QString withoutMnemonic(const QString& caption) {
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // The character after an ampersand is copied unexamined, so "A&&B" gives "A&B"; a trailing
        // ampersand stays.
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        text += caption[i];
    }
    return text;
}

// Captions are copied once, so later label changes need another call.
void nameItemViewsByTheirLabels(QWidget* window) {
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (auto* view = qobject_cast<QAbstractItemView*>(label->buddy()))
            view->setAccessibleName(withoutMnemonic(label->text()));
    }
}

} // namespace platform
