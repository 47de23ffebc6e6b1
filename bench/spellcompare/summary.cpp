/*
 * Passes the runs on to the normal console table, keeps one run for each benchmark name, and
 * prints the comparison once all benchmarks are done. ReportRuns fills the map as results come in;
 * Finalize reads it through counter(), where 0 stands for a missing result and makes the line that
 * depends on it drop out. Registration and lookup must use the same constants from names, or a
 * result isn't found.
 */
#include "summary.h"

#include <cstdio>
#include <ostream>

namespace {

// The pattern may hold up to three conversions, all for doubles; printf ignores the arguments a
// shorter pattern leaves over. Text beyond 199 characters is cut off.
std::string format(const char* pattern, double a, double b = 0, double c = 0) {
    char text[200];
    std::snprintf(text, sizeof text, pattern, a, b, c);
    return text;
}

const char* verdict(bool met) {
    return met ? "met" : "MISSED";
}

} // namespace

void SummaryReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    // A repeated benchmark counts by its median repetition, any other by its one run.
    for (const Run& run : runs) {
        // A skipped benchmark is left out of the map, so counter() gives 0 for it and no ratio is
        // built on it.
        if (run.error_occurred)
            continue;
        // The bare registered name, without the suffixes for iterations, repetitions or manual
        // time that the table shows, so it equals the constant in names.
        const std::string& name = run.run_name.function_name;
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
            runs_.insert_or_assign(name, run);
        else if (run.run_type == Run::RT_Iteration && run.repetitions <= 1)
            runs_.insert_or_assign(name, run);
    }
}

// A missing run and a missing counter both give 0, so callers test for a value above 0 before they
// divide by it.
double SummaryReporter::counter(const std::string& name, const std::string& counter) const {
    const auto run = runs_.find(name);
    if (run == runs_.end())
        return 0;
    const auto value = run->second.counters.find(counter);
    return value == run->second.counters.end() ? 0 : double(value->second);
}

void SummaryReporter::Finalize() {
    ConsoleReporter::Finalize();
    std::ostream& out = GetOutputStream();
    out << "\nSummary (ours against Aspell and Hunspell, same words, same run)\n";

    const double ours = counter(names::CheckOurs, "items_per_second");
    const double aspell = counter(names::CheckAspell, "items_per_second");
    const double hunspell = counter(names::CheckHunspell, "items_per_second");
    // All three are needed: this rules out a division by zero, and a run filtered to some
    // benchmarks prints no half comparison.
    if (ours > 0 && aspell > 0 && hunspell > 0) {
        out << format("  Lookup %.2f M words/s; aspell_speller_check %.2f M words/s; "
                      "Hunspell::spell %.2f M words/s\n",
                      ours / 1e6, aspell / 1e6, hunspell / 1e6);
        // Speeds, so ours is on top. With 3.0 M words/s against Aspell's 2.0 M the ratio is 1.50x:
        // the first goal is met, the 2x one missed, as 3.0 is below 4.0.
        out << format("  Lookup speed: %.2fx Aspell's check, %.2fx Hunspell's spell", ours / aspell,
                      ours / hunspell)
            << " (goal above 1x Aspell: " << verdict(ours > aspell)
            << "; moonshot 2x: " << verdict(ours >= 2 * aspell) << ")\n";
    }

    const double suggest = counter(names::SuggestOurs, "median_us");
    const double aspellSuggest = counter(names::SuggestAspell, "median_us");
    const double hunspellSuggest = counter(names::SuggestHunspell, "median_us");
    if (suggest > 0 && aspellSuggest > 0 && hunspellSuggest > 0) {
        out << format("  median suggestion list: GetSuggestions %.1f us; aspell_speller_suggest "
                      "%.1f us; Hunspell::suggest %.1f us\n",
                      suggest, aspellSuggest, hunspellSuggest);
        // Times, so ours is below the line: 500 us for Aspell against 50 us give 10.0x, and the
        // goal is met because 500 is at least 5 * 50.
        out << format("  GetSuggestions: %.1fx faster than Aspell, %.1fx faster than Hunspell",
                      aspellSuggest / suggest, hunspellSuggest / suggest)
            << " (goal 5x Aspell: " << verdict(aspellSuggest >= 5 * suggest) << ")\n";
    }
    // Aspell's quicker modes give shorter lists, nearer ours in length.
    for (const auto& [name, mode] : {std::pair{names::SuggestAspellUltra, "ultra"},
                                     std::pair{names::SuggestAspellFast, "fast"}}) {
        // Each mode is judged by itself, so one that didn't run loses its own line only.
        const double median = counter(name, "median_us");
        if (suggest > 0 && median > 0)
            out << "  aspell_speller_suggest, sug-mode " << mode
                << format(": median %.1f us, %.1f entries a list; GetSuggestions %.1fx faster",
                          median, counter(name, "entries/call"), median / suggest)
                << format(" (%.1f entries)\n", counter(names::SuggestOurs, "entries/call"));
    }
    if (const double quick = counter(names::QuickOurs, "median_us"); quick > 0)
        out << format("  median GetQuickSuggestions %.1f us (max %.1f us)\n", quick,
                      counter(names::QuickOurs, "max_us"));

    const double heap = counter(names::OpenOurs, "heapOpen");
    // Only our own figure decides whether these lines appear; a rival that didn't run is printed
    // as 0 bytes. The goal compares with 65,536 bytes, so exactly 64 KiB misses it.
    if (heap > 0) {
        out << format("  open dictionary, heap: TDictionary %.0f bytes; aspell_speller %.0f bytes; "
                      "Hunspell %.0f bytes",
                      heap, counter(names::OpenAspell, "heapOpen"),
                      counter(names::OpenHunspell, "heapOpen"))
            << " (goal under 64 KiB: " << verdict(heap < 64 * 1024) << ")\n";
        out << format("  mapped dictionary pages resident after a pass: TDictionary %.0f bytes; "
                      "aspell_speller %.0f bytes; Hunspell %.0f bytes\n",
                      counter(names::OpenOurs, "mappedAfterCheck"),
                      counter(names::OpenAspell, "mappedAfterCheck"),
                      counter(names::OpenHunspell, "mappedAfterCheck"));
    }
}
