/*
 * Tests the way from a word list to a dictionary file and back. readWordList and WordListBuilder
 * turn text into sorted words in lookup form and record what they dropped and why; keepWithin
 * trims the result to a number of nodes, and buildDct lays it out as a file. TDictionary then
 * opens that file, so that lookups and checkTree can compare the tree with the words that went in.
 */
#include "engine/dictionary_fixture.h"
#include "support/core/scriptedprompts.h"

#include <gtest/gtest.h>
#include <set>

using namespace spell;

using namespace dictionarytest;

namespace {

std::vector<QByteArray> dropped(const WordListResult& list, DropReason reason) {
    return list.dropped[size_t(reason)];
}

TEST(Mkdct, WordListKeepsWhatALookupCanFind) {
    // "The" and "the" fold to one word and count as one duplicate, the indented "dog's" is trimmed
    // and stored as "dog", and the empty line is skipped without a record. The run of 51 letters
    // is one over the longest word.
    const WordListResult list = readWordList("The\nthe\r\n  dog's\nwell-known\n\xe2\x82\xacuro\n"
                                             "caf\xc3\xa9\n\n" +
                                             QByteArray(51, 'x') + "\n");
    EXPECT_EQ(list.words, (std::vector<std::string>{oem("café"), "dog", "the"}));
    EXPECT_EQ(list.duplicates, 1);
    EXPECT_EQ(dropped(list, DropReason::NotWordChar), std::vector<QByteArray>{"well-known"});
    EXPECT_EQ(dropped(list, DropReason::NotInCodePage).size(), 1u);
    EXPECT_EQ(dropped(list, DropReason::TooLong).size(), 1u);
}

// A lookup strips a final 's, so the word before it is what a dictionary stores for the line.
TEST(Mkdct, PossessiveLineStoresItsWordWhenNotListedOtherwise) {
    const WordListResult list =
        readWordList("Kinko's\nMcDonald's\ndog\ndog's\nJones's's\n's\nPJ's\n");
    EXPECT_EQ(list.words, (std::vector<std::string>{"dog", "jones's", "kinko", "mcdonald", "pj"}));
    // Five lines lose a final 's; the lone "'s" has no word before it and is dropped instead.
    // "dog" is listed in its own right, which leaves four bases. One ending is removed per word,
    // so "Jones's's" becomes "jones's", just as its lookup does.
    EXPECT_EQ(list.possessives, 5);
    EXPECT_EQ(list.possessiveBases,
              (std::vector<QByteArray>{"Kinko's", "McDonald's", "Jones's's", "PJ's"}));
    EXPECT_EQ(dropped(list, DropReason::Possessive), std::vector<QByteArray>{"'s"});
    testsupport::ScriptedPrompts prompts;
    TDictionary dictionary(prompts);
    openBytes(dictionary, buildDct(list.words).file);
    for (const char* word : {"Kinko's", "McDonald's", "PJ's", "dog's", "Jones's's"})
        EXPECT_TRUE(dictionary.Lookup(word)) << word;
}

// Words are stored as a text shows them to a lookup: a letter code page 437 lacks by its best
// fit, without invisible format characters, a word with an accented first letter also
// capitalised, forbidden words nowhere.
TEST(Mkdct, BuilderStoresWordsAsTheCheckerSeesThem) {
    WordListBuilder builder;
    builder.addList("S\xc3\xa3o\n\xc3\xa9l\n\xc3\xa1ngel\nActons\nca\xc2\xadsa\xe2\x80\x8e\n");
    builder.addForms({{QString::fromUtf8("\xc3\xa9poca"), 1}, {QStringLiteral("Acton"), 0}});
    builder.forbid(QStringLiteral("Actons"));
    const WordListResult list = builder.finish();
    // "angel" comes from the capitalised "Ángel": code page 437 has no Á, so its best fit A is
    // stored and folded. The accented words sort after the plain ones by their byte values: é, É,
    // á.
    EXPECT_EQ(list.words,
              (std::vector<std::string>{"acton", "angel", "casa", "sao", oem("él"), oem("época"),
                                        oem("Él"), oem("Época"), oem("ángel")}));
    EXPECT_EQ(list.forbidden, 1);
    EXPECT_TRUE(dropped(list, DropReason::NotInCodePage).empty());
}

TEST(Mkdct, ApostropheAccentsStoreTheUnaccentedSpelling) {
    for (const bool on : {false, true}) {
        WordListBuilder builder;
        builder.setApostropheAccents(on);
        builder.addList("perch\xc3\xa9\ncitt\xc3\xa0\nno\xc3\xabl\n");
        // An accent on the last letter adds a spelling with the bare letter and an apostrophe, as
        // "perché" gives "perche'"; "noël" has its accent inside and gains nothing.
        const std::vector<std::string> words = builder.finish().words;
        const std::vector<std::string> plain = {oem("città"), oem("noël"), oem("perché")};
        if (on)
            EXPECT_EQ(words, (std::vector<std::string>{"citta'", oem("città"), oem("noël"),
                                                       "perche'", oem("perché")}));
        else
            EXPECT_EQ(words, plain);
    }
}

// When the words outgrow the tree, those made by more affixes go first, then the longer ones.
TEST(Mkdct, KeepWithinDropsTheHighestRanksFirst) {
    WordListBuilder builder;
    builder.addForms({{QStringLiteral("cat"), 0},
                      {QStringLiteral("cats"), 1},
                      {QStringLiteral("catalogue"), 1},
                      {QStringLiteral("dog"), 0},
                      {QStringLiteral("dogs"), 2}});
    WordListResult list = builder.finish();
    // "cat" takes 3 nodes, "catalogue" 6 more after the shared "cat", "cats" 1, "dog" 3 and "dogs"
    // 1, which makes 14. Each keepWithin call below trims the list left by the one before and
    // returns how many words it removed.
    ASSERT_EQ(treeNodes(list.words), 3u + 6 + 1 + 3 + 1);
    EXPECT_EQ(keepWithin(list, 14), 0u);
    EXPECT_EQ(keepWithin(list, 13), 1u) << "dogs has two affixes";
    EXPECT_EQ(list.words, (std::vector<std::string>{"cat", "catalogue", "cats", "dog"}));
    EXPECT_EQ(keepWithin(list, 7), 1u) << "catalogue is longer than cats";
    EXPECT_EQ(list.words, (std::vector<std::string>{"cat", "cats", "dog"}));
    EXPECT_EQ(keepWithin(list, 6), 1u);
    // Removing either word still leaves 3 nodes, over the limit of 2, so both go.
    EXPECT_EQ(keepWithin(list, 2), 2u);
    EXPECT_TRUE(list.words.empty());
}

// Walks every list of the tree: letters unique per list, root within its limit, runs in one block.
void checkTree(TDictionary& dictionary, std::uint32_t first, int depth, int& words) {
    // Words have at most fifty letters, so a deeper list means a loop in the Child links. The
    // failure returns from this call alone and so ends the recursion.
    ASSERT_LE(depth, 50);
    std::set<char> letters;
    for (std::uint32_t n = first;; ++n) {
        // Siblings have consecutive numbers, so adding one moves along the list until LastSibling;
        // ReadEntry throws if the run leaves the file.
        const TDictNode node = dictionary.ReadEntry(n);
        EXPECT_TRUE(letters.insert(node.Letter).second) << "letter repeated in list " << first;
        EXPECT_EQ(dct::placeOfNode(n).block, dct::placeOfNode(first).block) << "list " << first;
        words += node.EndOfWord;
        if (node.Child != 0)
            checkTree(dictionary, node.Child, depth + 1, words);
        if (node.LastSibling)
            break;
    }
    if (depth == 0) {
        EXPECT_LE(letters.size(), size_t(dct::MaxRootNodes));
    }
}

TEST(Mkdct, FixtureTreeHoldsEveryKeptWordAndMeetsTheLimits) {
    const WordListResult list = readWordList(fixtureWordList());
    testsupport::ScriptedPrompts prompts;
    TDictionary dictionary(prompts);
    openBytes(dictionary, buildDct(list.words).file);
    for (const std::string& word : list.words)
        EXPECT_TRUE(dictionary.Lookup(word)) << word;
    int words = 0;
    checkTree(dictionary, 1, 0, words);
    // The lookups show that no word is missing, and the equal count that the tree holds no others.
    EXPECT_EQ(words, int(list.words.size()));
}

// Thousands of words force lists past block boundaries; a lookup should load few blocks.
TEST(Mkdct, LargeTreeKeepsListsInsideBlocksAndLookupsWork) {
    std::vector<std::string> words;
    // 26 x 26 pairs with four tails make 2704 words. The tails differ in length, so no two words
    // are equal and the count can be compared with the size of the list.
    for (char a = 'a'; a <= 'z'; ++a)
        for (char b = 'a'; b <= 'z'; ++b)
            for (const char* tail : {"", "x", "yz", "ing"})
                words.push_back(std::string{a, b} + tail);
    const DctLayout layout = buildDct([&] {
        // The loops produce "aayz" before "aaing", so the words are sorted before they go to
        // buildDct, as the lists from readWordList are.
        std::sort(words.begin(), words.end());
        return words;
    }());
    testsupport::ScriptedPrompts prompts;
    TDictionary dictionary(prompts);
    openBytes(dictionary, layout.file);
    EXPECT_GT(dictionary.NodeCount(), 2000u);
    int count = 0;
    checkTree(dictionary, 1, 0, count);
    EXPECT_EQ(count, int(words.size()));
    for (const std::string& word : words)
        ASSERT_TRUE(dictionary.Lookup(word)) << word;
    // "zzy" is a path in the tree, on the way to "zzyz", but not a word.
    EXPECT_FALSE(dictionary.Lookup("zzy"));
}

TEST(Mkdct, LimitsOfTheFormatAreErrors) {
    EXPECT_THROW(buildDct({}), std::runtime_error);
    EXPECT_THROW(buildDct({""}), std::runtime_error);
    std::vector<std::string> manyFirstLetters;
    for (int c = 1; c < 256; ++c)
        manyFirstLetters.push_back(std::string(1, char(c)));
    std::sort(manyFirstLetters.begin(), manyFirstLetters.end());
    EXPECT_NO_THROW(buildDct(manyFirstLetters)) << "255 first letters fit";
    // A string of one zero byte is not the empty word refused above; it adds a 256th first letter,
    // one more than the root list can hold, and stands in front to keep the order.
    manyFirstLetters.insert(manyFirstLetters.begin(), std::string(1, '\0'));
    EXPECT_THROW(buildDct(manyFirstLetters), std::runtime_error);
}

} // namespace
