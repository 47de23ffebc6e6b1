#include "app/glyphs.h"

// Q_INIT_RESOURCE must be called from the global namespace; the resources sit in a static library,
// so nothing else would pull them in.
static void initGlyphResources() {
    Q_INIT_RESOURCE(glyphs);
}

namespace {

QString resourcePath(const QString& glyph) {
    static const bool initialised = (initGlyphResources(), true);
    Q_UNUSED(initialised);
    return QStringLiteral(":/glyphs/%1.svg").arg(glyph);
}

} // namespace

QIcon toolbarGlyph(const QString& themeName, const QString& glyph) {
    return QIcon::fromTheme(themeName, QIcon(resourcePath(glyph)));
}

QIcon programIcon() {
    return QIcon(resourcePath(QStringLiteral("quelm97")));
}
