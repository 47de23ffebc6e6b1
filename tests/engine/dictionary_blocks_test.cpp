#include "engine/dictionary_fixture.h"
#include "support/core/scriptedprompts.h"

#include <gtest/gtest.h>

using namespace dictionarytest;

namespace {

TEST(DictionaryBlocks, NodesOnEitherSideOfABlockBoundary) {
    EXPECT_EQ(dct::placeOfNode(1).block, 0);
    EXPECT_EQ(dct::placeOfNode(1).slot, 0);
    EXPECT_EQ(dct::placeOfNode(128).block, 0);
    EXPECT_EQ(dct::placeOfNode(128).slot, 127);
    EXPECT_EQ(dct::placeOfNode(129).block, 1);
    EXPECT_EQ(dct::placeOfNode(129).slot, 0);
    EXPECT_EQ(dct::placeOfNode(dct::MaxNodes).block, 32767);
}

// Node n carries n in its Child field, so every read shows where it came from.
TEST(DictionaryBlocks, ReadEntryLoadsTheBlockThatHoldsTheNode) {
    std::vector<TDictNode> nodes;
    for (std::uint32_t n = 1; n <= 300; ++n)
        nodes.push_back({n, false, n == 1, 'a'});
    testsupport::ScriptedPrompts prompts;
    TDictionary dictionary(prompts);
    openBytes(dictionary, rawDictionary(nodes));
    EXPECT_EQ(dictionary.BlockNumber(), 0);
    EXPECT_EQ(dictionary.ReadEntry(128).Child, 128u);
    EXPECT_EQ(dictionary.BlockNumber(), 0);
    EXPECT_EQ(dictionary.ReadEntry(129).Child, 129u);
    EXPECT_EQ(dictionary.BlockNumber(), 1);
    EXPECT_EQ(dictionary.ReadEntry(300).Child, 300u) << "in the short last block";
    EXPECT_EQ(dictionary.BlockNumber(), 2);
    EXPECT_EQ(dictionary.ReadEntry(1).Child, 1u);
    EXPECT_EQ(dictionary.BlockNumber(), 0);
}

TEST(DictionaryBlocks, LoadBlockPastTheEndIsAShortRead) {
    testsupport::ScriptedPrompts prompts;
    TDictionary dictionary(prompts);
    openBytes(dictionary, fixtureDictionary());
    EXPECT_NO_THROW(dictionary.LoadBlock(500));
    EXPECT_NO_THROW(dictionary.LoadBlock(-1));
    EXPECT_TRUE(dictionary.Lookup("cart")) << "the next read loads the right block again";
}

TEST(DictionaryBlocks, FindLetterReturnsTheMatchOrTheLastOfTheList) {
    testsupport::ScriptedPrompts prompts;
    TDictionary dictionary(prompts);
    openBytes(dictionary, dictionaryOf({"b", "d", "f"}));
    EXPECT_EQ(dictionary.FindLetter(1, 'd').Letter, 'd');
    const TDictNode last = dictionary.FindLetter(1, 'e');
    EXPECT_EQ(last.Letter, 'f');
    EXPECT_TRUE(last.LastSibling);
}

} // namespace
