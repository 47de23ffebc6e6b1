// Lookup speed on ENGLISH.DCT over the prose of Debian's fortunes data files, and what an open
// dictionary costs in memory beyond the user words.
#include "platform/core/prompts.h"
#include "spell/engine/charsets.h"
#include "spell/engine/dictionary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {

std::atomic<long long> liveHeapBytes{0};

class NoPrompts : public platform::Prompts {
public:
    platform::Answer message(platform::MessageKind, const QString&, platform::Buttons) override {
        return platform::Answer::Ok;
    }
};

QString dictionaryPath;

// The words a spell check would look up: runs of WordChars, two characters or more, not numbers.
std::vector<std::string> fortuneWords() {
    std::vector<std::string> words;
    const QDir dir("/usr/share/games/fortunes");
    for (const QString& name : dir.entryList({"*.u8"}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const std::string text = displayToOemText(QString::fromUtf8(file.readAll()));
        std::string word;
        auto flush = [&] {
            const bool number = std::all_of(word.begin(), word.end(), [](char c) {
                return isDigitChar(static_cast<unsigned char>(c));
            });
            if (word.size() >= 2 && !number)
                words.push_back(word);
            word.clear();
        };
        for (const char c : text) {
            if (isWordChar(static_cast<unsigned char>(c)))
                word += c;
            else
                flush();
        }
        flush();
    }
    return words;
}

void BM_Lookup(benchmark::State& state) {
    static const std::vector<std::string> words = fortuneWords();
    NoPrompts prompts;
    TDictionary dictionary(prompts);
    if (!dictionary.Open(dictionaryPath, "USERDCT.NONE")) {
        state.SkipWithError("ENGLISH.DCT missing beside the benchmark");
        return;
    }
    long long known = 0;
    for (auto _ : state)
        for (const std::string& word : words)
            known += dictionary.Lookup(word);
    state.SetItemsProcessed(state.iterations() * qint64(words.size()));
    state.counters["words"] = double(words.size());
    state.counters["known%"] = 100.0 * double(known) / double(state.iterations() * words.size());
}
BENCHMARK(BM_Lookup)->Unit(benchmark::kMillisecond);

void BM_OpenDictionaryMemory(benchmark::State& state) {
    NoPrompts prompts;
    long long cost = 0;
    for (auto _ : state) {
        TDictionary dictionary(prompts);
        const long long before = liveHeapBytes;
        if (!dictionary.Open(dictionaryPath, "USERDCT.NONE")) {
            state.SkipWithError("ENGLISH.DCT missing beside the benchmark");
            return;
        }
        cost = liveHeapBytes - before;
        dictionary.Close();
    }
    state.counters["heapBytes"] = double(cost);
    state.counters["mappedBytes"] = double(QFileInfo(dictionaryPath).size());
}
BENCHMARK(BM_OpenDictionaryMemory)->Unit(benchmark::kMicrosecond);

} // namespace

// Counts live heap bytes so the open dictionary's cost can be read off.
void* operator new(size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p)
        throw std::bad_alloc();
    liveHeapBytes += (long long)malloc_usable_size(p);
    return p;
}
void operator delete(void* p) noexcept {
    if (p)
        liveHeapBytes -= (long long)malloc_usable_size(p);
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    operator delete(p);
}

int main(int argc, char** argv) {
    dictionaryPath = QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath() + "/ENGLISH.DCT";
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
