#pragma once

#include <QByteArray>

namespace testsupport {

// The bytes of a UTF-16 file of `text`, byte order mark first.
inline QByteArray utf16(const char16_t* text, bool littleEndian) {
    QByteArray bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (const char16_t* p = text; *p; ++p) {
        const char low = char(*p & 0xFF);
        const char high = char(*p >> 8);
        bytes += littleEndian ? low : high;
        bytes += littleEndian ? high : low;
    }
    return bytes;
}

} // namespace testsupport
