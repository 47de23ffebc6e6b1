#pragma once

#include <QIcon>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>

namespace app {

inline constexpr int GlyphSize = 16;

using Xpm = const char* const*;

// The image Qt's XPM reader makes of `xpm`. Our glyphs (one character a pixel, #RRGGBB or None)
// are read directly, which costs a tenth of Qt's general parse at every start; any other XPM
// goes to Qt's reader.
QImage readXpm(Xpm xpm);

// The desktop theme's icon `themeName` when the theme has every toolbar icon, else our own glyph
// `glyph`: a toolbar mixing two looks reads as broken, and a button is never blank. Disabled
// looks are derived by the style.
QIcon toolbarGlyph(const QString& themeName, const QString& glyph);
// Whether a theme that has the icons `hasIcon` says it has holds every one of `names`.
bool themeHasAll(const QStringList& names, const std::function<bool(const QString&)>& hasIcon);
// The program's own icon (window, splash and About box).
QIcon programIcon();

} // namespace app
