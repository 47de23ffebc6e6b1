// Loading a user dictionary of 100,000 words: in order, shuffled (a hand-edited file) and
// reversed (one written under a locale that sorts the other way). The sorted file is the
// yardstick: the other two should cost about the same.
#include "spell/engine/userdictionary.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <random>
#include <string>
#include <vector>

using namespace spell;

namespace {

constexpr int WordCount = 100000;

enum class Order { Sorted, Shuffled, Reversed };

QByteArray userFile(Order order) {
    std::vector<std::string> words;
    for (int i = 0; i < WordCount; ++i) {
        std::string word;
        for (int n = i; word.size() < 3 || n > 0; n /= 26)
            word += char('a' + n % 26);
        words.push_back(word);
    }
    TUserWords sorted;
    for (const std::string& word : words)
        sorted.add(word);
    words = sorted.words();
    if (order == Order::Shuffled)
        std::shuffle(words.begin(), words.end(), std::mt19937(97));
    if (order == Order::Reversed)
        std::reverse(words.begin(), words.end());
    QByteArray text;
    for (const std::string& word : words)
        text.append(word.data(), qsizetype(word.size())).append("\r\n");
    return text;
}

void BM_LoadUserWords(benchmark::State& state) {
    const QByteArray text = userFile(Order(state.range(0)));
    for (auto _ : state) {
        TUserWords words;
        words.addLines(text);
        benchmark::DoNotOptimize(words.count());
    }
    state.SetItemsProcessed(state.iterations() * WordCount);
}
BENCHMARK(BM_LoadUserWords)
    ->ArgName("order(0 sorted, 1 shuffled, 2 reversed)")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);

} // namespace
