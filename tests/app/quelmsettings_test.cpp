/*
 * Checks how stored settings text becomes usable values, and how fonts and colours convert to and
 * from the numbers that stand for them. The reading tests fill a settings backend held in memory
 * and pass it through readQuelmSettings.
 */
#include "app/program.h"
#include "app/quelmsettings.h"
#include "document/settingsstore.h"
#include "support/core/memorysettingsbackend.h"

#include <QFont>
#include <gtest/gtest.h>

using namespace app;
using document::SettingsStore;

namespace {

TEST(SettingsStoreTest, BackupIntervalCountsModulo256) {
    // The number is cut to one byte: 300 - 256 = 44, 256 gives 0 and -1 wraps to 255. Hexadecimal
    // is accepted, 0x3C being 3 * 16 + 12 = 60, and text that is no number gives 10.
    const std::pair<const char*, int> cases[] = {
        {"0x3C", 60}, {"abc", 10}, {"300", 44}, {"256", 0}, {"-1", 255}};
    for (const auto& [text, expected] : cases) {
        testsupport::MemorySettingsBackend backend;
        backend.set(ProgramTitle, "BackupInterval", text);
        const QuelmSettings s =
            readQuelmSettings(SettingsStore(backend), QuelmSettings::defaults(false), nullptr);
        EXPECT_EQ(s.backupInterval, expected) << text;
    }
}

TEST(SettingsStoreTest, OverlongFontNameIsCutTo255Characters) {
    testsupport::MemorySettingsBackend backend;
    backend.set(ProgramTitle, "Fontname", QString(300, 'x'));
    const QuelmSettings s =
        readQuelmSettings(SettingsStore(backend), QuelmSettings::defaults(false), nullptr);
    EXPECT_EQ(s.fontname, QString(255, 'x'));
}

TEST(SettingsStoreTest, FontStyleCodes) {
    struct Case {
        const char* name;
        bool bold, italic, underline, strikeOut;
        int code;
    };
    // Underline or strike-out makes the code 1 whatever the rest: italic alone is 2, but italic
    // with strike-out is 1.
    const Case cases[] = {
        {"regular", false, false, false, false, 0},
        {"bold", true, false, false, false, 1},
        {"italic", false, true, false, false, 2},
        {"boldItalic", true, true, false, false, 3},
        {"boldUnderline", true, false, true, false, 1},
        {"italicStrikeOut", false, true, false, true, 1},
        {"regularUnderline", false, false, true, false, 1},
    };
    for (const Case& c : cases) {
        QFont f;
        f.setBold(c.bold);
        f.setItalic(c.italic);
        f.setUnderline(c.underline);
        f.setStrikeOut(c.strikeOut);
        EXPECT_EQ(fontStyleCode(f), c.code) << c.name;
    }
    // Codes outside 0 to 3 are applied as plain bold.
    for (int code : {-1, 4, 7, 255}) {
        QFont f;
        applyFontStyleCode(f, code);
        EXPECT_TRUE(f.bold() && !f.italic()) << code;
    }
}

TEST(SettingsStoreTest, ColoursAreWindowsRgbValues) {
    EXPECT_EQ(colorFromWindowsRgb(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(colorFromWindowsRgb(0xFF0000), QColor(0, 0, 255));
    // Red is the lowest byte and blue the highest, so red 12, green 34, blue 56 becomes 0x563412.
    EXPECT_EQ(windowsRgbFromColor(QColor(0x12, 0x34, 0x56)), 0x563412);
    EXPECT_EQ(windowsRgbFromColor(Qt::white), 16777215);
}

} // namespace
