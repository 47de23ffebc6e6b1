/*
 * Checks how TDictionary finds and loads nodes, which are numbered from 1 and stored 128 to a
 * block. Most of it runs over hand-built node lists, so the expected block follows from the node
 * number. ReadEntry loads the block that holds a node, and FindLetter walks a sibling list through
 * ReadEntry's numbering, across blocks if needed. The parameterised tests repeat this for bytes in
 * memory and for a mapped file. A source that fails on demand shows what remains after a bad read.
 */
#include "engine/dictionary_fixture.h"
#include "support/core/scriptedprompts.h"

#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>

using namespace spell;

using namespace dictionarytest;

namespace {

// Node n lies in block (n - 1) / 128 at slot (n - 1) % 128, so 128 is the last node of block 0 and
// 129 the first of block 1.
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
std::vector<TDictNode> numberedNodes(std::uint32_t count) {
    std::vector<TDictNode> nodes;
    for (std::uint32_t n = 1; n <= count; ++n)
        nodes.push_back({n, false, n == 1, 'a'});
    return nodes;
}

class DictionaryBlockSources : public ::testing::TestWithParam<Source> {};

// 300 nodes: two whole blocks, which a mapped file reads in place, and a short last one.
TEST_P(DictionaryBlockSources, ReadEntryLoadsTheBlockThatHoldsTheNode) {
    testsupport::ScriptedPrompts prompts;
    TDictionary dictionary(prompts);
    QTemporaryDir folder;
    openFrom(GetParam(), dictionary, rawDictionary(numberedNodes(300)), folder.path());
    // Opening has already loaded the block with the root list.
    EXPECT_EQ(dictionary.BlockNumber(), 0);
    EXPECT_EQ(dictionary.ReadEntry(128).Child, 128u);
    EXPECT_EQ(dictionary.BlockNumber(), 0);
    EXPECT_EQ(dictionary.ReadEntry(129).Child, 129u);
    EXPECT_EQ(dictionary.BlockNumber(), 1);
    EXPECT_EQ(dictionary.ReadEntry(300).Child, 300u) << "in the short last block";
    EXPECT_EQ(dictionary.BlockNumber(), 2);
    // Node 301 would still fall in block 2, so the number of nodes in the file sets the limit, not
    // the block.
    EXPECT_THROW(dictionary.ReadEntry(301), TEDictionaryCorrupt);
    EXPECT_EQ(dictionary.ReadEntry(1).Child, 1u);
    EXPECT_EQ(dictionary.BlockNumber(), 0);
}

// The root 'a' leads to a run of `length` nodes from node 2 that ends with 'y', padded to 400
// nodes so that the run's last block is a whole one.
QByteArray runOfLength(int length) {
    // The root is node 1, and the loop adds length - 1 nodes before the 'y'. The run thus covers
    // nodes 2 to length + 1.
    std::vector<TDictNode> nodes{{2, false, true, 'a'}};
    for (int i = 1; i < length; ++i)
        nodes.push_back({0, false, false, 'x'});
    nodes.push_back({0, true, true, 'y'});
    // The padding is not reachable from the root.
    while (nodes.size() < 400)
        nodes.push_back({0, true, true, 'p'});
    return rawDictionary(nodes);
}

TEST_P(DictionaryBlockSources, SiblingRunCrossesBlocksUpToItsLimit) {
    testsupport::ScriptedPrompts prompts;
    TDictionary dictionary(prompts);
    QTemporaryDir folder;
    // With 127 the run ends at node 128, still in block 0. With 128 its last node is 129, the
    // first of block 1.
    for (const int length : {127, 128, 200, 255, dct::MaxSiblingRun}) {
        SCOPED_TRACE(length);
        openFrom(GetParam(), dictionary, runOfLength(length), folder.path());
        // No node holds 'q', so the walk passes every 'x' and returns the last node. It does not
        // stop at a letter that sorts after the wanted one.
        const TDictNode last = dictionary.FindLetter(2, 'q');
        EXPECT_EQ(last.Letter, 'y');
        EXPECT_TRUE(last.LastSibling);
        EXPECT_EQ(dictionary.BlockNumber(), int(dct::placeOfNode(std::uint32_t(length) + 1).block));
        EXPECT_EQ(dictionary.FindLetter(2, 'x').Letter, 'x');
        EXPECT_TRUE(dictionary.Lookup("ay"));
        // The 'y' that comes back for 'q' is no match, so the caller has to compare the letter
        // before it trusts the node.
        EXPECT_FALSE(dictionary.Lookup("aq"));
        dictionary.Close();
    }
    // One node over the limit puts the 'y' out of reach, although it exists and is marked last.
    openFrom(GetParam(), dictionary, runOfLength(dct::MaxSiblingRun + 1), folder.path());
    EXPECT_THROW(dictionary.FindLetter(2, 'y'), TEDictionaryCorrupt);
    EXPECT_THROW(dictionary.Lookup("ay"), TEDictionaryCorrupt);
    EXPECT_EQ(dictionary.FindLetter(2, 'x').Letter, 'x') << "a match before the limit counts";
}

INSTANTIATE_TEST_SUITE_P(BothSources, DictionaryBlockSources,
                         ::testing::Values(Source::Memory, Source::MappedFile),
                         [](const auto& info) {
                             // Becomes the suffix of the test name, so a failure shows which
                             // source it came from.
                             return info.param == Source::Memory ? "Memory" : "MappedFile";
                         });

// Fails every read while `failing` is set, as a file on a failing disk would.
class FailingSource : public DictionarySource {
public:
    FailingSource(QByteArray bytes, const bool& failing)
        : bytes_(std::move(bytes)), failing_(failing) {}
    qint64 size() const override { return bytes_.size(); }
    qint64 read(qint64 offset, char* to, qint64 length) override {
        if (failing_)
            throw TEDictionaryFileError("Cannot read dictionary: test failure");
        // An offset past the end gives a count of 0, so reading there is a short read and not an
        // error.
        const qint64 n = std::clamp<qint64>(bytes_.size() - offset, 0, length);
        std::memcpy(to, bytes_.constData() + offset, size_t(n));
        return n;
    }

private:
    QByteArray bytes_;
    // A reference, so a test can switch failures on and off after the dictionary has taken over
    // the source.
    const bool& failing_;
};

TEST(DictionaryBlocks, FailedBlockReadLeavesNoStaleBlockHeld) {
    testsupport::ScriptedPrompts prompts;
    TDictionary dictionary(prompts);
    bool failing = false;
    dictionary.Open(std::make_unique<FailingSource>(rawDictionary(numberedNodes(300)), failing),
                    QString());
    // Set only after Open, which has to read the header and the root list first.
    failing = true;
    EXPECT_THROW(dictionary.ReadEntry(129), TEDictionaryFileError);
    failing = false;
    // If the failed load had already marked block 1 as held, this read would return whatever the
    // block storage contained instead of loading it. Reading node 1 next checks the same for block
    // 0.
    EXPECT_EQ(dictionary.ReadEntry(129).Child, 129u);
    EXPECT_EQ(dictionary.ReadEntry(1).Child, 1u);
}

TEST(DictionaryBlocks, LoadBlockPastTheEndIsAShortRead) {
    testsupport::ScriptedPrompts prompts;
    TDictionary dictionary(prompts);
    openBytes(dictionary, fixtureDictionary());
    // Block numbers outside the file are accepted here; it is ReadEntry that rejects a bad node
    // number.
    EXPECT_NO_THROW(dictionary.LoadBlock(500));
    EXPECT_NO_THROW(dictionary.LoadBlock(-1));
    EXPECT_TRUE(dictionary.Lookup("cart")) << "the next read loads the right block again";
}

TEST(DictionaryBlocks, FindLetterReturnsTheMatchOrTheLastOfTheList) {
    testsupport::ScriptedPrompts prompts;
    TDictionary dictionary(prompts);
    openBytes(dictionary, dictionaryOf({"b", "d", "f"}));
    EXPECT_EQ(dictionary.FindLetter(1, 'd').Letter, 'd');
    // The root list is b, d, f, so a search for 'e' ends on 'f', marked as the last sibling.
    const TDictNode last = dictionary.FindLetter(1, 'e');
    EXPECT_EQ(last.Letter, 'f');
    EXPECT_TRUE(last.LastSibling);
}

} // namespace
