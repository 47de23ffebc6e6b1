#include "app/glyphs.h"

#include "app/commandtable.h"

#include <QHash>
#include <QPixmap>
#include <algorithm>

// Compiled in as XPM: no image plugin is loaded and nothing is decoded at start-up.
#include "app/glyphs/color.xpm"
#include "app/glyphs/copy.xpm"
#include "app/glyphs/cut.xpm"
#include "app/glyphs/date.xpm"
#include "app/glyphs/find.xpm"
#include "app/glyphs/font.xpm"
#include "app/glyphs/help.xpm"
#include "app/glyphs/new.xpm"
#include "app/glyphs/open.xpm"
#include "app/glyphs/paste.xpm"
#include "app/glyphs/print.xpm"
#include "app/glyphs/quelm97.xpm"
#include "app/glyphs/save.xpm"
#include "app/glyphs/spell.xpm"
#include "app/glyphs/time.xpm"
#include "app/glyphs/undo.xpm"

namespace app {

namespace {

using Xpm = const char* const*;

QIcon ownGlyph(const QString& glyph) {
    static const QHash<QString, Xpm> glyphs = {
        {"color", color_xpm}, {"copy", copy_xpm},   {"cut", cut_xpm},     {"date", date_xpm},
        {"find", find_xpm},   {"font", font_xpm},   {"help", help_xpm},   {"new", new_xpm},
        {"open", open_xpm},   {"paste", paste_xpm}, {"print", print_xpm}, {"quelm97", quelm97_xpm},
        {"save", save_xpm},   {"spell", spell_xpm}, {"time", time_xpm},   {"undo", undo_xpm},
    };
    // Parsed once; every later window shares the pixmaps.
    static QHash<QString, QIcon> made;
    if (const auto it = made.constFind(glyph); it != made.constEnd())
        return *it;
    const Xpm xpm = glyphs.value(glyph);
    if (!xpm)
        qFatal("No glyph named %s", qPrintable(glyph));
    return *made.insert(glyph, QIcon(QPixmap(xpm)));
}

} // namespace

bool themeHasAll(const QStringList& names, const std::function<bool(const QString&)>& hasIcon) {
    return std::all_of(names.begin(), names.end(), hasIcon);
}

QIcon toolbarGlyph(const QString& themeName, const QString& glyph) {
    // Asked once: the theme does not change while the toolbar is built.
    static const bool useTheme = [] {
        QStringList names;
        for (const ButtonDef& def : toolbarTable())
            names.append(QString::fromUtf8(def.themeIcon));
        return themeHasAll(names, [](const QString& name) { return QIcon::hasThemeIcon(name); });
    }();
    return useTheme ? QIcon::fromTheme(themeName) : ownGlyph(glyph);
}

QIcon programIcon() {
    return ownGlyph(QStringLiteral("quelm97"));
}

} // namespace app
