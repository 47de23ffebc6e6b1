/*
 * Converts text between Unicode, the display code page 1252 and the dictionary code page 437,
 * replacing what a page lacks by a look-alike or '?'. Text going to the dictionary is first
 * reduced to a 1252 code and then mapped through a 256-entry table; the way back uses a second
 * table and widens the result to Unicode. Both tables are built once, on first use, from the code
 * page lists and the best fits. Each UTF-16 unit becomes one byte and each byte one unit, so
 * positions stay the same across a conversion.
 */
#include "charsets.h"

#include <QChar>

#include <algorithm>
#include <array>
#include <utility>

namespace spell {

namespace {

constexpr char16_t Cp437High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5, // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, // 90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, // A0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, // C8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580, // D8
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, // E0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, // E8
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0, // F8
};

// 0x80-0x9F; the five codes the code page leaves undefined map to the C1 controls, as Windows does.
constexpr char16_t Cp1252C1[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98
};

// Look-alikes for characters whose Unicode decomposition gives no single base character.
constexpr std::pair<char16_t, char16_t> BestFits[] = {
    {0x00A6, '|'},  {0x00A8, '"'},    {0x00A9, 'c'}, {0x00AE, 'R'}, {0x00AF, '-'},
    {0x00B4, '\''}, {0x00B8, ','},    {0x00D0, 'D'}, {0x00D7, 'x'}, {0x00D8, 'O'},
    {0x00F0, 'd'},  {0x00F8, 'o'},    {0x0152, 'O'}, {0x0153, 'o'}, {0x02C6, '^'},
    {0x02DC, '~'},  {0x0393, 'G'},    {0x0398, 'T'}, {0x03A3, 'S'}, {0x03A6, 'F'},
    {0x03A9, 'O'},  {0x03B1, 'a'},    {0x03B4, 'd'}, {0x03B5, 'e'}, {0x03C0, 'p'},
    {0x03C3, 's'},  {0x03C4, 't'},    {0x03C6, 'f'}, {0x2013, '-'}, {0x2014, '-'},
    {0x2018, '\''}, {0x2019, '\''},   {0x201A, ','}, {0x201C, '"'}, {0x201D, '"'},
    {0x201E, '"'},  {0x2022, 0x2219}, {0x2026, '.'}, {0x2039, '<'}, {0x203A, '>'},
    {0x20A7, 'P'},  {0x2219, 0x00B7}, {0x221A, 'v'}, {0x221E, '8'}, {0x2229, 'n'},
    {0x2248, '~'},  {0x2261, '='},    {0x2264, '<'}, {0x2265, '>'}, {0x2310, 0x00AC},
    {0x2500, '-'},  {0x2502, '|'},    {0x2550, '='}, {0x2551, '|'},
};

// The binary search in bestFit needs ascending keys; an entry added out of order stops the build
// here.
static_assert(std::is_sorted(std::begin(BestFits), std::end(BestFits)));

// One step towards a similar character, or 0 when there is none. The result need not exist in the
// target page, so encode tries again from it.
char16_t bestFit(char16_t ch) {
    const auto* end = std::end(BestFits);
    const auto* it =
        std::lower_bound(std::begin(BestFits), end, ch,
                         [](const auto& entry, char16_t c) { return entry.first < c; });
    if (it != end && it->first == ch) {
        return it->second;
    }
    // Box drawing corners and joints look most like a plus.
    if (ch >= 0x2500 && ch <= 0x256C) {
        return '+';
    }
    const QChar qch(ch);
    const QString parts = qch.decomposition();
    // A canonical decomposition starts with the base letter, so 0x00C3 gives 'A' and loses its
    // tilde. Other kinds count only when they are a single character: superscript 0x00B9 gives
    // '1', but the three-part fraction 0x00BE gives nothing and ends as '?'.
    if (!parts.isEmpty() && (qch.decompositionTag() == QChar::Canonical || parts.size() == 1)) {
        return parts.front().unicode();
    }
    return 0;
}

// The code of `ch` in a code page by `exact`, else of its best fit (a fit may itself need one),
// else '?'.
unsigned char encode(char16_t ch, int (*exact)(char16_t)) {
    constexpr int MaxFitSteps = 3;
    int code = exact(ch);
    char16_t fit = ch;
    // Bullet 0x2022 going to 437 needs one step, to 0x2219, which is code 0xF9. Going to 1252 it
    // is found at once as 0x95, while 0x2219 needs a step to 0x00B7. The step limit also keeps a
    // circular pair of fits from looping forever.
    for (int step = 0; code < 0 && step < MaxFitSteps && (fit = bestFit(fit)) != 0; ++step) {
        code = exact(fit);
    }
    return code < 0 ? '?' : static_cast<unsigned char>(code);
}

// Display code (1252) to dictionary code (437) and back, best fit included.
struct CodeMaps {
    std::array<unsigned char, 256> ansiToOem{};
    std::array<unsigned char, 256> oemToAnsi{};

    CodeMaps() {
        for (int code = 0; code < 256; ++code) {
            // The maps are not inverses of each other. 0xE9 becomes 0x82 and comes back as 0xE9,
            // but 0xC3 becomes 'A' and stays 'A'.
            ansiToOem[code] = encode(cp1252ToUnicode(code), unicodeToCp437);
            oemToAnsi[code] = encode(cp437ToUnicode(code), unicodeToCp1252);
        }
    }
};

const CodeMaps& codeMaps() {
    // Built on the first call, so no other file's static initialization can see it empty.
    static const CodeMaps maps;
    return maps;
}

const std::array<std::pair<char16_t, unsigned char>, 128>& cp437Reverse() {
    static const auto table = [] {
        std::array<std::pair<char16_t, unsigned char>, 128> t{};
        for (int i = 0; i < 128; ++i) {
            t[i] = {Cp437High[i], static_cast<unsigned char>(128 + i)};
        }
        // Pairs sort by their Unicode value, the key unicodeToCp437 searches by; the code travels
        // along as the second member.
        std::sort(t.begin(), t.end());
        return t;
    }();
    return table;
}

// Computed for each character, since the input can be any UTF-16 unit. Each half of a surrogate
// pair gives its own '?', which keeps the length.
unsigned char toDisplayCode(char16_t ch) {
    return encode(ch, unicodeToCp1252);
}

} // namespace

char16_t cp437ToUnicode(unsigned char code) {
    return code < 128 ? code : Cp437High[code - 128];
}

char16_t cp1252ToUnicode(unsigned char code) {
    return code >= 0x80 && code < 0xA0 ? Cp1252C1[code - 0x80] : code;
}

int unicodeToCp437(char16_t ch) {
    if (ch < 128) {
        return ch;
    }
    const auto& table = cp437Reverse();
    const auto* it =
        std::lower_bound(table.begin(), table.end(), ch,
                         [](const auto& entry, char16_t c) { return entry.first < c; });
    // The result is an int so that -1, for a character the page lacks, stays apart from all 256
    // codes.
    return it != table.end() && it->first == ch ? it->second : -1;
}

int unicodeToCp1252(char16_t ch) {
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) {
        return ch;
    }
    for (int i = 0; i < 32; ++i) {
        if (Cp1252C1[i] == ch) {
            return 0x80 + i;
        }
    }
    return -1;
}

// Writes exactly text.size() bytes and no terminating zero; the caller provides the room and adds
// the zero if it needs one.
void displayToOemInto(QStringView text, char* out) {
    // Going through 1252 first means a Greek alpha, 0x03B1, arrives as 'a' even though 437 has a
    // code for it.
    const auto& toOem = codeMaps().ansiToOem;
    for (const QChar ch : text) {
        *out++ = static_cast<char>(toOem[toDisplayCode(ch.unicode())]);
    }
}

std::string displayToOemText(QStringView text) {
    std::string result(text.size(), '\0');
    displayToOemInto(text, result.data());
    return result;
}

QString oemToDisplayText(std::string_view text) {
    const auto& toAnsi = codeMaps().oemToAnsi;
    QString result(text.size(), Qt::Uninitialized);
    QChar* out = result.data();
    // The cast matters where char is signed: codes from 0x80 up would otherwise index before the
    // table.
    for (const char code : text) {
        *out++ = QChar(cp1252ToUnicode(toAnsi[static_cast<unsigned char>(code)]));
    }
    return result;
}

// For single words: anything past MaxWordLength is dropped before conversion, unlike in
// displayToOemText, which converts the whole text.
std::string DisplayToOem(const QString& word) {
    return displayToOemText(QStringView(word).left(MaxWordLength));
}

QString OemToDisplay(const std::string& word) {
    return oemToDisplayText(std::string_view(word).substr(0, MaxWordLength));
}

} // namespace spell
