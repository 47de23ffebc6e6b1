/*
 * Checks TSuggestList, which scores candidates against a target word and keeps the best ones in
 * order. SetTarget comes first, as it sets the limit and the word that AddCandidate compares with.
 * The tests then read the list back through its links.
 */
#include "spell/engine/suggestlist.h"

#include <gtest/gtest.h>

using namespace spell;

namespace {

struct Entry {
    std::string word;
    int score;
    bool operator==(const Entry&) const = default;
};

// Follows the links from First to the null at the end and checks that Count agrees with the number
// of entries found, so each test that uses it checks both.
std::vector<Entry> entries(const TSuggestList& list) {
    std::vector<Entry> result;
    for (const TSuggestion* s = list.First(); s; s = s->NextSuggestion())
        result.push_back({s->Word(), s->Score()});
    EXPECT_EQ(int(result.size()), list.Count());
    return result;
}

} // namespace

TEST(TSuggestList, StartsEmptyWithNoTarget) {
    TSuggestList list(nullptr);
    EXPECT_EQ(list.MaxCount(), 0);
    EXPECT_EQ(list.Word(), "");
    EXPECT_EQ(list.Count(), 0);
}

TEST(TSuggestList, TargetSetsCodeAndLengths) {
    TSuggestList list(nullptr);
    list.SetTarget(5, "tymczak");
    EXPECT_EQ(list.Code(), "T520");
    // The lengths are the target's plus and minus 2: 7 letters give 5 and 9. The lower one is not
    // held at zero, so one letter gives -1.
    EXPECT_EQ(list.MinLength(), 5);
    EXPECT_EQ(list.MaxLength(), 9);
    list.SetTarget(5, "a");
    EXPECT_EQ(list.MinLength(), -1);
    list.SetTarget(5, std::string(60, 'a'));
    EXPECT_EQ(list.Word().size(), 50u);
}

TEST(TSuggestList, OrdersByScoreAndKeepsTiesInTheOrderFound) {
    TSuggestList list(nullptr);
    list.SetTarget(10, "teh");
    for (const char* candidate : {"tea", "xyz", "ten", "the", "teh", "tee"})
        list.AddCandidate(candidate);
    // teh is added fifth but moves to the front with 100, while the four words with 66 stay in the
    // order they were added.
    const std::vector<Entry> expected = {{"teh", 100}, {"tea", 66}, {"ten", 66},
                                         {"the", 66},  {"tee", 66}, {"xyz", 0}};
    EXPECT_EQ(entries(list), expected);
}

TEST(TSuggestList, FullListDropsACandidateEqualToItsLast) {
    TSuggestList list(nullptr);
    list.SetTarget(2, "teh");
    list.AddCandidate("teh"); // 100
    list.AddCandidate("tea"); // 66
    list.AddCandidate("ten"); // 66: equal to the last of a full list, dropped
    EXPECT_EQ(entries(list), (std::vector<Entry>{{"teh", 100}, {"tea", 66}}));
    list.AddCandidate("xyz"); // 0: below the last of a full list, dropped
    list.AddCandidate("the"); // 66: equal again, dropped
    EXPECT_EQ(entries(list), (std::vector<Entry>{{"teh", 100}, {"tea", 66}}));
}

TEST(TSuggestList, FullListPushesOutItsLastForABetterCandidate) {
    TSuggestList list(nullptr);
    list.SetTarget(2, "teh");
    // Kept in spite of its score of 0, because the list still has room.
    list.AddCandidate("xyz"); // 0
    list.AddCandidate("tea"); // 66
    EXPECT_EQ(entries(list), (std::vector<Entry>{{"tea", 66}, {"xyz", 0}}));
    // The list is full, so this entry goes in front and xyz, now the last, drops out.
    list.AddCandidate("teh"); // 100
    EXPECT_EQ(entries(list), (std::vector<Entry>{{"teh", 100}, {"tea", 66}}));
}

TEST(TSuggestList, KeepsNothingWhenNoneAreWanted) {
    TSuggestList list(nullptr);
    list.SetTarget(0, "teh");
    list.AddCandidate("the");
    EXPECT_EQ(list.Count(), 0);
}
