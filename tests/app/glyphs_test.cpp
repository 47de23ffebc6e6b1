/*
 * The tests compare readXpm with Qt's own XPM reader, which serves as the reference for every
 * image. One covers the program's glyphs, the other covers forms that readXpm has to leave to Qt.
 */
#include "app/glyphs.h"

#include <gtest/gtest.h>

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

using namespace app;

namespace {

// The one-character, #RRGGBB-or-None form render-glyphs.sh writes is read without Qt's general
// parse: each glyph must give exactly the image (format, colour table, pixels) Qt's reader gives.
TEST(Glyphs, OwnGlyphsReadDirectlyGiveQtsImage) {
    const struct {
        const char* name;
        Xpm xpm;
    } glyphs[] = {
        {"color", color_xpm}, {"copy", copy_xpm},   {"cut", cut_xpm},     {"date", date_xpm},
        {"find", find_xpm},   {"font", font_xpm},   {"help", help_xpm},   {"new", new_xpm},
        {"open", open_xpm},   {"paste", paste_xpm}, {"print", print_xpm}, {"quelm97", quelm97_xpm},
        {"save", save_xpm},   {"spell", spell_xpm}, {"time", time_xpm},   {"undo", undo_xpm}};
    for (const auto& glyph : glyphs)
        EXPECT_TRUE(readXpm(glyph.xpm) == QImage(glyph.xpm)) << glyph.name;
}

TEST(Glyphs, OtherXpmsGoToQtsReader) {
    // Each of these breaks one condition of the direct form. The first names a colour instead of
    // giving #RRGGBB, the second uses two characters for a pixel, and the third has a G where a
    // hex digit belongs. A header such as "2 1 2 1" gives width, height, colours and characters
    // per pixel.
    const char* const named[] = {"2 1 2 1", "a c white", "b c None", "ab"};
    const char* const twoChars[] = {"1 1 1 2", "aa c #102030", "aa"};
    const char* const badColour[] = {"1 1 1 1", "a c #10203G", "a"};
    for (Xpm xpm : {named, twoChars, badColour}) {
        // The first colour line labels a failure, since it differs in all three.
        EXPECT_TRUE(readXpm(xpm) == QImage(xpm)) << xpm[1];
    }
}

} // namespace
