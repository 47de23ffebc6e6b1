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
SoundTables makeSoundTables() {
    SoundTables tables;
    for (int oem = 0; oem < 256; ++oem) {
        const QString display = OemToDisplay(std::string(1, static_cast<char>(oem)));
        int code = display.isEmpty() ? 0 : unicodeToCp1252(display[0].unicode());
        if (code < 0)
            code = '?';
        if (code >= 'a' && code <= 'z')
            code += 'A' - 'a';
        tables.first[oem] = static_cast<char>(code);
        tables.digit[oem] = SoundTable[code];
    }
    return tables;
}

} // namespace

const SoundTables& soundTables() {
    static const SoundTables tables = makeSoundTables();
    return tables;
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
