#include "platform/colordialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>

namespace platform {

BasicColorDialog::BasicColorDialog(const QColor& initial, QWidget* parent)
    : QColorDialog(initial, parent) {
    setOption(DontUseNativeDialog);
    setOption(ShowAlphaChannel, false);
    // The basic colours are the well that the "&Basic colors" label names; everything else
    // beside them and the buttons goes.
    QWidget* basicColors = nullptr;
    for (QLabel* label : findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->text() == QColorDialog::tr("&Basic colors"))
            basicColors = label->buddy();
    }
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const bool kept = child == basicColors || qobject_cast<QDialogButtonBox*>(child) ||
                          (qobject_cast<QLabel*>(child) &&
                           static_cast<QLabel*>(child)->buddy() == basicColors && basicColors);
        if (!kept)
            child->hide();
    }
    // What is left has one right size; stretching it would only show empty space.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace platform
