/*
 * Compares the program's own XPM reader with Qt's, both on the shipped glyphs and on forms the
 * glyphs do not use, and checks that the icons built from the glyphs pick the rendering that
 * matches the screen's scale. The glyphs are compiled in as string arrays by including the .xpm
 * files, so no image file is read while the tests run. Qt's QImage constructor serves as the
 * reference for the reader, and the reader's images then serve as the reference for the icons.
 */
#include "app/glyphs.h"

#include <QIcon>
#include <QPixmap>
#include <gtest/gtest.h>
#include <string_view>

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

using namespace app;

namespace {

// The one-character, #RRGGBB-or-None form render-glyphs.sh writes is read without Qt's general
// parse: each glyph must give exactly the image (format, colour table, pixels) Qt's reader gives.
TEST(Glyphs, OwnGlyphsReadDirectlyGiveQtsImage) {
    // This list is kept by hand: a new glyph needs its two includes above and an entry here for
    // each size, or the comparison passes it by.
    const struct {
        const char* name;
        Xpm xpm;
    } glyphs[] = {{"color", color_xpm},       {"copy", copy_xpm},
                  {"cut", cut_xpm},           {"date", date_xpm},
                  {"find", find_xpm},         {"font", font_xpm},
                  {"help", help_xpm},         {"new", new_xpm},
                  {"open", open_xpm},         {"paste", paste_xpm},
                  {"print", print_xpm},       {"quelm97", quelm97_xpm},
                  {"save", save_xpm},         {"spell", spell_xpm},
                  {"time", time_xpm},         {"undo", undo_xpm},
                  {"color@2x", color_2x_xpm}, {"copy@2x", copy_2x_xpm},
                  {"cut@2x", cut_2x_xpm},     {"date@2x", date_2x_xpm},
                  {"find@2x", find_2x_xpm},   {"font@2x", font_2x_xpm},
                  {"help@2x", help_2x_xpm},   {"new@2x", new_2x_xpm},
                  {"open@2x", open_2x_xpm},   {"paste@2x", paste_2x_xpm},
                  {"print@2x", print_2x_xpm}, {"quelm97@2x", quelm97_2x_xpm},
                  {"save@2x", save_2x_xpm},   {"spell@2x", spell_2x_xpm},
                  {"time@2x", time_2x_xpm},   {"undo@2x", undo_2x_xpm}};
    for (const auto& glyph : glyphs)
        EXPECT_TRUE(readXpm(glyph.xpm) == QImage(glyph.xpm)) << glyph.name;
}

// On a screen scaled by two a toolbar glyph is drawn from its 2x rendering, not from the 1x
// one scaled up.
TEST(Glyphs, GlyphsAreSharpAtTwiceTheSize) {
    const struct {
        const char* name;
        Xpm single;
        Xpm twice;
    } glyphs[] = {{"new", new_xpm, new_2x_xpm},
                  {"spell", spell_xpm, spell_2x_xpm},
                  {"quelm97", quelm97_xpm, quelm97_2x_xpm}};
    for (const auto& g : glyphs) {
        const QImage single = readXpm(g.single);
        const QImage twice = readXpm(g.twice);
        EXPECT_EQ(twice.size(), single.size() * 2) << g.name;
        // The theme name is one that no icon theme should have, so the glyph shipped with the
        // program is drawn and not the desktop's icon. The program's own icon comes from a
        // function of its own.
        const QIcon icon =
            g.name == std::string_view("quelm97")
                ? programIcon()
                : toolbarGlyph(QStringLiteral("no-such-theme-icon"), QString::fromLatin1(g.name));
        // The size is given in device-independent pixels: at ratio 2, a request for 16 by 16
        // yields a pixmap of 32 by 32.
        const QImage drawn = icon.pixmap(single.size(), 2.0).toImage();
        EXPECT_EQ(drawn.size(), twice.size()) << g.name;
        // Equality of QImages takes the format into account, and a pixmap may come back in another
        // format than the reader's. Both sides are brought to ARGB32 so that only the pixels
        // decide.
        EXPECT_TRUE(drawn.convertToFormat(QImage::Format_ARGB32) ==
                    twice.convertToFormat(QImage::Format_ARGB32))
            << g.name;
        // At ratio 1 the small rendering must be used as it is, not the large one shrunk.
        EXPECT_TRUE(
            icon.pixmap(single.size(), 1.0).toImage().convertToFormat(QImage::Format_ARGB32) ==
            single.convertToFormat(QImage::Format_ARGB32))
            << g.name;
    }
}

TEST(Glyphs, OtherXpmsGoToQtsReader) {
    // Each of these departs from the glyphs' form in one way: colours given by name, two
    // characters per pixel, and a G where a hex digit belongs. The first string holds width,
    // height, number of colours and characters per pixel, so "2 1 2 1" is two pixels in one row,
    // with two colours of one character each.
    const char* const named[] = {"2 1 2 1", "a c white", "b c None", "ab"};
    const char* const twoChars[] = {"1 1 1 2", "aa c #102030", "aa"};
    const char* const badColour[] = {"1 1 1 1", "a c #10203G", "a"};
    for (Xpm xpm : {named, twoChars, badColour}) {
        // The arrays carry no names, so the first colour line tells which one failed.
        EXPECT_TRUE(readXpm(xpm) == QImage(xpm)) << xpm[1];
    }
}

} // namespace
