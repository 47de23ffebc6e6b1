// Our spelling engine side by side with Aspell and Hunspell on the same words of the same text,
// in one process and one run: check speed, suggestion latency and what an open dictionary costs.
#include "checkers.h"
#include "measure.h"
#include "summary.h"
#include "support/fortunes.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <type_traits>
#include <unistd.h>

namespace {

// The suggestion sample: the first this many distinct unknown words of the text.
constexpr std::size_t SampleSize = 200;
// An odd count, so the median is a repetition that was really measured: the fourth of seven in
// order of speed.
constexpr int CheckRepetitions = 7;

// Turns a constructor's exception into a skipped benchmark and a null pointer, so that one checker
// that fails to open doesn't end the whole run. Callers must test for null and return before they
// enter their timing loop.
template <typename Checker> std::unique_ptr<Checker> openOrSkip(benchmark::State& state) {
    try {
        return std::make_unique<Checker>();
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return nullptr;
    }
}

// One pass over the words; a function of its own so that callgrind can count the instructions
// of the checks alone (count-instructions.sh collects inside it only).
template <typename Checker>
[[gnu::noinline]] std::size_t checkPass(Checker& checker, const std::vector<std::string>& words) {
    std::size_t known = 0;
    for (const std::string& word : words)
        known += checker.check(word);
    return known;
}

// Times whole passes over the text. The checker is opened before the loop, so the cost of opening
// stays out of the speed, and later iterations meet whatever the checker kept from earlier ones.
template <typename Checker>
void benchCheck(benchmark::State& state, const std::vector<std::string>& words) {
    const auto checker = openOrSkip<Checker>(state);
    if (!checker)
        return;
    std::size_t known = 0;
    for (auto _ : state) {
        // Assigned, not added up: each pass counts the same words again, and known% below is the
        // share of a single pass.
        known = checkPass(*checker, words);
        benchmark::DoNotOptimize(known);
    }
    // The library divides this by the time to get items_per_second, which the summary reads. Ten
    // iterations over 50,000 words count as 500,000 items.
    state.SetItemsProcessed(state.iterations() * std::int64_t(words.size()));
    state.counters["words"] = double(words.size());
    // words can't be empty here, since main leaves before registering anything when the text has
    // no words.
    state.counters["known%"] = 100.0 * double(known) / double(words.size());
}

// One suggestion list; a function of its own so that count-instructions.sh can count inside it.
template <typename Call, typename Checker, typename Word>
[[gnu::noinline]] std::size_t suggestCall(Call& call, Checker& checker, const Word& word) {
    return call(checker, word);
}

// One call per iteration, timed on its own, so the median is there to read off.
template <typename Checker, typename Word, typename Call>
void benchLatency(benchmark::State& state, const std::vector<Word>& sample, Call call) {
    // Must come before the loop: with an empty sample both sample[next] and the remainder by its
    // size would be undefined.
    if (sample.empty()) {
        state.SkipWithError("no words to time");
        return;
    }
    const auto checker = openOrSkip<Checker>(state);
    if (!checker)
        return;
    Latencies latencies;
    std::size_t entries = 0;
    std::size_t next = 0;
    for (auto _ : state) {
        std::size_t got = 0;
        // Only the call itself lies between the two clock readings; storing the latency and
        // stepping to the next word stay outside the measured time.
        const double micros =
            microsOf([&] { return suggestCall(call, *checker, sample[next]); }, got);
        // registerAll asks for as many iterations as the sample has words, so a run times each
        // word once; the wrap keeps the index in range should the counts ever differ.
        next = (next + 1) % sample.size();
        // The library wants seconds: 250 microseconds are passed on as 0.00025.
        state.SetIterationTime(micros / 1e6);
        latencies.add(micros);
        entries += got;
    }
    // The quantiles below index into the sorted list, so this must come first. With 200 latencies
    // the median is at index 99 (0.5 * 199, cut to a whole number) and p90 at 179.
    latencies.finish();
    state.counters["median_us"] = latencies.median();
    state.counters["p90_us"] = latencies.p90();
    state.counters["max_us"] = latencies.max();
    state.counters["entries/call"] = double(entries) / double(latencies.size());
}

// What an open checker costs: heap that opening adds, heap after one pass over the text on top
// (caches), and the resident pages of dictionary files it maps instead of reading them in.
template <typename Checker>
void benchOpen(benchmark::State& state, const std::vector<std::string>& words) {
    // Registered with one iteration, because the counters are plain assignments and a second round
    // would overwrite the first.
    for (auto _ : state) {
        // Taken before the heap reading, so that the nodes of this set are already part of
        // heapBefore and drop out of both differences.
        const std::set<std::uintptr_t> mappingsBefore = fileMappings();
        const double heapBefore = double(heapInUse());
        const auto checker = openOrSkip<Checker>(state);
        if (!checker)
            return;
        // Both readings are doubles before the subtraction: as unsigned numbers a heap that shrank
        // would wrap round to a huge value, here it shows as a negative one.
        state.counters["heapOpen"] = double(heapInUse()) - heapBefore;
        benchmark::DoNotOptimize(checkPass(*checker, words));
        // Measured from the same base, so it includes heapOpen: 40,000 bytes for opening and
        // 10,000 more after the pass show as 50,000.
        state.counters["heapAfterCheck"] = double(heapInUse()) - heapBefore;
        // Read while the checker is still alive, as mappings that it gave up would be gone from
        // the list. The pass comes first because pages of a mapped file become resident when they
        // are touched.
        state.counters["mappedAfterCheck"] = double(residentInNewFileMappings(mappingsBefore));
    }
}

// Only registers: the bodies run later, from RunSpecifiedBenchmarks in main. They hold references
// to the text and both samples, which must stay alive and unchanged until then. Each checker gets
// the words in its own encoding, but from the same list positions.
void registerAll(const FortuneText& text, const WordSample& unknown, const WordSample& typed) {
    benchmark::RegisterBenchmark(names::OpenOurs.c_str(), [&](benchmark::State& state) {
        benchOpen<QuelmChecker>(state, text.oem);
    })->Iterations(1);
    benchmark::RegisterBenchmark(names::OpenAspell.c_str(), [&](benchmark::State& state) {
        benchOpen<AspellChecker>(state, text.utf8);
    })->Iterations(1);
    benchmark::RegisterBenchmark(names::OpenHunspell.c_str(), [&](benchmark::State& state) {
        benchOpen<HunspellChecker>(state, text.utf8);
    })->Iterations(1);

    // Repeated, and run interleaved with the others (see main), so that a change of the
    // machine's pace meets all three alike; the summary takes the median repetition.
    const auto check = [](benchmark::internal::Benchmark* bench) {
        bench->Repetitions(CheckRepetitions)
            ->DisplayAggregatesOnly(true)
            ->Unit(benchmark::kMillisecond);
    };
    check(benchmark::RegisterBenchmark(names::CheckOurs.c_str(), [&](benchmark::State& state) {
        benchCheck<QuelmChecker>(state, text.oem);
    }));
    check(benchmark::RegisterBenchmark(names::CheckAspell.c_str(), [&](benchmark::State& state) {
        benchCheck<AspellChecker>(state, text.utf8);
    }));
    check(benchmark::RegisterBenchmark(names::CheckHunspell.c_str(), [&](benchmark::State& state) {
        benchCheck<HunspellChecker>(state, text.utf8);
    }));

    // Sets a fixed number of calls instead of letting the library choose one. An empty sample
    // still asks for one iteration, since the library accepts no count of zero; benchLatency then
    // reports the benchmark as skipped. Manual time makes the table show what microsOf measured.
    const auto latency = [](benchmark::internal::Benchmark* bench, std::size_t calls) {
        bench->Iterations(benchmark::IterationCount(std::max<std::size_t>(calls, 1)))
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    };
    latency(benchmark::RegisterBenchmark(names::SuggestOurs.c_str(),
                                         [&](benchmark::State& state) {
                                             benchLatency<QuelmChecker>(
                                                 state, unknown.display,
                                                 [](QuelmChecker& quelm, const QString& word) {
                                                     return quelm.suggest(word);
                                                 });
                                         }),
            unknown.display.size());
    latency(benchmark::RegisterBenchmark(
                names::SuggestAspell.c_str(),
                [&](benchmark::State& state) {
                    benchLatency<AspellChecker>(state, unknown.utf8,
                                                [](AspellChecker& aspell, const std::string& word) {
                                                    return aspell.suggest(word);
                                                });
                }),
            unknown.utf8.size());
    // Registers one more Aspell configuration on the same sample. The mode argument is an empty
    // tag whose type names the checker class, which lets a generic lambda take a type as an
    // ordinary argument.
    const auto aspellMode = [&](const std::string& name, auto mode) {
        using Checker = typename decltype(mode)::type;
        latency(benchmark::RegisterBenchmark(name.c_str(),
                                             [&](benchmark::State& state) {
                                                 benchLatency<Checker>(
                                                     state, unknown.utf8,
                                                     [](Checker& aspell, const std::string& word) {
                                                         return aspell.suggest(word);
                                                     });
                                             }),
                unknown.utf8.size());
    };
    aspellMode(names::SuggestAspellUltra, std::type_identity<AspellUltraChecker>{});
    aspellMode(names::SuggestAspellFast, std::type_identity<AspellFastChecker>{});
    latency(benchmark::RegisterBenchmark(names::SuggestHunspell.c_str(),
                                         [&](benchmark::State& state) {
                                             benchLatency<HunspellChecker>(
                                                 state, unknown.utf8,
                                                 [](HunspellChecker& hunspell,
                                                    const std::string& word) {
                                                     return hunspell.suggest(word);
                                                 });
                                         }),
            unknown.utf8.size());
    // Runs on the typed beginnings, not on the unknown words, so its median answers a different
    // question from those above.
    latency(benchmark::RegisterBenchmark(names::QuickOurs.c_str(),
                                         [&](benchmark::State& state) {
                                             benchLatency<QuelmChecker>(
                                                 state, typed.display,
                                                 [](QuelmChecker& quelm, const QString& text) {
                                                     return quelm.quickSuggest(text);
                                                 });
                                         }),
            typed.display.size());
}

} // namespace

int main(int argc, char** argv) {
    // Interleaved runs unless the command line says otherwise (a later flag wins).
    std::vector<char*> arguments(argv, argv + argc);
    // A named string that lives until main ends, since the argument list keeps a pointer to its
    // characters.
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    // Right after the program name and before the user's flags: {bench, --x} becomes {bench,
    // interleaving, --x}, so a user's own setting is read later and overrides this one.
    arguments.insert(arguments.begin() + 1, interleave.data());
    // Counted before the null is added: argv[argc] must be that null, which is not an argument
    // itself.
    argc = int(arguments.size());
    arguments.push_back(nullptr);
    argv = arguments.data();
    // Removes the flags it knows from argc and argv; whatever is left after the program name is an
    // error for the next check.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const FortuneText& text = fortuneText();
    // The first call of fortuneText reads the files, so this work is done before any benchmark
    // starts.
    if (text.oem.empty()) {
        std::fprintf(stderr, "no fortune files in /usr/share/games/fortunes (Debian fortunes)\n");
        return 1;
    }
    WordSample unknown;
    WordSample typed;
    try {
        // Opened just to choose the samples. Its scope ends with the try block, so this checker is
        // gone before benchOpen takes its first readings.
        QuelmChecker quelm;
        unknown = unknownWords(quelm.dictionary(), SampleSize);
        typed = typedBeginnings(quelm.dictionary(), SampleSize);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(englishDictionaryPath()), error.what());
        return 1;
    }
    std::printf("text: %d fortune files, %lld bytes, %zu checked words; samples: %zu distinct "
                "unknown words, %zu typed beginnings\n",
                text.files, static_cast<long long>(text.bytes), text.oem.size(),
                unknown.display.size(), typed.display.size());
    registerAll(text, unknown, typed);
    // Colour for a terminal only, so that a saved report reads plainly.
    SummaryReporter reporter(isatty(fileno(stdout)) ? SummaryReporter::OO_ColorTabular
                                                    : SummaryReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
