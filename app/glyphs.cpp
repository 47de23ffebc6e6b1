/*
 * Turns the compiled-in XPM arrays into icons and decides, once for the whole run, whether the
 * toolbar wears the desktop theme's icons or these. A glyph name leads through a table to a pair
 * of XPMs; each is read by readXpm, which tries the narrow direct reader first and hands whatever
 * that declines to Qt. Finished icons stay in a cache shared by toolbarGlyph and programIcon.
 * Since pixmaps are made here, the QGuiApplication must exist before the first icon is asked for.
 */
#include "app/glyphs.h"

#include "app/commandtable.h"

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string_view>

// Compiled in as XPM: no image plugin is loaded and nothing is decoded at start-up.
#include "app/glyphs/color.xpm"
#include "app/glyphs/color@2x.xpm"
#include "app/glyphs/copy.xpm"
#include "app/glyphs/copy@2x.xpm"
#include "app/glyphs/cut.xpm"
#include "app/glyphs/cut@2x.xpm"
#include "app/glyphs/date.xpm"
#include "app/glyphs/date@2x.xpm"
#include "app/glyphs/find.xpm"
#include "app/glyphs/find@2x.xpm"
#include "app/glyphs/font.xpm"
#include "app/glyphs/font@2x.xpm"
#include "app/glyphs/help.xpm"
#include "app/glyphs/help@2x.xpm"
#include "app/glyphs/new.xpm"
#include "app/glyphs/new@2x.xpm"
#include "app/glyphs/open.xpm"
#include "app/glyphs/open@2x.xpm"
#include "app/glyphs/paste.xpm"
#include "app/glyphs/paste@2x.xpm"
#include "app/glyphs/print.xpm"
#include "app/glyphs/print@2x.xpm"
#include "app/glyphs/quelm97.xpm"
#include "app/glyphs/quelm97@2x.xpm"
#include "app/glyphs/save.xpm"
#include "app/glyphs/save@2x.xpm"
#include "app/glyphs/spell.xpm"
#include "app/glyphs/spell@2x.xpm"
#include "app/glyphs/time.xpm"
#include "app/glyphs/time@2x.xpm"
#include "app/glyphs/undo.xpm"
#include "app/glyphs/undo@2x.xpm"

namespace app {

namespace {

// A colour of an XPM colour line ("x c #RRGGBB" or "x c None") as Qt's XPM reader sets it.
std::optional<QRgb> xpmColor(std::string_view line) {
    // The first character is the key that pixels use and may be any character, even a space, so
    // the test starts at the second.
    if (line.size() < 5 || line.substr(1, 3) != " c ")
        return std::nullopt;
    const std::string_view spec = line.substr(4);
    // A QRgb of 0 has zero alpha as well as zero colour, which makes the pixel fully transparent.
    if (spec == "None")
        return QRgb(0);
    if (spec.size() != 7 || spec[0] != '#')
        return std::nullopt;
    QRgb rgb = 0;
    for (const char c : spec.substr(1)) {
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                                 : -1;
        if (digit < 0)
            return std::nullopt;
        // Each digit pushes the earlier ones up four bits: "#12AB00" grows from 0x1 over 0x12 to
        // 0x12AB00, and the alpha added below makes it 0xff12AB00.
        rgb = rgb << 4 | QRgb(digit);
    }
    return 0xff000000u | rgb;
}

// The pixels of an XPM as render-glyphs.sh writes them (one character a pixel, at most 256
// colours, each #RRGGBB or None), read straight into an indexed image.
std::optional<QImage> readSimpleXpm(const char* const* xpm) {
    int width = 0;
    int height = 0;
    int colors = 0;
    int charsPerPixel = 0;
    // The first string holds width, height, colour count and characters per pixel, in that order.
    // More than 256 colours would not fit the one-byte index of a pixel, so such an image is
    // declined and left to Qt's reader.
    if (std::sscanf(xpm[0], "%d %d %d %d", &width, &height, &colors, &charsPerPixel) != 4 ||
        charsPerPixel != 1 || width <= 0 || height <= 0 || colors <= 0 || colors > 256)
        return std::nullopt;
    QImage image(width, height, QImage::Format_Indexed8);
    image.setColorCount(colors);
    // Maps a pixel character to its place in the colour table; -1 marks a character that no colour
    // line defined.
    std::array<int, 256> indexOf{};
    indexOf.fill(-1);
    for (int i = 0; i < colors; ++i) {
        const std::string_view line = xpm[1 + i];
        const std::optional<QRgb> color = xpmColor(line);
        if (!color)
            return std::nullopt;
        // Reading line[0] relies on xpmColor having refused lines that are too short. The cast
        // matters because char may be signed, and a byte above 127 would then index below the
        // array.
        indexOf[static_cast<unsigned char>(line[0])] = i;
        image.setColor(i, *color);
    }
    for (int y = 0; y < height; ++y) {
        // Rows follow the header and the colour lines: with 5 colours, row 0 is string 6.
        const std::string_view row = xpm[1 + colors + y];
        if (row.size() < std::size_t(width))
            return std::nullopt;
        // QImage pads each row to a multiple of four bytes, so the address is fetched per row
        // instead of running one pointer through the image.
        uchar* pixels = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const int index = indexOf[static_cast<unsigned char>(row[std::size_t(x)])];
            if (index < 0)
                return std::nullopt;
            pixels[x] = uchar(index);
        }
    }
    return image;
}

// A glyph at 1x and at 2x, for screens scaled by two; the icon picks the one that fits.
struct GlyphPair {
    // Null stands for "no such glyph": it is what a failed lookup in the table yields.
    Xpm single = nullptr;
    Xpm twice = nullptr;
};

QIcon ownGlyph(const QString& glyph) {
    static const QHash<QString, GlyphPair> glyphs = {
        {"color", {color_xpm, color_2x_xpm}}, {"copy", {copy_xpm, copy_2x_xpm}},
        {"cut", {cut_xpm, cut_2x_xpm}},       {"date", {date_xpm, date_2x_xpm}},
        {"find", {find_xpm, find_2x_xpm}},    {"font", {font_xpm, font_2x_xpm}},
        {"help", {help_xpm, help_2x_xpm}},    {"new", {new_xpm, new_2x_xpm}},
        {"open", {open_xpm, open_2x_xpm}},    {"paste", {paste_xpm, paste_2x_xpm}},
        {"print", {print_xpm, print_2x_xpm}}, {"quelm97", {quelm97_xpm, quelm97_2x_xpm}},
        {"save", {save_xpm, save_2x_xpm}},    {"spell", {spell_xpm, spell_2x_xpm}},
        {"time", {time_xpm, time_2x_xpm}},    {"undo", {undo_xpm, undo_2x_xpm}},
    };
    // Parsed once; every later window shares the pixmaps.
    static QHash<QString, QIcon> made;
    // The theme plays no part in the key, as this cache holds nothing but our own glyphs.
    if (const auto it = made.constFind(glyph); it != made.constEnd())
        return *it;
    const GlyphPair pair = glyphs.value(glyph);
    // An unknown name is a programming error, so it ends the program here instead of leaving a
    // blank button.
    if (!pair.single)
        qFatal("No glyph named %s", qPrintable(glyph));
    QIcon icon(QPixmap::fromImage(readXpm(pair.single)));
    // The larger pixmap is one more size of the same icon, and QIcon chooses between them by the
    // pixels asked for.
    icon.addPixmap(QPixmap::fromImage(readXpm(pair.twice)));
    return *made.insert(glyph, icon);
}

} // namespace

// A half-read image is dropped when the direct reader gives up, and Qt starts again from the same
// strings.
QImage readXpm(Xpm xpm) {
    if (std::optional<QImage> image = readSimpleXpm(xpm))
        return *std::move(image);
    return QImage(xpm);
}

// Stops at the first missing name; an empty list counts as complete.
bool themeHasAll(const QStringList& names, const std::function<bool(const QString&)>& hasIcon) {
    return std::all_of(names.begin(), names.end(), hasIcon);
}

QIcon toolbarGlyph(const QString& themeName, const QString& glyph) {
    // Asked once: the theme does not change while the toolbar is built.
    static const bool useTheme = [] {
        QStringList names;
        // Every button's icon is asked for, since a single gap in the theme turns the whole
        // toolbar to our own glyphs.
        for (const ButtonDef& def : toolbarTable())
            names.append(QString::fromUtf8(def.themeIcon));
        return themeHasAll(names, [](const QString& name) { return QIcon::hasThemeIcon(name); });
    }();
    return useTheme ? QIcon::fromTheme(themeName) : ownGlyph(glyph);
}

// Skips the theme question, so the program looks the same in every desktop theme.
QIcon programIcon() {
    return ownGlyph(QStringLiteral("quelm97"));
}

} // namespace app
