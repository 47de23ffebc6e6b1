// Latency of the suggestion lists on ENGLISH.DCT: GetSuggestions over the words of Debian's
// fortunes data files that the dictionary does not know, GetQuickSuggestions over the beginnings
// of known words. Each call is timed on its own so the median can be reported.
#include "spell/engine/dictionary.h"
#include "spell/engine/suggest.h"
#include "support/fortunes.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>

using namespace spell;

namespace {

// Every distinct word of the fortunes text that the dictionary does not know, and every distinct
// three-letter beginning of a longer known word.
const WordSample& unknown(TDictionary& dictionary) {
    static const WordSample words = unknownWords(dictionary, SIZE_MAX);
    return words;
}
const WordSample& beginnings(TDictionary& dictionary) {
    static const WordSample words = typedBeginnings(dictionary, SIZE_MAX);
    return words;
}

// Times fn on every word, one call at a time, and reports the median and the 90th percentile.
template <typename Fn>
void timeEach(benchmark::State& state, const std::vector<QString>& words, Fn fn) {
    std::vector<double> micros;
    long long entries = 0;
    for (auto _ : state) {
        for (const QString& word : words) {
            const auto start = std::chrono::steady_clock::now();
            const QStringList list = fn(word);
            const auto end = std::chrono::steady_clock::now();
            micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
            entries += list.size();
        }
    }
    if (micros.empty())
        return;
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p90_us"] = micros[micros.size() * 9 / 10];
    state.counters["max_us"] = micros.back();
    state.counters["words"] = double(words.size());
    state.counters["entries/call"] = double(entries) / double(micros.size());
    state.SetItemsProcessed(qint64(micros.size()));
}

void BM_GetSuggestions(benchmark::State& state) {
    SilentPrompts prompts;
    TDictionary dictionary(prompts);
    if (!dictionary.Open(englishDictionaryPath(), "USERDCT.NONE")) {
        state.SkipWithError("ENGLISH.DCT missing beside the benchmark");
        return;
    }
    const int max = int(state.range(0));
    timeEach(state, unknown(dictionary).display,
             [&](const QString& word) { return GetSuggestions(dictionary, word, max); });
}
BENCHMARK(BM_GetSuggestions)->Arg(10)->Arg(255)->Unit(benchmark::kMillisecond);

void BM_GetQuickSuggestions(benchmark::State& state) {
    SilentPrompts prompts;
    TDictionary dictionary(prompts);
    if (!dictionary.Open(englishDictionaryPath(), "USERDCT.NONE")) {
        state.SkipWithError("ENGLISH.DCT missing beside the benchmark");
        return;
    }
    const int max = int(state.range(0));
    timeEach(state, beginnings(dictionary).display,
             [&](const QString& text) { return GetQuickSuggestions(dictionary, text, max); });
}
BENCHMARK(BM_GetQuickSuggestions)->Arg(10)->Arg(255)->Unit(benchmark::kMillisecond);

} // namespace
