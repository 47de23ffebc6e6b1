#include "listmode.h"

#include "wordscan.h"

#include "spell/engine/charsets.h"
#include "spell/engine/dictionary.h"

#include <string>

namespace {

// Input is checked a run at a time so that memory stays bounded for any input. Each run is held
// three times over (bytes, UTF-16, code page 437); 32 KiB keeps that small and costs no speed.
constexpr size_t ChunkBytes = 32 * 1024;

// Where a run may end: after the last ASCII separator (an ASCII byte is never part of a longer
// UTF-8 sequence, and a separator ends any word), or, in a run that is one giant word, before
// the last character (all of it when there is no character start at all: not UTF-8).
size_t runEnd(const std::string& bytes) {
    for (size_t i = bytes.size(); i > 0; --i) {
        const auto byte = static_cast<unsigned char>(bytes[i - 1]);
        if (byte < 0x80 && !isWordChar(byte)) {
            return i;
        }
    }
    size_t end = bytes.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(bytes[end]) & 0xC0) == 0x80) {
        --end;
    }
    return end > 0 ? end : bytes.size();
}

bool listUnknown(TDictionary& dictionary, std::string_view bytes, std::FILE* out) {
    std::string report;
    const QString text = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    scanCheckedWords(text, [&](const ScannedWord& word) {
        if (!dictionary.Lookup(word.oem)) {
            report += word.text.toUtf8().toStdString();
            report += '\n';
        }
    });
    return std::fwrite(report.data(), 1, report.size(), out) == report.size();
}

} // namespace

bool runList(TDictionary& dictionary, std::FILE* in, std::FILE* out) {
    std::string pending;
    std::string block(ChunkBytes, '\0');
    size_t got = 0;
    while ((got = std::fread(block.data(), 1, block.size(), in)) > 0) {
        pending.append(block, 0, got);
        if (pending.size() < ChunkBytes) {
            continue;
        }
        const size_t end = runEnd(pending);
        if (!listUnknown(dictionary, std::string_view(pending).substr(0, end), out)) {
            return false;
        }
        pending.erase(0, end);
    }
    return !std::ferror(in) && listUnknown(dictionary, pending, out) && std::fflush(out) == 0;
}
