#pragma once

#include <benchmark/benchmark.h>
#include <map>
#include <string>
#include <vector>

// The benchmark names the summary compares.
namespace names {
inline const std::string CheckOurs = "Check/Lookup";
inline const std::string CheckAspell = "Check/aspell_speller_check";
inline const std::string CheckHunspell = "Check/Hunspell::spell";
inline const std::string SuggestOurs = "Suggest/GetSuggestions";
inline const std::string SuggestAspell = "Suggest/aspell_speller_suggest";
inline const std::string SuggestHunspell = "Suggest/Hunspell::suggest";
inline const std::string SuggestAspellUltra = "Suggest/aspell_speller_suggest-ultra";
inline const std::string SuggestAspellFast = "Suggest/aspell_speller_suggest-fast";
inline const std::string QuickOurs = "Suggest/GetQuickSuggestions";
inline const std::string OpenOurs = "OpenDictionary/TDictionary";
inline const std::string OpenAspell = "OpenDictionary/aspell_speller";
inline const std::string OpenHunspell = "OpenDictionary/Hunspell";
} // namespace names

// The console table, then the ratios of ours against Aspell and Hunspell, each beside its goal.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    explicit SummaryReporter(OutputOptions options) : ConsoleReporter(options) {}
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    // A counter of the named benchmark's last run; 0 when it did not run.
    double counter(const std::string& name, const std::string& counter) const;

    std::map<std::string, Run> runs_;
};
