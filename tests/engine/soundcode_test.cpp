/*
 * Checks the sound code of a word in two ways: whole words through SoundCode, with and without
 * padding to four characters, and letter by letter through SoundCoder, whose code must agree with
 * SoundCode after each letter.
 */
#include "spell/engine/soundcode.h"

#include <gtest/gtest.h>

using namespace spell;

TEST(SoundCode, CodesWords) {
    const struct {
        const char* name;
        std::string word; // code page 437
        bool pad;
        // A std::string because a code may hold a zero byte, which needs the explicit length 4.
        // The literals are split so that the digit 3 does not become part of the escape before it.
        std::string code;
    } rows[] = {
        {"plain", "Robert", true, "R163"},
        {"merged H between equal digits", "Ashcraft", true, "A261"},
        {"second letter with the first letter's digit stays", "Pfister", true, "P123"},
        {"equal digits on both sides of a vowel merge", "Tymczak", true, "T520"},
        {"padded", "Lee", true, "L000"},
        {"unpadded", "Lee", false, "L"},
        {"lower case first letter is upper-cased", "robert", true, "R163"},
        {"apostrophe has the digit zero character", "don't", true,
         std::string("D5\0"
                     "3",
                     4)},
        {"accented letter is a vowel", "r\x82sum\x82", true, "R250"},
        {"n tilde merges with n", "ca\xA4on", true, "C500"},
        {"accented first letter kept as displayed", "\x82t\x82", false,
         "\xE9"
         "3"},
        {"empty word", "", true, "0000"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(SoundCode(row.word, row.pad), row.code) << row.name;
}

TEST(SoundCode, OnlyTheFirstFiftyCharactersCount) {
    // The t is the 51st character; if it counted, the code would be B300.
    EXPECT_EQ(SoundCode("b" + std::string(49, 'a') + "t", true), "B000");
}

TEST(SoundCode, CodeOfALongerWordBeginsWithTheShorterOnesCode) {
    const std::string word = "Pneumonoultramicroscopic";
    SoundCoder coder;
    for (std::size_t length = 1; length <= word.size(); ++length) {
        coder.add(word[length - 1]);
        // Unpadded, because a short prefix has a code of fewer than four characters.
        EXPECT_EQ(coder.code(), SoundCode(word.substr(0, length), false)) << length;
    }
}
