/*
 * Checks Similarity, which scores from 0 to 100 how alike a misspelt word and a candidate are. The
 * rows fix exact scores, including those where a shared letter goes unmatched, so a change in how
 * runs are found shows up.
 */
#include "spell/engine/similarity.h"

#include <gtest/gtest.h>

using namespace spell;

TEST(Similarity, ScoresAsMatchRunsFindsRuns) {
    const struct {
        const char* name;
        const char* misspelt;
        const char* candidate;
        // The rows fit twice the matched letters over both lengths, as a percentage rounded down:
        // teh and the match 2 letters, so 400 / 6 gives 66.
        int score;
    } rows[] = {
        {"swapped letters", "teh", "the", 66},
        {"final letter alone on one side is not matched", "abc", "abxc", 57},
        {"identical words", "spell", "spell", 100},
        {"identical two letters", "ab", "ab", 100},
        {"no common letter", "abc", "xyz", 0},
        {"one-letter word", "a", "a", 0},
        {"one-letter word against a longer one", "a", "abc", 0},
        {"empty words", "", "", 0},
        // After "sep" the limits shrink so "rate" is never compared.
        {"shrinking limits hide a later run", "seperate", "separate", 50},
        {"shrinking limits, short candidate", "cabcab", "cbcc", 60},
        // After the run "ca" the scan of a jumps past it.
        {"scan advances by the run", "acaaa", "caba", 44},
        {"transposed vowels", "recieve", "receive", 71},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Similarity(row.misspelt, row.candidate), row.score) << row.name;
}

TEST(Similarity, OnlyTheFirstFiftyCharactersCount) {
    const std::string word(50, 'a');
    // Were "xyz" counted in the length, 50 matched letters out of 53 + 50 would give 97, not 100.
    EXPECT_EQ(Similarity(word + "xyz", word), Similarity(word, word));
}
