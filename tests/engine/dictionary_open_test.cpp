/*
 * Tests how a TDictionary becomes open and what survives closing: the one-instance rule, finding
 * the two files, the signature check and reopening. Some cases put real files in a QTemporaryDir
 * and call Open, while the others hand bytes to openBytes. Since a second live dictionary makes
 * the constructor throw, each test has to let go of its own before another begins. The prompts
 * object is declared first so that it outlives the dictionary that was given it.
 */
#include "engine/dictionary_fixture.h"
#include "support/core/scriptedprompts.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace spell;

using namespace dictionarytest;
using platform::Answer;
using platform::Buttons;
using platform::MessageKind;

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(DictionaryInstance, SecondDictionaryShowsTheBoxAndThrowsUntilTheFirstIsGone) {
    testsupport::ScriptedPrompts prompts;
    auto first = std::make_unique<TDictionary>(prompts);
    // The box has to be expected before the second construction, since the constructor itself
    // shows it.
    prompts.expect(MessageKind::Error,
                   "Programmer Error. Only one dictionary\robject can be initialized at once.",
                   Buttons::Ok, Answer::Ok);
    try {
        TDictionary second(prompts);
        FAIL() << "a second dictionary was made";
    } catch (const TEDictionaryInUse& e) {
        EXPECT_STREQ(e.what(), "Multiple Dictionaries not supported.");
    }
    openBytes(*first, fixtureDictionary());
    EXPECT_TRUE(first->Lookup("cart")) << "the first dictionary is unaffected";
    // Destroying the first instance frees the single place; without this the next constructor
    // would throw as well.
    first.reset();
    TDictionary again(prompts);
    EXPECT_FALSE(again.IsOpen());
}

TEST(DictionaryOpen, MissingFileReturnsFalseAndChangesNothing) {
    testsupport::ScriptedPrompts prompts;
    TDictionary dictionary(prompts);
    QTemporaryDir dir;
    EXPECT_FALSE(dictionary.Open(dir.filePath("NONE.DCT"), "USERDCT.TXT"));
    EXPECT_FALSE(dictionary.Open(dir.path(), "USERDCT.TXT")) << "a folder is not a dictionary";
    EXPECT_FALSE(dictionary.IsOpen());
    EXPECT_TRUE(dictionary.DictionaryFile().isEmpty());
}

TEST(DictionaryOpen, UserDictionaryIsLookedForBesideTheMainOne) {
    testsupport::ScriptedPrompts prompts;
    TDictionary dictionary(prompts);
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("elsewhere");
    writeFile(dir.filePath("ENGLISH.DCT"), fixtureDictionary());
    writeFile(dir.filePath("MINE.TXT"), "Zorblat\r\n");
    writeFile(dir.filePath("elsewhere/MINE.TXT"), "wrongfolder\r\n");
    // The folder in the second argument is ignored: only its file name is used, joined to the
    // folder of the main dictionary.
    ASSERT_TRUE(dictionary.Open(dir.filePath("ENGLISH.DCT"), dir.filePath("elsewhere/MINE.TXT")));
    EXPECT_EQ(dictionary.UserDictionaryFile(), dir.filePath("MINE.TXT"));
    // Seven letters plus CR and LF make 9 bytes; the file in the other folder would give 13.
    EXPECT_EQ(dictionary.UserFileSize(), 9);
    EXPECT_TRUE(dictionary.Lookup("zorblat"));
    EXPECT_FALSE(dictionary.Lookup("wrongfolder"));
    EXPECT_TRUE(dictionary.Lookup("spelling")) << "read through the file, not the bytes overload";
}

TEST(DictionaryOpen, OnlyTheSignatureBytesMatter) {
    testsupport::ScriptedPrompts prompts;
    TDictionary dictionary(prompts);
    const QByteArray good = fixtureDictionary();
    for (int at : {0, 51, 82}) {
        QByteArray bytes = good;
        // XOR with a nonzero value changes the byte whatever the fixture holds there.
        bytes[at] = char(bytes[at] ^ 0x5A);
        EXPECT_NO_THROW(openBytes(dictionary, bytes)) << "byte " << at;
        EXPECT_TRUE(dictionary.IsOpen());
        dictionary.Close();
    }
    // Bytes 1 and 50 are refused while 0 and 51 above are let through, which pins both ends of the
    // checked range.
    for (int at : {1, 43, 44, 50}) {
        QByteArray bytes = good;
        bytes[at] = char(bytes[at] ^ 0x01);
        EXPECT_THROW(openBytes(dictionary, bytes), TEDictionaryCorrupt) << "byte " << at;
        EXPECT_FALSE(dictionary.IsOpen());
    }
}

TEST(DictionaryOpen, CorruptMessageIsTheFixedText) {
    testsupport::ScriptedPrompts prompts;
    TDictionary dictionary(prompts);
    QByteArray bytes = fixtureDictionary();
    bytes[10] = 'x';
    try {
        openBytes(dictionary, bytes);
        FAIL();
    } catch (const TEDictionaryCorrupt& e) {
        EXPECT_STREQ(e.what(), "Dictionary Corrupt.");
    }
}

TEST(DictionaryOpen, ReopenReadsTheFilesAgainAndKeepsAddedWords) {
    testsupport::ScriptedPrompts prompts;
    TDictionary dictionary(prompts);
    openBytes(dictionary, dictionaryOf({"cat"}));
    EXPECT_TRUE(dictionary.AddWord("zorblat"));
    dictionary.Close();
    EXPECT_FALSE(dictionary.IsOpen());
    EXPECT_TRUE(dictionary.UserWordsChanged());
    // The new main dictionary replaces the old one, so cat is gone, while zorblat lives among the
    // user words, which Close keeps.
    openBytes(dictionary, dictionaryOf({"dog"}));
    EXPECT_TRUE(dictionary.Lookup("dog"));
    EXPECT_FALSE(dictionary.Lookup("cat"));
    EXPECT_TRUE(dictionary.Lookup("zorblat"));
}

} // namespace
