/*
 * Hands TDictionary damaged dictionary images and checks that it refuses them with the right
 * exception. The images are lists of nodes written by hand and packed by rawDictionary, numbered
 * from 1 in list order. The table from hostileCases runs against both sources, and each case says
 * whether the opening or a later lookup must throw. Separate tests cover cycles of Child links,
 * files shorter than a header, the file name in the message, and reading nodes by number.
 */
#include "engine/dictionary_fixture.h"
#include "support/core/scriptedprompts.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace spell;

using namespace dictionarytest;

namespace {

// Node numbers start at 1, so 0 is free to mean that a node has no child.
constexpr std::uint32_t none = 0;

// TDictNode lists the letter last, this helper first; end and last are both bool, so swapping them
// still compiles and builds a different tree.
TDictNode node(char letter, std::uint32_t child, bool end, bool last) {
    return {child, end, last, letter};
}

// AtOpen means the opening throws and leaves the dictionary closed; AtLookup means it opens and a
// later word meets the damage.
enum class Fails { AtOpen, AtLookup };

struct HostileCase {
    const char* name;
    QByteArray bytes;
    Fails fails;
};

std::vector<HostileCase> hostileCases() {
    // 'a' has node 2 as its child, and the two bytes cut from the end leave that node incomplete
    // while the root stays whole.
    QByteArray cutShort = rawDictionary({node('a', 2, false, true), node('b', none, true, true)});
    cutShort.chop(2);
    std::vector<TDictNode> longRoot;
    // The 256 letters all differ and the last node ends the list, so the length, one over the
    // limit, is the thing under test.
    for (int i = 0; i < 256; ++i)
        longRoot.push_back(node(char(i), none, true, i == 255));
    // The one-node root is valid, so the file opens; the 300 siblings from node 2 on outnumber the
    // 256 values a letter can have, and none ends the list.
    std::vector<TDictNode> endlessRun{node('a', 2, false, true)};
    for (int i = 0; i < 300; ++i)
        endlessRun.push_back(node('x', none, false, false));
    return {
        {"child beyond the end of the file", rawDictionary({node('a', 9999, false, true)}),
         Fails::AtLookup},
        {"child in a node cut short", cutShort, Fails::AtLookup},
        {"sibling run that never ends", rawDictionary(endlessRun), Fails::AtLookup},
        {"sibling run running off the end",
         rawDictionary({node('a', 2, false, true), node('x', none, false, false)}),
         Fails::AtLookup},
        {"cycle of children", rawDictionary({node('a', 1, false, true)}), Fails::AtLookup},
        {"root list that runs off the end", rawDictionary({node('a', none, true, false)}),
         Fails::AtOpen},
        {"root list longer than 255 nodes", rawDictionary(longRoot), Fails::AtOpen},
        {"empty root list", rawDictionary({}), Fails::AtOpen},
        {"empty root list with a stray byte", rawDictionary({}) + "xyz", Fails::AtOpen},
    };
}

// A lookup over hostile bytes must end with an error or an answer, never a bad read or a hang.
class DictionaryHostileSources : public ::testing::TestWithParam<Source> {};

TEST_P(DictionaryHostileSources, GiveCorruptNeverABadReadOrEndlessWalk) {
    testsupport::ScriptedPrompts prompts;
    TDictionary dictionary(prompts);
    QTemporaryDir folder;
    const std::string longWord(60, 'a');
    for (const HostileCase& c : hostileCases()) {
        SCOPED_TRACE(c.name);
        if (c.fails == Fails::AtOpen) {
            EXPECT_THROW(openFrom(GetParam(), dictionary, c.bytes, folder.path()),
                         TEDictionaryCorrupt);
            EXPECT_FALSE(dictionary.IsOpen());
            continue;
        }
        ASSERT_NO_THROW(openFrom(GetParam(), dictionary, c.bytes, folder.path()));
        // One throw among the three words is enough, because a word need not reach the damage:
        // "zzz" finds no 'z' in a root that holds 'a' alone, while "ab" matches 'a' and follows
        // its Child.
        bool threw = false;
        for (const std::string& word : {std::string("ab"), std::string("zzz"), longWord}) {
            try {
                dictionary.Lookup(word);
            } catch (const TEDictionaryCorrupt&) {
                threw = true;
            }
        }
        dictionary.Close();
        EXPECT_TRUE(threw);
    }
}

INSTANTIATE_TEST_SUITE_P(BothSources, DictionaryHostileSources,
                         ::testing::Values(Source::Memory, Source::MappedFile),
                         [](const auto& info) {
                             return info.param == Source::Memory ? "Memory" : "MappedFile";
                         });

// A lookup walked a cycle to the fiftieth letter and answered "unknown", where the suggestion
// walk called the same file corrupt; a Child back into a list on the path is corrupt for both.
TEST(DictionaryHostileFiles, ACycleIsCorruptForTheLookupAsForTheSuggestions) {
    testsupport::ScriptedPrompts prompts;
    TDictionary dictionary(prompts);
    // In "abab", 'a' leads from node 1 to 2 and 'b' from 2 back to 1, whose list is already on the
    // path. In the last case 'b' points to node 2, the middle of the root list, so comparing with
    // the starts of the walked lists, 1 and 3, would not show the loop at that step.
    const struct {
        const char* name;
        std::vector<TDictNode> nodes;
        std::string word;
    } cycles[] = {
        {"to itself", {node('a', 1, false, true)}, std::string(1000, 'a')},
        {"to its parent's list", {node('a', 2, false, true), node('b', 1, false, true)}, "abab"},
        {"into the walked part of a list",
         {node('c', none, true, false), node('a', 3, false, true), node('b', 2, false, true)},
         "ababab"},
    };
    for (const auto& cycle : cycles) {
        SCOPED_TRACE(cycle.name);
        openBytes(dictionary, rawDictionary(cycle.nodes));
        EXPECT_THROW(dictionary.Lookup(cycle.word), TEDictionaryCorrupt);
        dictionary.Close();
    }
}

TEST(DictionaryHostileFiles, ShortFilesAreAFileError) {
    testsupport::ScriptedPrompts prompts;
    TDictionary dictionary(prompts);
    EXPECT_THROW(openBytes(dictionary, QByteArray()), TEDictionaryFileError);
    EXPECT_THROW(openBytes(dictionary, rawDictionary({}).left(82)), TEDictionaryFileError);
    QTemporaryDir dir;
    QFile empty(dir.filePath("EMPTY.DCT"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    EXPECT_THROW(dictionary.Open(empty.fileName(), "USERDCT.TXT"), TEDictionaryFileError);
    EXPECT_FALSE(dictionary.IsOpen());
}

// Whichever way the dictionary was opened, the message says which file it could not read.
TEST(DictionaryHostileFiles, FileErrorNamesTheFile) {
    testsupport::ScriptedPrompts prompts;
    TDictionary dictionary(prompts);
    QTemporaryDir dir;
    const QString path = dir.filePath("SHORT.DCT");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(rawDictionary({}).left(40));
    file.close();
    const std::function<void()> opens[] = {
        [&] { dictionary.Open(path, "USERDCT.TXT"); },
        [&] { dictionary.Open(fileDictionarySource(path), QString()); },
    };
    for (const auto& open : opens) {
        try {
            open();
            ADD_FAILURE() << "opened a file shorter than its header";
        } catch (const TEDictionaryFileError& error) {
            EXPECT_TRUE(QString::fromUtf8(error.what()).contains(path)) << error.what();
        }
    }
}

TEST(DictionaryHostileFiles, NodeAccessOutsideTheFileIsCorrupt) {
    testsupport::ScriptedPrompts prompts;
    TDictionary dictionary(prompts);
    openBytes(dictionary, rawDictionary({node('a', none, true, true)}));
    EXPECT_EQ(dictionary.ReadEntry(1), node('a', none, true, true));
    // With one node in the file, 0 and 2 are the numbers just outside the valid range on either
    // side.
    EXPECT_THROW(dictionary.ReadEntry(0), TEDictionaryCorrupt);
    EXPECT_THROW(dictionary.ReadEntry(2), TEDictionaryCorrupt);
    EXPECT_THROW(dictionary.ReadEntry(dct::MaxNodes), TEDictionaryCorrupt);
}

} // namespace
