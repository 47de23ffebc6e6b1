/*
 * Converts between file bytes and UTF-16 text for Windows-1252, UTF-8 and UTF-16. Bytes that are
 * not valid UTF-8 are carried through the text as lone low surrogates: fromUtf8() makes them where
 * validSequenceAt() finds no character, and toUtf8() finds them with isEscape() and writes the
 * bytes back. Byte-order marks get no special treatment; decodeText() and encodeText() in
 * textfile.cpp strip and add them. The functions share no state beyond constant tables.
 */
#include "document/textcodecs.h"

#include <algorithm>
#include <array>

namespace document {

namespace textcodecs {

namespace {

// Windows-1252 for the bytes 0x80-0x9F. The five bytes the code page leaves undefined map to the
// C1 controls of the same value, as Windows itself does, so that any byte survives a round trip.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Added to an invalid byte, 0x80 to 0xFF, this gives U+DC80 to U+DCFF, the range isEscape() tests
// for.
constexpr char16_t EscapeBase = 0xDC00;

bool isContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// The length of the valid UTF-8 character at `at`, or 0: no overlong forms, no surrogates,
// nothing above U+10FFFF.
int validSequenceAt(QByteArrayView bytes, qsizetype at, char32_t& code) {
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[at + i]); };
    const unsigned char lead = byte(0);
    int length = 0;
    // The bounds of the second byte, narrowed below for four leads: E0 and F0 exclude overlong
    // forms, ED the surrogates from U+D800 on, F4 what lies above U+10FFFF. Leads C0 and C1 could
    // only begin overlong forms, so they match no branch.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The length test must come first: it keeps byte(1) and the loop below within `bytes` when a
    // character is cut off at the end.
    if (bytes.size() - at < length || byte(1) < low || byte(1) > high)
        return 0;
    for (int i = 1; i < length; ++i) {
        if (!isContinuation(byte(i)))
            return 0;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC. After a
        // failure `code` may hold such a partial value, so callers must look at the length first.
        code = (code << 6) | (byte(i) & 0x3F);
    }
    return length;
}

// A low surrogate after a high one is half of a real character: U+1F480 is D83D DC80, and taking
// its second unit for the byte 0x80 would tear the pair apart.
bool isEscape(QStringView text, qsizetype i) {
    const char16_t u = text[i].unicode();
    return u >= EscapeBase + 0x80 && u <= EscapeBase + 0xFF &&
           (i == 0 || !text[i - 1].isHighSurrogate());
}

} // namespace

QString fromWindows1252(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (char c : bytes) {
        // Where char is signed, byte 0x93 would be negative and miss the range test; unsigned, it
        // picks entry 0x13, U+201C.
        const auto b = static_cast<unsigned char>(c);
        *out++ = (b >= 0x80 && b < 0xA0) ? QChar(HighControls[b - 0x80]) : QChar(b);
    }
    return text;
}

std::optional<QByteArray> toWindows1252(QStringView text) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            *out++ = char(u);
            continue;
        }
        const auto* hit = std::find(HighControls.begin(), HighControls.end(), u);
        // One character without a byte voids the whole result; encodeText() then falls back to
        // UTF-8. U+0080 is such a character, since byte 0x80 stands for U+20AC.
        if (hit == HighControls.end())
            return std::nullopt;
        *out++ = char(0x80 + (hit - HighControls.begin()));
    }
    return bytes;
}

Utf8Reading fromUtf8(QByteArrayView bytes) {
    Utf8Reading reading;
    // Never more UTF-16 units than bytes: four bytes make at most a surrogate pair.
    QString& text = reading.text;
    text.resize(bytes.size());
    QChar* const begin = text.data();
    QChar* out = begin;
    for (qsizetype i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            *out++ = QChar(b);
            ++i;
            continue;
        }
        char32_t code = 0;
        const int length = validSequenceAt(bytes, i, code);
        // Only one byte is passed over, so that a valid character right after it is still found:
        // E2 82 41 gives U+DCE2, U+DC82 and "A", with two invalid bytes counted.
        if (length == 0) {
            *out++ = QChar(char16_t(EscapeBase + b));
            ++reading.invalidBytes;
            ++i;
            continue;
        }
        if (QChar::requiresSurrogates(code)) {
            *out++ = QChar(QChar::highSurrogate(code));
            *out++ = QChar(QChar::lowSurrogate(code));
        } else {
            *out++ = QChar(char16_t(code));
        }
        // decodeCharacters() weighs this count against invalidBytes to choose between UTF-8 and
        // Windows-1252, so ASCII is left out of both.
        ++reading.multiByteCharacters;
        i += length;
    }
    text.truncate(out - begin);
    return reading;
}

QByteArray toUtf8(QStringView text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isEscape(text, i))
            continue;
        // Qt converts the run before the escape, and the escape then adds its single byte: "a",
        // U+DC80, "b" becomes 61 80 62. Other lone surrogates stay in the runs, where Qt replaces
        // them, so they do not survive.
        bytes += text.sliced(start, i - start).toUtf8();
        bytes += char(text[i].unicode() - EscapeBase);
        start = i + 1;
    }
    bytes += text.sliced(start).toUtf8();
    return bytes;
}

QString fromUtf16(QByteArrayView bytes, Endian endian) {
    // An odd last byte would be dropped silently; decodeCharacters() sets it aside beforehand.
    QString text(bytes.size() / 2, Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        *out++ = endian == Endian::Little ? QChar(char16_t(first | second << 8))
                                          : QChar(char16_t(first << 8 | second));
    }
    return text;
}

// Shifts, not a memory copy, order the two bytes, so the result does not depend on the machine:
// U+20AC is AC 20 in little endian, 20 AC in big.
QByteArray toUtf16(QStringView text, Endian endian) {
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    char* out = bytes.data();
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        const char low = char(u & 0xFF);
        const char high = char(u >> 8);
        *out++ = endian == Endian::Little ? low : high;
        *out++ = endian == Endian::Little ? high : low;
    }
    return bytes;
}

} // namespace textcodecs

} // namespace document
