#include "listmode.h"

#include "wordscan.h"

#include "spell/engine/charsets.h"
#include "spell/engine/dictionary.h"
#include "spell/engine/skippedwords.h"

#include <QStringDecoder>

#include <string>

using namespace spell;

namespace {

// Input is checked a run at a time so that memory stays bounded for any input. Each run is held
// three times over (bytes, UTF-16, code page 437); 32 KiB keeps that small and costs no speed.
constexpr size_t ChunkBytes = size_t(32) * 1024;
// A word still going on at the end of a run is carried into the next one; only a word longer
// than this is checked in pieces, so that one endless word cannot take all memory.
constexpr qsizetype MaxCarried = qsizetype(1024) * 1024;

unsigned char codeOf(QChar ch) {
    char code = 0;
    displayToOemInto(QStringView(&ch, 1), &code);
    return static_cast<unsigned char>(code);
}

// Where the piece may end: just after its last character that `ends` accepts, looking no further
// back than `from` (what came before was carried because it holds none); 0 when there is none.
template <typename Ends> qsizetype pieceEnd(const QString& text, qsizetype from, Ends ends) {
    for (qsizetype i = text.size(); i > from; --i) {
        if (ends(codeOf(text[i - 1]))) {
            return i;
        }
    }
    return 0;
}

bool listUnknown(TDictionary& dictionary, const QString& text, ScanRules rules, std::FILE* out) {
    std::string report;
    scanCheckedWords(text, rules, [&](const ScannedWord& word) {
        if (!dictionary.Lookup(word.oem)) {
            report += word.text.toUtf8().toStdString();
            report += '\n';
        }
    });
    return std::fwrite(report.data(), 1, report.size(), out) == report.size();
}

} // namespace

bool runList(TDictionary& dictionary, bool skipAddresses, std::FILE* in, std::FILE* out) {
    // Keeps a character cut by a run's end for the next run.
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString pending;
    ScanRules rules{skipAddresses, false};
    std::string block(ChunkBytes, '\0');
    size_t got = 0;
    while ((got = std::fread(block.data(), 1, block.size(), in)) > 0) {
        const qsizetype carried = pending.size();
        pending += decoder.decode(QByteArrayView(block.data(), qsizetype(got)));
        // Pieces end at a space, so that an address is seen whole; with none for longer than an
        // address can be, at a word's end inside that run.
        qsizetype end = pieceEnd(pending, carried, isRunBreak);
        bool cutsRun = false;
        if (end == 0 && pending.size() > MaxAddressLength) {
            end = pieceEnd(pending, carried, [](unsigned char c) { return !isWordChar(c); });
            cutsRun = true;
        }
        if (end == 0 && pending.size() > MaxCarried) {
            end = pending.size();
        }
        if (end > 0) {
            if (!listUnknown(dictionary, pending.left(end), rules, out)) {
                return false;
            }
            pending.remove(0, end);
            rules.continuesLongRun = cutsRun;
        }
    }
    return !std::ferror(in) && listUnknown(dictionary, pending, rules, out) &&
           std::fflush(out) == 0;
}
