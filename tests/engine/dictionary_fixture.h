#pragma once

#include "spell/engine/charsets.h"
#include "spell/engine/dictionary.h"
#include "spell/engine/dictionaryformat.h"
#include "tools/mkdct/dctbuilder.h"
#include "tools/mkdct/wordlist.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace dictionarytest {

using namespace spell;

// Code page 437 bytes for text written in the test sources.
inline std::string oem(const char* utf8) {
    std::string out;
    for (const QChar ch : QString::fromUtf8(utf8))
        out += char(unicodeToCp437(ch.unicode()));
    return out;
}

inline QByteArray fixtureWordList() {
    QFile file(QUELM_FIXTURES "/dictionary_words.txt");
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The .DCT that mkdct makes of the fixture word list.
inline QByteArray fixtureDictionary() {
    return buildDct(readWordList(fixtureWordList()).words).file;
}

inline QByteArray dictionaryOf(std::vector<std::string> words) {
    std::sort(words.begin(), words.end());
    return buildDct(words).file;
}

// A header with the right signature followed by the given nodes.
inline QByteArray rawDictionary(const std::vector<TDictNode>& nodes) {
    QByteArray file(dct::HeaderSize, '\0');
    file.replace(dct::SignatureOffset, qsizetype(dct::SignatureText.size()),
                 dct::SignatureText.data(), qsizetype(dct::SignatureText.size()));
    for (const TDictNode& node : nodes) {
        const std::uint32_t raw = node.raw();
        for (int i = 0; i < 4; ++i)
            file.append(char(raw >> (8 * i)));
    }
    return file;
}

inline void openBytes(TDictionary& dictionary, const QByteArray& bytes,
                      const QString& userFile = {}) {
    dictionary.Open(memoryDictionarySource(bytes), userFile);
}

// The engine reads a mapped file's whole blocks in place and copies everything else, so node
// access is tested through both.
enum class Source { Memory, MappedFile };

inline const char* sourceName(Source source) {
    return source == Source::Memory ? "bytes in memory" : "mapped file";
}
inline void PrintTo(Source source, std::ostream* os) {
    *os << sourceName(source);
}

// Opens the bytes as they are, or as the file DICT.DCT written to `folder` and opened by path.
inline void openFrom(Source source, TDictionary& dictionary, const QByteArray& bytes,
                     const QDir& folder) {
    if (source == Source::Memory) {
        openBytes(dictionary, bytes);
        return;
    }
    QFile file(folder.filePath(QStringLiteral("DICT.DCT")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write the test dictionary");
    file.close();
    dictionary.Open(file.fileName(), QStringLiteral("USERDCT.NONE"));
}

} // namespace dictionarytest
