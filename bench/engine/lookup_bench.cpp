// Lookup speed on ENGLISH.DCT over the prose of Debian's fortunes data files, alone and with
// SPANISH.DCT as a second language (compare the two rates of one run), and what an open
// dictionary costs in memory beyond the user words.
#include "spell/engine/dictionary.h"
#include "support/fortunes.h"

#include <QDir>
#include <QFileInfo>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <malloc.h>
#include <new>

using namespace spell;

namespace {

// Constant-initialised, so operator new can already count while other files' static objects are
// being built; atomic because any thread may allocate.
std::atomic<long long> liveHeapBytes{0};

void BM_Lookup(benchmark::State& state) {
    const std::vector<std::string>& words = fortuneText().oem;
    SilentPrompts prompts;
    // Declared after the prompts it refers to, so it is destroyed before them.
    TDictionary dictionary(prompts);
    if (!dictionary.Open(englishDictionaryPath(), "USERDCT.NONE")) {
        state.SkipWithError("ENGLISH.DCT missing beside the benchmark");
        return;
    }
    long long known = 0;
    for (auto _ : state)
        for (const std::string& word : words)
            known += dictionary.Lookup(word);
    state.SetItemsProcessed(state.iterations() * qint64(words.size()));
    state.counters["words"] = double(words.size());
    // known adds up over all iterations, hence the division by both: 1,900 hits in 2 passes over
    // 1,000 words give 95.
    state.counters["known%"] = 100.0 * double(known) / double(state.iterations() * words.size());
}
BENCHMARK(BM_Lookup)->Unit(benchmark::kMillisecond);

// The same words with a second language: only the words English lacks reach SPANISH.DCT.
void BM_LookupWithSecondLanguage(benchmark::State& state) {
    const std::vector<std::string>& words = fortuneText().oem;
    SilentPrompts prompts;
    TDictionary dictionary(prompts);
    const QString spanish = QFileInfo(englishDictionaryPath()).dir().filePath("SPANISH.DCT");
    if (!dictionary.Open(englishDictionaryPath(), "USERDCT.NONE") || !QFileInfo(spanish).isFile()) {
        state.SkipWithError("ENGLISH.DCT or SPANISH.DCT missing beside the benchmark");
        return;
    }
    dictionary.SetSecondDictionary(spanish);
    long long known = 0;
    for (auto _ : state)
        for (const std::string& word : words)
            known += dictionary.Lookup(word);
    state.SetItemsProcessed(state.iterations() * qint64(words.size()));
    state.counters["words"] = double(words.size());
    state.counters["known%"] = 100.0 * double(known) / double(state.iterations() * words.size());
}
BENCHMARK(BM_LookupWithSecondLanguage)->Unit(benchmark::kMillisecond);

void BM_OpenDictionaryMemory(benchmark::State& state) {
    SilentPrompts prompts;
    long long cost = 0;
    for (auto _ : state) {
        TDictionary dictionary(prompts);
        // Taken after the constructor, so the cost is what Open allocates and still holds; blocks
        // it frees again cancel out.
        const long long before = liveHeapBytes;
        if (!dictionary.Open(englishDictionaryPath(), "USERDCT.NONE")) {
            state.SkipWithError("ENGLISH.DCT missing beside the benchmark");
            return;
        }
        cost = liveHeapBytes - before;
        dictionary.Close();
    }
    state.counters["heapBytes"] = double(cost);
    // The size of the file on disk, not a measure of the pages resident.
    state.counters["mappedBytes"] = double(QFileInfo(englishDictionaryPath()).size());
}
BENCHMARK(BM_OpenDictionaryMemory)->Unit(benchmark::kMicrosecond);

} // namespace

// Counts live heap bytes so the open dictionary's cost can be read off.
void* operator new(size_t size) {
    // malloc(0) may return null, which would be taken for a failure below.
    void* p = std::malloc(size ? size : 1);
    if (!p)
        throw std::bad_alloc();
    // The block's real size, which can exceed the request; delete can ask for the same figure, so
    // the count balances.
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
