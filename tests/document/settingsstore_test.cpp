/*
 * Pins down how settings travel between text in a backend and typed values. Reads go through
 * SettingsStore, which falls back to the caller's default when an entry is missing;
 * parseSettingInteger is tested alone for the number forms it takes. The backend here keeps its
 * entries in memory: tests put entries into it directly and read its log of writes.
 */
#include "document/settingsstore.h"
#include "support/core/memorysettingsbackend.h"

#include <gtest/gtest.h>

using namespace document;

namespace {

struct IntegerCase {
    const char* name;
    const char* text;
    std::optional<int> value;
};

TEST(SettingsStoreTest, IntegersAreReadTolerantly) {
    // Hex digits fill the 32 bits of an int directly, so 0xFFFFFFFF is -1 rather than an overflow,
    // while 0x100000000 needs 33 bits and gives no value. The whole text must parse: 12abc is
    // refused, not read as 12.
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
    // The section exists from here on, but still without the key that is asked for.
    backend.set("Quelm97", "Other", "1");
    EXPECT_EQ(store.readInteger("Quelm97", "Height", 475), 475);
}

TEST(SettingsStoreTest, BooleansAreAnyNonZeroNumber) {
    testsupport::MemorySettingsBackend backend;
    const SettingsStore store(backend);
    // "yes" is no number, so its row gets the default passed below, which is true.
    const std::pair<const char*, bool> cases[] = {{"0", false}, {"1", true},    {"-1", true},
                                                  {"7", true},  {"0x0", false}, {"yes", true}};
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
    EXPECT_EQ(backend.writes(), (std::vector<W>{{"Quelm97", "Top", "-25"},
                                                {"Quelm97", "WordWrap", "1"},
                                                {"Quelm97", "Toolbar", "0"},
                                                {"Quelm97", "Fontname", "Courier New"}}));
}

} // namespace
