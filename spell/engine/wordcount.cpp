#include "wordcount.h"
#include "buffer.h"

#include "charsets.h"

#include "platform/core/eventpump.h"

#include <QElapsedTimer>
#include <QSet>

#include <string>

namespace spell {

namespace {

// The word as the user words compare it: letter case ignored for every letter, accented ones too
// (ÉTÉ and été are one word), accents kept (été and ete are two).
QString uniqueKey(const std::string& word) {
    QString text;
    text.reserve(qsizetype(word.size()));
    for (const char c : word) {
        text.append(QChar(cp437ToUnicode(static_cast<unsigned char>(c))));
    }
    return text.toCaseFolded();
}

} // namespace

void TAbsBuffer::CountWords(int& Words, int& Unique, WordCountProgress& progress,
                            platform::EventPump& events) {
    ResetPosition();
    Words = 0;
    Unique = 0;
    QSet<QString> listed;
    if (!progress.isVisible()) {
        progress.show();
    }
    // Showing the figures and letting events through cost far more than a word: both wait for the
    // next 10 ms, so a long text is counted in moments and the window still answers at once.
    constexpr qint64 PumpIntervalMs = 10;
    QElapsedTimer sincePump;
    std::string word;
    do {
        word = NextWord();
        if (!word.empty()) {
            ++Words;
            listed.insert(uniqueKey(word));
        }
        if (sincePump.isValid() && sincePump.elapsed() < PumpIntervalMs && !word.empty())
            continue;
        progress.update(Words, static_cast<int>(listed.size()));
        events.processPending();
        sincePump.start();
        if (!progress.isVisible()) {
            Words = 0;
            listed.clear();
            break;
        }
    } while (!word.empty());
    Unique = static_cast<int>(listed.size());
}

} // namespace spell
