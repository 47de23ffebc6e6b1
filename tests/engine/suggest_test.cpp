/*
 * Checks GetSuggestions and GetQuickSuggestions on small dictionaries built in memory. The
 * Suggestions fixture builds one from a word list and tests order, limits and letter case. The
 * SuggestionWalks tests write the tree nodes by hand, to show that a walk ends on a very deep tree
 * and throws on a malformed one.
 */
#include "engine/dictionary_fixture.h"
#include "spell/engine/suggest.h"
#include "support/core/scriptedprompts.h"

#include <gtest/gtest.h>

using namespace spell;

using namespace dictionarytest;

namespace {

QByteArray suggestDictionary() {
    QFile file(QUELM_FIXTURES "/suggest_words.txt");
    // EXPECT and not ASSERT, because the ASSERT macros return without a value and so cannot be
    // used in a function that returns one.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return buildDct(readWordList(file.readAll()).words).file;
}

// Lists compared as one string, which gtest prints readably.
std::string joined(const QStringList& list) {
    return list.join(" | ").toStdString();
}

QStringList utf8List(std::initializer_list<const char*> words) {
    QStringList list;
    for (const char* word : words)
        list.append(QString::fromUtf8(word));
    return list;
}

class Suggestions : public testing::Test {
protected:
    void SetUp() override { openBytes(dictionary, suggestDictionary()); }
    testsupport::ScriptedPrompts prompts;
    TDictionary dictionary{prompts};
};

TEST_F(Suggestions, SplitWordsFirstThenSoundAlikesBySimilarity) {
    const struct {
        const char* word;
        int max;
        // Falling similarity decides the order after the splits: for recieve, recipe matches 5
        // letters of 7 + 6 and scores 76, ahead of receive with 5 of 7 + 7 and 71. With a limit of
        // 1 the split "a lot" takes the only place.
        QStringList expected;
    } rows[] = {
        {"alot", 10, {"a lot", "allot", "alto"}},
        {"Alot", 10, {"A lot", "Allot", "Alto"}},
        {"ALOT", 10, {"A LOT", "ALLOT", "ALTO"}},
        {"alot", 1, {"a lot"}},
        {"into", 10, {"in to", "into", "in"}},
        // Equal scores keep the tree's order; "then" does not sound like "teh".
        {"teh", 10, {"tea", "tee", "the", "thee", "to"}},
        {"Teh", 3, {"Tea", "Tee", "The"}},
        {"thn", 10, {"the", "thee", "then", "to", "tea", "tee"}},
        {"recieve", 10, {"recipe", "receive"}},
        {"cafe", 10, utf8List({"café"})},
        {"zzz", 10, {}},
        {"", 10, {}},
        {"alot", 0, {}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(joined(GetSuggestions(dictionary, QString::fromUtf8(row.word), row.max)),
                  joined(row.expected))
            << row.word << " max " << row.max;
    }
}

TEST_F(Suggestions, UserWordsAreSplitPartsButNotSoundAlikes) {
    // If the word were not added, the empty list for zorv below would prove nothing about user
    // words.
    ASSERT_TRUE(dictionary.AddWord("zorb"));
    EXPECT_EQ(joined(GetSuggestions(dictionary, "zorbdog", 10)), "zorb dog");
    EXPECT_EQ(joined(GetSuggestions(dictionary, "zorv", 10)), "");
}

TEST_F(Suggestions, QuickSuggestionsCompleteTheTypedText) {
    const struct {
        const char* text;
        int max;
        // Completions come in alphabetical order and in the letter case of the typed text. The
        // text itself is not among them, so spell gives speller first and spelt gives nothing.
        QStringList expected;
    } rows[] = {
        {"Spel", 10, {"Spell", "Speller", "Spelling", "Spells", "Spelt"}},
        {"spel", 2, {"spell", "speller"}},
        {"spell", 10, {"speller", "spelling", "spells"}},
        {"SPE", 10, {"SPELL", "SPELLER", "SPELLING", "SPELLS", "SPELT", "SPEND"}},
        {"caf", 10, utf8List({"café"})},
        {"spelt", 10, {}},
        {"spx", 10, {}},
        {"q", 10, {}},
        {"", 3, {"a", "allot", "aloft"}},
        {"spel", 0, {}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(joined(GetQuickSuggestions(dictionary, QString::fromUtf8(row.text), row.max)),
                  joined(row.expected))
            << row.text << " max " << row.max;
    }
}

TEST_F(Suggestions, QuickSuggestionsWalkTheWholeTreeForAnEmptyText) {
    // 28 is tied to suggest_words.txt and changes with its words. The limit of 255 is far enough
    // above it not to cut the list.
    EXPECT_EQ(GetQuickSuggestions(dictionary, "", 255).size(), 28);
}

// A chain of 60 letters: entries are cut to 50 characters, so the walk stops there instead of
// listing the same 50-letter entry over and over.
TEST(SuggestionWalks, StopAtFiftyLetters) {
    std::vector<TDictNode> chain;
    // Nodes are numbered from 1 and a child of 0 means none, so node 60 ends the chain. The flags
    // make each node the end of a word and the last of its list.
    for (std::uint32_t n = 1; n <= 60; ++n)
        chain.push_back({n < 60 ? n + 1 : 0, true, true, 'a'});
    testsupport::ScriptedPrompts prompts;
    TDictionary dictionary(prompts);
    openBytes(dictionary, rawDictionary(chain));
    QStringList quick = GetQuickSuggestions(dictionary, "", 255);
    // Each depth from 1 to 50 gives one entry. This is an ASSERT because back() must not be called
    // on an empty list.
    ASSERT_EQ(quick.size(), 50);
    EXPECT_EQ(quick.back(), QString(50, u'a'));
    // removeDuplicates returns how many entries it removed, so 0 means that none was listed twice.
    EXPECT_EQ(quick.removeDuplicates(), 0);
    QStringList suggestions = GetSuggestions(dictionary, QString(50, u'a'), 255);
    EXPECT_EQ(suggestions.removeDuplicates(), 0);
    EXPECT_TRUE(suggestions.contains(QString(50, u'a')));
}

// Nodes 2k and 2k+1 ("a", "e") both lead to the list at 2k+2: a valid lookup, but not a tree,
// and the number of paths doubles with every level.
std::vector<TDictNode> sharedLists(int levels) {
    std::vector<TDictNode> nodes = {{2, false, true, 'a'}};
    for (int level = 0; level < levels; ++level) {
        // The size before the two pushes is one less than the number of this level's first node,
        // so adding 3 skips the pair: at level 0 the size is 1, the pair is nodes 2 and 3, and
        // next is 4. The last level has no child.
        const std::uint32_t next = level + 1 < levels ? std::uint32_t(nodes.size()) + 3 : 0;
        nodes.push_back({next, true, false, 'a'});
        nodes.push_back({next, true, true, 'e'});
    }
    return nodes;
}

// Each row breaks the tree in its own way, and each walk must end with TEDictionaryCorrupt. The
// forty shared levels hold only 81 nodes but 2^40 paths to the bottom, and at 41 letters they stay
// under the cut at 50, so the length limit alone would not end that walk in reasonable time.
TEST(SuggestionWalks, HostileTreesAreCorruptAndEnd) {
    const struct {
        const char* name;
        std::vector<TDictNode> nodes;
    } rows[] = {
        {"child is its own list", {{1, true, true, 'a'}}},
        {"child back into a list on the path", {{2, true, true, 'a'}, {2, true, true, 'e'}}},
        {"child back to the root from deep down",
         {{2, false, true, 'a'}, {3, true, true, 'e'}, {1, true, true, 'i'}}},
        {"lists shared along forty levels", sharedLists(40)},
        {"child beyond the end of the file", {{2, false, true, 'a'}, {900, true, true, 'e'}}},
        {"sibling run into the end of the file", {{2, false, true, 'a'}, {0, true, false, 'e'}}},
    };
    for (const auto& row : rows) {
        testsupport::ScriptedPrompts prompts;
        TDictionary dictionary(prompts);
        openBytes(dictionary, rawDictionary(row.nodes));
        EXPECT_THROW(GetQuickSuggestions(dictionary, "", 255), TEDictionaryCorrupt) << row.name;
        EXPECT_THROW(GetQuickSuggestions(dictionary, "a", 255), TEDictionaryCorrupt) << row.name;
        // The trees hold only vowels and begin with a, so their words share the sound code of this
        // target, and its 40 letters call for entries far down the tree.
        EXPECT_THROW(GetSuggestions(dictionary, QString(40, u'a'), 255), TEDictionaryCorrupt)
            << row.name;
    }
}

} // namespace
