/*
 * Checks the conversions between Unicode, the display set (code page 1252) and the dictionary set
 * (code page 437), and the character classes that word splitting rests on. Characters without an
 * exact code are fitted to a plain look-alike or to "?". The word conversions also cut their
 * result to fifty characters, which displayToOemText does not.
 */
#include "spell/engine/charsets.h"

#include <gtest/gtest.h>

using namespace spell;

TEST(Charsets, CodePagesRoundTripEveryCode) {
    for (int code = 0; code < 256; ++code) {
        // Getting every code back proves that no two codes share a Unicode character, so neither
        // table loses information.
        EXPECT_EQ(unicodeToCp437(cp437ToUnicode(code)), code) << code;
        EXPECT_EQ(unicodeToCp1252(cp1252ToUnicode(code)), code) << code;
    }
    EXPECT_EQ(cp437ToUnicode(0x9E), u'\u20A7');
    EXPECT_EQ(cp1252ToUnicode(0x80), u'\u20AC');
    // A character the code page lacks gives -1, which cannot be mistaken for a code from 0 to 255.
    EXPECT_EQ(unicodeToCp437(u'\u00E3'), -1);
    EXPECT_EQ(unicodeToCp1252(u'\u03B1'), -1);
}

TEST(Charsets, DisplayToOemConvertsAndFits) {
    const struct {
        const char* name;
        QString display;
        std::string oem;
    } rows[] = {
        {"plain", "Hello, world", "Hello, world"},
        {"accented in both sets", QString::fromUtf8("café naïve Ñandú"),
         "caf\x82 na\x8bve \xA5"
         "and\xA3"},
        {"accent the dictionary set lacks", QString::fromUtf8("São Ãgua"), "Sao Agua"},
        {"capital the dictionary set lacks", QString::fromUtf8("ÀÈÉ"), "AE\x90"},
        {"curly apostrophe joins the word", QString::fromUtf8("don’t"), "don't"},
        {"ligature and slashed o", QString::fromUtf8("Œuvre Øre"), "Ouvre Ore"},
        {"outside the display set", QString::fromUtf8("α日"), "a?"},
        {"surrogate pair keeps two positions", QString::fromUtf8("a😀b"), "a??b"},
        {"line break and tab", "a\r\n\tb", "a\r\n\tb"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(DisplayToOem(row.display), row.oem) << row.name;
        EXPECT_EQ(displayToOemText(row.display), row.oem) << row.name;
    }
}

TEST(Charsets, OemToDisplayConvertsAndFits) {
    const struct {
        const char* name;
        std::string oem;
        QString display;
    } rows[] = {
        {"accented letters", "\x82t\x82 \x9A\x62\x65r", QString::fromUtf8("été Über")},
        {"sharp s", "stra\xE1\x65", QString::fromUtf8("straße")},
        {"peseta sign", "\x9E", "P"},
        {"box drawing", "\xC4\xB3\xDA", "-|+"},
        {"shade without a fit", "\xB0", "?"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(OemToDisplay(row.oem), row.display) << row.name;
    }
}

TEST(Charsets, WordConversionsCutToFiftyCharacters) {
    EXPECT_EQ(DisplayToOem(QString(60, 'a')), std::string(50, 'a'));
    // The byte 0x82 is é, U+00E9, so the cut applies to converted characters as well as to plain
    // ones.
    EXPECT_EQ(OemToDisplay(std::string(60, '\x82')), QString(50, QChar(0xE9)));
    EXPECT_EQ(displayToOemText(QString(60, 'a')).size(), 60u);
}

TEST(Charsets, WordAndDigitCharsAtTheirBoundaries) {
    // The rows sit on both sides of each range's edges: 47 and 58 around the digits, 64 and 91
    // around the capitals, 127 and 166 around the high codes. The apostrophe, 39, is the lone word
    // character below the digits.
    const struct {
        int code;
        bool word;
        bool digit;
    } rows[] = {
        {0, false, false},  {31, false, false},  {32, false, false},  {38, false, false},
        {39, true, false},  {45, false, false},  {47, false, false},  {48, true, true},
        {57, true, true},   {58, false, false},  {64, false, false},  {65, true, false},
        {90, true, false},  {91, false, false},  {96, false, false},  {97, true, false},
        {122, true, false}, {123, false, false}, {127, false, false}, {128, true, false},
        {155, true, false}, {165, true, false},  {166, false, false}, {255, false, false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(isWordChar(row.code), row.word) << row.code;
        EXPECT_EQ(isDigitChar(row.code), row.digit) << row.code;
    }
}
