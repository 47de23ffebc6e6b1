#pragma once

#include <QProxyStyle>

namespace app {

// The application style with the toolbar and menu bar extension icons read when first drawn. A
// menu bar builds its extension button, and reads that icon, as it is made; the button shows only
// when the menus do not fit, and reading the icon at start loads three image-format plugins.
class DeferredIconStyle : public QProxyStyle {
    Q_OBJECT
public:
    // `baseKey` names the style to draw with, as QStyleFactory knows it.
    explicit DeferredIconStyle(const QString& baseKey);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

} // namespace app
