#pragma once

#include <QIcon>
#include <QString>

inline constexpr int GlyphSize = 16;

// The desktop theme's icon `themeName`, or our own glyph `glyph` from the resources when the theme
// has none, so a button is never blank. Disabled looks are derived by the style.
QIcon toolbarGlyph(const QString& themeName, const QString& glyph);
// The program's own icon (window, splash and About box).
QIcon programIcon();
