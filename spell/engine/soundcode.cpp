#include "spell/engine/soundcode.h"

#include "spell/engine/charsets.h"

namespace spell {

namespace {

// Digits by code page 1252 character; a-z are folded to capitals before the table is read.
constexpr std::array<char, 256> makeSoundTable() {
    std::array<char, 256> table{};
    const auto set = [&table](std::string_view chars, char digit) {
        for (char c : chars)
            table[static_cast<unsigned char>(c)] = digit;
    };
    set("AEIOUWY\xFC\xE9\xE2\xE4\xE0\xE5\xEA\xEB\xE8\xEF\xEE\xEC\xC4\xC5\xC9\xE6\xC6\xF4\xF6\xF2"
        "\xFB\xF9\xFF\xD6\xDC\xE1\xED\xF3\xFA",
        '0');
    set("BFPV\x83", '1');
    set("CGHJKQSXZ\xC7\xE7", '2');
    set("DT", '3');
    set("L", '4');
    set("MN\xF1\xD1", '5');
    set("R", '6');
    return table;
}

constexpr std::array<char, 256> SoundTable = makeSoundTable();

// The conversion to the display set goes character by character, so the code of each dictionary
// character is worked out once: its display form (A-Z upper-cased, as a code page 1252 code) and
// its digit.
struct OemSoundTables {
    std::array<char, 256> first{};
    std::array<char, 256> digit{};

    OemSoundTables() {
        for (int oem = 0; oem < 256; ++oem) {
            const QString display = OemToDisplay(std::string(1, static_cast<char>(oem)));
            int code = display.isEmpty() ? 0 : unicodeToCp1252(display[0].unicode());
            if (code < 0)
                code = '?';
            if (code >= 'a' && code <= 'z')
                code += 'A' - 'a';
            first[oem] = static_cast<char>(code);
            digit[oem] = SoundTable[code];
        }
    }
};

const OemSoundTables& oemSoundTables() {
    static const OemSoundTables tables;
    return tables;
}

} // namespace

bool SoundCoder::add(char oemChar) {
    const auto oem = static_cast<unsigned char>(oemChar);
    const OemSoundTables& tables = oemSoundTables();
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

std::string SoundCode(std::string_view word, bool pad) {
    SoundCoder coder;
    for (char c : word.substr(0, MaxWordLength))
        coder.add(c);
    std::string code(coder.code());
    if (pad)
        code.resize(SoundCoder::CodeLength, '0');
    return code;
}

} // namespace spell
