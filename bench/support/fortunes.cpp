/*
 * Makes the word lists the benchmarks run on. fortuneText reads and splits the fortune files at
 * its first call and keeps the result for the rest of the run, each word at the same index in both
 * encodings. The two samplers walk that list from the start and ask a dictionary's Lookup, so the
 * same files and dictionary give the same samples.
 */
#include "support/fortunes.h"

#include "spell/engine/bufferpchar.h"
#include "spell/engine/charsets.h"
#include "spell/engine/dictionary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <set>

using namespace spell;

namespace {

const QString FortuneFolder = QStringLiteral("/usr/share/games/fortunes");

std::string toUtf8(const std::string& oem) {
    return OemToDisplay(oem).toUtf8().toStdString();
}

void addSample(WordSample& sample, const std::string& oem) {
    sample.display.push_back(OemToDisplay(oem));
    sample.utf8.push_back(toUtf8(oem));
}

} // namespace

QString englishDictionaryPath() {
    // Follows the link to the real executable, so neither the working directory nor a symlink used
    // to start it changes the folder.
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath())
               .absolutePath() +
           QStringLiteral("/ENGLISH.DCT");
}

QStringList fortuneFiles() {
    QStringList files;
    const QDir dir(FortuneFolder);
    // Sorted by name, which fixes the text order and with it the words that get into the samples.
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files, QDir::Name)) {
        if (info.isSymLink() || info.suffix() == QLatin1String("dat") ||
            info.suffix() == QLatin1String("u8"))
            continue;
        files << info.filePath();
    }
    return files;
}

const FortuneText& fortuneText() {
    static const FortuneText text = [] {
        FortuneText result;
        for (const QString& path : fortuneFiles()) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QByteArray bytes = file.readAll();
            result.bytes += bytes.size();
            ++result.files;
            const std::string oemText = displayToOemText(QString::fromUtf8(bytes));
            auto buffer = TPCharBuffer::CreateForText(oemText);
            // An empty word marks the end of the text.
            for (std::string word = buffer->NextWord(); !word.empty(); word = buffer->NextWord()) {
                if (word.size() < 2 || buffer->isNumber())
                    continue;
                // Converted before the move on the next line, which leaves word without its value.
                result.utf8.push_back(toUtf8(word));
                result.oem.push_back(std::move(word));
            }
        }
        return result;
    }();
    return text;
}

WordSample unknownWords(TDictionary& dictionary, std::size_t count) {
    WordSample sample;
    std::set<std::string> seen;
    for (const std::string& word : fortuneText().oem) {
        if (sample.display.size() == count)
            break;
        // Lookup comes first, so only unknown words enter the set; a repeated one fails the insert
        // and is passed over.
        if (!dictionary.Lookup(word) && seen.insert(word).second)
            addSample(sample, word);
    }
    return sample;
}

WordSample typedBeginnings(TDictionary& dictionary, std::size_t count) {
    WordSample sample;
    std::set<std::string> seen;
    for (const std::string& word : fortuneText().oem) {
        if (sample.display.size() == count)
            break;
        // "hello" gives "hel"; a later "help" adds nothing, and "the" is too short to count.
        if (word.size() > 3 && dictionary.Lookup(word) && seen.insert(word.substr(0, 3)).second)
            addSample(sample, word.substr(0, 3));
    }
    return sample;
}
