#pragma once

#include <QColorDialog>

namespace platform {

// The Backcolor dialog: Qt's own colour dialog cut down to its basic colours and the OK and
// Cancel buttons. No colour of one's own can be defined, kept or picked from the screen, and
// every colour is opaque.
//
// Qt's options can hide only the alpha channel (off by default); the custom colours, the
// spectrum, the value fields and the screen picker have no option, so their widgets are hidden
// one by one. That needs Qt's own dialog, as a desktop's native one cannot be trimmed.
class BasicColorDialog : public QColorDialog {
    Q_OBJECT
public:
    BasicColorDialog(const QColor& initial, QWidget* parent);
};

} // namespace platform
