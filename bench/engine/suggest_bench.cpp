// Latency of the suggestion lists on ENGLISH.DCT: GetSuggestions over the words of Debian's
// fortunes data files that the dictionary does not know, GetQuickSuggestions over the beginnings
// of known words. Each call is timed on its own so the median can be reported.
#include "platform/core/prompts.h"
#include "spell/engine/charsets.h"
#include "spell/engine/dictionary.h"
#include "spell/engine/suggest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <set>

namespace {

class SilentPrompts : public platform::Prompts {
public:
    platform::Answer message(platform::MessageKind, const QString&, platform::Buttons) override {
        return platform::Answer::Ok;
    }
};

// The build puts the dictionaries beside the benchmark.
QString englishDictionary() {
    return QFileInfo(QFileInfo("/proc/self/exe").canonicalFilePath()).absolutePath() +
           "/ENGLISH.DCT";
}

// Distinct words of the fortunes texts, two characters or more, in the order first met.
std::vector<std::string> fortuneWords() {
    std::vector<std::string> words;
    std::set<std::string> seen;
    const QDir dir("/usr/share/games/fortunes");
    for (const QString& name : dir.entryList({"*.u8"}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        std::string word;
        const auto flush = [&] {
            const bool number = std::all_of(word.begin(), word.end(), [](char c) {
                return isDigitChar(static_cast<unsigned char>(c));
            });
            if (word.size() >= 2 && !number && seen.insert(word).second)
                words.push_back(word);
            word.clear();
        };
        for (const char c : displayToOemText(QString::fromUtf8(file.readAll()))) {
            if (isWordChar(static_cast<unsigned char>(c)))
                word += c;
            else
                flush();
        }
        flush();
    }
    return words;
}

struct BenchWords {
    std::vector<QString> unknown;  // what a spell check would ask suggestions for
    std::vector<QString> prefixes; // the first three letters of known words, as typed
};

const BenchWords& benchWords(TDictionary& dictionary) {
    static const BenchWords words = [&dictionary] {
        BenchWords result;
        std::set<std::string> prefixes;
        for (const std::string& word : fortuneWords()) {
            if (!dictionary.Lookup(word))
                result.unknown.push_back(OemToDisplay(word));
            else if (word.size() > 3 && prefixes.insert(word.substr(0, 3)).second)
                result.prefixes.push_back(OemToDisplay(word.substr(0, 3)));
        }
        return result;
    }();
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
    if (!dictionary.Open(englishDictionary(), "USERDCT.NONE")) {
        state.SkipWithError("ENGLISH.DCT missing beside the benchmark");
        return;
    }
    const int max = int(state.range(0));
    timeEach(state, benchWords(dictionary).unknown,
             [&](const QString& word) { return GetSuggestions(dictionary, word, max); });
}
BENCHMARK(BM_GetSuggestions)->Arg(10)->Arg(255)->Unit(benchmark::kMillisecond);

void BM_GetQuickSuggestions(benchmark::State& state) {
    SilentPrompts prompts;
    TDictionary dictionary(prompts);
    if (!dictionary.Open(englishDictionary(), "USERDCT.NONE")) {
        state.SkipWithError("ENGLISH.DCT missing beside the benchmark");
        return;
    }
    const int max = int(state.range(0));
    timeEach(state, benchWords(dictionary).prefixes,
             [&](const QString& text) { return GetQuickSuggestions(dictionary, text, max); });
}
BENCHMARK(BM_GetQuickSuggestions)->Arg(10)->Arg(255)->Unit(benchmark::kMillisecond);

} // namespace
