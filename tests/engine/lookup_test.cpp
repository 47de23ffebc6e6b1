/*
 * Pins down which spellings Lookup accepts, through the main dictionary and through user words. A
 * word is cut to fifty characters, A-Z are folded to lower case and a final 's is removed before
 * it is compared. SetUp opens the common fixture from memory, and tests that need other words open
 * their own list over it.
 */
#include "engine/dictionary_fixture.h"
#include "spell/engine/lookup.h"
#include "support/core/scriptedprompts.h"

#include <gtest/gtest.h>

using namespace spell;

using namespace dictionarytest;

namespace {

class Lookup : public testing::Test {
protected:
    void SetUp() override { openBytes(dictionary, fixtureDictionary()); }
    testsupport::ScriptedPrompts prompts;
    TDictionary dictionary{prompts};
};

TEST_F(Lookup, Normalisation) {
    const std::string fifty = "a" + std::string(49, 'b');
    // "car" and "cart" show that a node can end a word and still have children, and "ca" that a
    // mere prefix is unknown. "dogs'" fails because a bare final apostrophe is not a possessive,
    // and "'s" because nothing is left once it is stripped.
    struct Row {
        std::string word;
        bool known;
    } rows[] = {
        {"the", true},           {"The", true},
        {"THE", true},           {"dog's", true},
        {"DOG'S", true},         {"dogs'", false},
        {"car", true},           {"cart", true},
        {"ca", false},           {"carts", false},
        {oem("éclair"), true},   {oem("Éclair"), true},
        {oem("Ångström"), true}, {oem("ångström"), false},
        {"o'clock", true},       {"4th", true},
        {"'s", false},           {"", false},
        {"spel", false},         {"spelling's", true},
        {"naive", false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(dictionary.Lookup(row.word), row.known) << row.word;
    // Only A-Z fold: mkdct stores "Éclair" beside "éclair", a tree of "éclair" alone has not it.
    openBytes(dictionary, dictionaryOf({oem("éclair")}));
    EXPECT_FALSE(dictionary.Lookup(oem("Éclair")));
}

TEST_F(Lookup, OnlyTheFirstFiftyCharactersCount) {
    const std::string fifty = std::string(49, 'q') + "z";
    openBytes(dictionary, dictionaryOf({fifty}));
    EXPECT_TRUE(dictionary.Lookup(fifty + "0123456789"));
    EXPECT_TRUE(dictionary.Lookup(fifty + "'s")) << "the cut comes before the possessive";
    // The 49 letters lead to a node that has a child but ends no word.
    EXPECT_FALSE(dictionary.Lookup(fifty.substr(0, 49)));
    EXPECT_EQ(lookupForm(fifty + "xyz"), fifty);
}

TEST_F(Lookup, UserWordsAreKnownInAnyCase) {
    EXPECT_TRUE(dictionary.AddWord("Zorblat"));
    for (const char* word : {"zorblat", "ZORBLAT", "zorblat's", "Zorblat'S"})
        EXPECT_TRUE(dictionary.Lookup(word)) << word;
    EXPECT_FALSE(dictionary.Lookup("zorbla"));
}

TEST_F(Lookup, ClosedDictionaryKnowsOnlyUserWords) {
    EXPECT_TRUE(dictionary.AddWord("zorblat"));
    // Close drops the main dictionary but keeps the user words in memory, so "cart", known while
    // it was open, is now unknown.
    dictionary.Close();
    EXPECT_FALSE(dictionary.Lookup("cart"));
    EXPECT_TRUE(dictionary.Lookup("zorblat"));
}

} // namespace
