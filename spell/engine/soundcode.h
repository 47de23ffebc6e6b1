#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace spell {

// Sound code of a word in the dictionary character set: its first character (converted to the
// display character set, A-Z upper-cased) followed by the digits of the consonants after it, at
// most 4 characters. Vowels are dropped and a digit equal to the one kept just before it merges
// into it; a character outside the sound table has the digit '\0'. With pad, a short code is
// filled up with '0' to 4 characters. The code is a byte string: its first character is a code
// page 1252 code.
std::string SoundCode(std::string_view word, bool pad);

// The code of each dictionary-set character: as the first character of a code (its display form,
// A-Z upper-cased, as a code page 1252 code) and as a later one (its digit).
struct SoundTables {
    std::array<char, 256> first{};
    std::array<char, 256> digit{};
};
const SoundTables& soundTables();

// Builds a sound code one dictionary-set character at a time; after each step code() is the
// unpadded SoundCode of the characters given so far. Cheap to copy, so a tree walk keeps one
// per level.
class SoundCoder {
public:
    static constexpr int CodeLength = 4;

    // True when the character added a character to the code.
    bool add(char oemChar) { return add(oemChar, soundTables()); }
    // The same with the tables at hand, for a walk that adds many characters.
    bool add(char oemChar, const SoundTables& tables) {
        const auto oem = static_cast<unsigned char>(oemChar);
        if (length == 0) {
            chars[length++] = tables.first[oem];
            return true;
        }
        if (length == CodeLength)
            return false;
        const char digit = tables.digit[oem];
        if (digit == '0')
            return false;
        // The first character is not a digit, so the second one never merges with it.
        if (length > 1 && digit == chars[length - 1])
            return false;
        chars[length++] = digit;
        return true;
    }
    std::string_view code() const { return {chars.data(), length}; }

private:
    std::array<char, CodeLength> chars{};
    std::uint8_t length = 0;
};

} // namespace spell
