#include "app/glyphs.h"

#include <QPixmap>

// Q_INIT_RESOURCE must be called from the global namespace; the resources sit in a static library,
// so nothing else would pull them in.
static void initGlyphResources() {
    Q_INIT_RESOURCE(glyphs);
}

namespace {

// Read with the format named, which spares the image reader its probing of every format.
QIcon resourceIcon(const QString& glyph) {
    static const bool initialised = (initGlyphResources(), true);
    Q_UNUSED(initialised);
    return QIcon(QPixmap(QStringLiteral(":/glyphs/%1.png").arg(glyph), "PNG"));
}

} // namespace

QIcon toolbarGlyph(const QString& themeName, const QString& glyph) {
    if (QIcon::hasThemeIcon(themeName))
        return QIcon::fromTheme(themeName);
    return resourceIcon(glyph);
}

QIcon programIcon() {
    return resourceIcon(QStringLiteral("quelm97"));
}
