/*
 * Pins how stored setting texts become typed values and how typed values become text. Most tests
 * put raw text into an in-memory backend and read it back through a SettingsStore or
 * readQuelmSettings(); the write test goes the other way and inspects the backend's log. The font
 * style and colour tests need no backend, since they call the conversion functions directly.
 */
#include "app/program.h"
#include "app/quelmsettings.h"
#include "app/settingsstore.h"
#include "support/core/memorysettingsbackend.h"

#include <QFont>
#include <gtest/gtest.h>

using namespace app;

namespace {

struct IntegerCase {
    const char* name;
    const char* text;
    std::optional<int> value;
};

// Prefix and digits work in either case: 0x3C and 0X3c are both 3 * 16 + 12 = 60. Hex may fill all
// 32 bits and is then taken as a signed pattern, so 0xFFFFFFFF is -1, while 0x100000000 is
// refused. A sign is accepted in decimal only, and 12abc is refused rather than cut to 12.
TEST(SettingsStoreTest, IntegersAreReadTolerantly) {
    const IntegerCase cases[] = {
        {"decimal", "675", 675},
        {"negative", "-20", -20},
        {"hexLower", "0x3C", 60},
        {"hexUpperPrefix", "0X3c", 60},
        {"hexAllBits", "0xFFFFFFFF", -1},
        {"hexTooWide", "0x100000000", std::nullopt},
        {"bareHexPrefix", "0x", std::nullopt},
        {"hexWithSign", "0x-5", std::nullopt},
        {"letters", "abc", std::nullopt},
        {"trailingLetters", "12abc", std::nullopt},
        {"empty", "", std::nullopt},
        {"beyond32Bits", "99999999999", std::nullopt},
    };
    for (const IntegerCase& c : cases)
        EXPECT_EQ(parseSettingInteger(QString::fromLatin1(c.text)), c.value) << c.name;
}

TEST(SettingsStoreTest, MissingEntryOrSectionGivesTheDefault) {
    testsupport::MemorySettingsBackend backend;
    const SettingsStore store(backend);
    EXPECT_EQ(store.readInteger("Quelm97", "Height", 475), 475);
    EXPECT_TRUE(store.readBoolean("Quelm97", "Toolbar", true));
    EXPECT_EQ(store.readText("Quelm97", "Fontname", "Arial"), "Arial");
    // Now the section exists and only the entry is missing, which must give the default just as
    // the missing section did.
    backend.set("Quelm97", "Other", "1");
    EXPECT_EQ(store.readInteger("Quelm97", "Height", 475), 475);
}

TEST(SettingsStoreTest, BooleansAreAnyNonZeroNumber) {
    testsupport::MemorySettingsBackend backend;
    const SettingsStore store(backend);
    const std::pair<const char*, bool> cases[] = {{"0", false}, {"1", true},    {"-1", true},
                                                  {"7", true},  {"0x0", false}, {"yes", true}};
    // The store is built once and the text changes under it, so each read must fetch the current
    // entry. The default is true, so the false results for 0 and 0x0 can come from the stored text
    // alone; yes is not a number and matches the default.
    for (const auto& [text, expected] : cases) {
        backend.set("Quelm97", "WordWrap", text);
        EXPECT_EQ(store.readBoolean("Quelm97", "WordWrap", true), expected) << text;
    }
}

TEST(SettingsStoreTest, EveryValueIsWrittenAsText) {
    testsupport::MemorySettingsBackend backend;
    SettingsStore store(backend);
    store.writeInteger("Quelm97", "Top", -25);
    store.writeBoolean("Quelm97", "WordWrap", true);
    store.writeBoolean("Quelm97", "Toolbar", false);
    store.writeText("Quelm97", "Fontname", "Courier New");
    using W = testsupport::MemorySettingsBackend::Write;
    // Compares the whole log in order, so a missing, extra or swapped write fails too.
    EXPECT_EQ(backend.writes(), (std::vector<W>{{"Quelm97", "Top", "-25"},
                                                {"Quelm97", "WordWrap", "1"},
                                                {"Quelm97", "Toolbar", "0"},
                                                {"Quelm97", "Fontname", "Courier New"}}));
}

// Numbers wrap into 0 to 255: 300 - 256 = 44, 256 gives 0 and -1 gives 255. The text abc has no
// number to wrap and gives 10.
TEST(SettingsStoreTest, BackupIntervalCountsModulo256) {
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
    // Bold counts 1 and italic 2, so both give 3. Underline or strikeout forces 1 whatever else is
    // set: italic with strikeout is 1, not 2.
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
    // Red sits in the lowest byte and blue in the highest, so 0x12, 0x34, 0x56 turns into
    // 0x563412.
    EXPECT_EQ(windowsRgbFromColor(QColor(0x12, 0x34, 0x56)), 0x563412);
    EXPECT_EQ(windowsRgbFromColor(Qt::white), 16777215);
}

} // namespace
