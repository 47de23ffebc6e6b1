/*
 * Follows the user dictionary file through opening, adding words and closing, and compares the
 * written bytes exactly. Each fixture test gets its own temporary folder with a fresh main
 * dictionary and no user file unless the test writes one. Added words stay in memory until
 * SaveUserDictionary or Close, which merges them with what the file holds by then. The last tests
 * cover the encoding: UTF-8 input is converted to code page 437 on saving, and the original is
 * kept beside it.
 */
#include "engine/dictionary_fixture.h"
#include "support/core/scriptedprompts.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace spell;

using namespace dictionarytest;

namespace {

QByteArray readFile(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// ASSERT_TRUE returns from the function it stands in, so this must be void, and a failure here
// ends the helper but not the calling test. The bytes are on disk on return because the QFile
// destructor closes the file.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class UserDictionary : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        writeFile(dctPath(), fixtureDictionary());
    }
    QString dctPath() const { return dir.filePath("ENGLISH.DCT"); }
    QString userPath() const { return dir.filePath("USERDCT.TXT"); }
    // The user dictionary is given by bare name and ends up beside the main one, where userPath()
    // looks for it.
    bool open() { return dictionary.Open(dctPath(), "USERDCT.TXT"); }

    // Declared first so that it is destroyed last: the folder outlives the dictionary that uses
    // files in it.
    QTemporaryDir dir;
    testsupport::ScriptedPrompts prompts;
    TDictionary dictionary{prompts};
};

TEST_F(UserDictionary, AddingAWordTwiceWritesItOnce) {
    ASSERT_TRUE(open());
    EXPECT_TRUE(dictionary.AddWord("colour"));
    EXPECT_FALSE(dictionary.AddWord("colour"));
    EXPECT_FALSE(dictionary.AddWord("cart")) << "known from the main dictionary";
    dictionary.Close();
    EXPECT_EQ(readFile(userPath()), "colour\r\n");
}

TEST_F(UserDictionary, PossessiveIsStoredWithoutItsApostropheS) {
    ASSERT_TRUE(open());
    EXPECT_TRUE(dictionary.AddWord("Jones's"));
    EXPECT_TRUE(dictionary.Lookup("jones"));
    EXPECT_TRUE(dictionary.Lookup("jones's"));
    dictionary.Close();
    EXPECT_EQ(readFile(userPath()), "jones\r\n");
}

TEST_F(UserDictionary, WrittenSortedIgnoringCaseWithoutDuplicates) {
    // CRLF, LF and a lone CR each end a line, so the two CRs after "Apple" enclose an empty one.
    // "zorblat" falls to the earlier "Zorblat", and words from the file keep their case while the
    // added "Mango" is stored in lower case.
    writeFile(userPath(), "Zorblat\r\nzorblat\nApple\r\rbanana");
    ASSERT_TRUE(open());
    EXPECT_TRUE(dictionary.Lookup("")) << "the empty line is an empty entry";
    EXPECT_TRUE(dictionary.AddWord("Mango"));
    dictionary.Close();
    EXPECT_EQ(readFile(userPath()), "\r\nApple\r\nbanana\r\nmango\r\nZorblat\r\n");
}

// Lines are sorted once and merged: the entry already there wins over an equal line, and of equal
// lines the first in the file.
TEST(UserWords, LinesInAnyOrderMergeKeepingTheFirstOfEqualWords) {
    TUserWords words;
    words.add("Beta");
    words.add("delta");
    // Of these eight lines "BETA", "beta" and "DELTA" yield to the words added before, and "Alpha"
    // to the earlier "alpha"; the other four join the two present, which makes six.
    words.addLines("gamma\nBETA\nepsilon\nalpha\nbeta\nAlpha\nDELTA\naa");
    EXPECT_EQ(words.words(),
              (std::vector<std::string>{"aa", "alpha", "Beta", "delta", "epsilon", "gamma"}));
    EXPECT_TRUE(words.contains("ALPHA"));
    EXPECT_FALSE(words.add("EPSILON"));
}

TEST_F(UserDictionary, ZeroByteEndsTheText) {
    // The length is given because a QByteArray built from the bare literal would stop at the zero
    // byte in the middle. The 20 bytes are the 19 written here and the literal's own terminator.
    writeFile(userPath(), QByteArray("alpha\r\nbeta\0gamma\r\n", 20));
    ASSERT_TRUE(open());
    EXPECT_TRUE(dictionary.Lookup("beta"));
    EXPECT_FALSE(dictionary.Lookup("gamma"));
}

TEST_F(UserDictionary, FileChangedElsewhereIsMergedOnClose) {
    writeFile(userPath(), "first\r\n");
    ASSERT_TRUE(open());
    EXPECT_TRUE(dictionary.AddWord("mine"));
    writeFile(userPath(), "first\r\ntheirs\r\n");
    dictionary.Close();
    EXPECT_EQ(readFile(userPath()), "first\r\nmine\r\ntheirs\r\n");
}

// The size alone does not show an edit that kept the length; merging always loses nothing.
TEST_F(UserDictionary, SameSizeEditElsewhereIsNotOverwritten) {
    writeFile(userPath(), "first\r\n");
    ASSERT_TRUE(open());
    EXPECT_TRUE(dictionary.AddWord("mine"));
    // Seven bytes, like the text it replaces. "first" is gone from the file but still in memory,
    // so the merge on Close brings it back.
    writeFile(userPath(), "other\r\n");
    dictionary.Close();
    EXPECT_EQ(readFile(userPath()), "first\r\nmine\r\nother\r\n");
}

TEST_F(UserDictionary, CloseDiscardingAddedWordsWritesOnlyWhatWasSaved) {
    ASSERT_TRUE(open());
    EXPECT_TRUE(dictionary.AddWord("saved"));
    dictionary.SaveUserDictionary();
    EXPECT_TRUE(dictionary.AddWord("unsaved"));
    dictionary.CloseDiscardingAddedWords();
    EXPECT_FALSE(dictionary.IsOpen());
    // Opening and closing again without adding anything shows that the discarded word is not left
    // in the object for a later Close to write.
    ASSERT_TRUE(open());
    dictionary.Close();
    EXPECT_EQ(readFile(userPath()), "saved\r\n");
}

TEST_F(UserDictionary, NothingIsWrittenWithoutAnAddedWord) {
    ASSERT_TRUE(open());
    dictionary.Close();
    EXPECT_FALSE(QFile::exists(userPath()));
}

TEST(UserDictionaryWrite, UnwritableFileIsAFileErrorAndTheDictionaryStillCloses) {
    QTemporaryDir dir;
    const QString missingFolder = dir.filePath("gone/USERDCT.TXT");
    testsupport::ScriptedPrompts prompts;
    TDictionary dictionary(prompts);
    openBytes(dictionary, fixtureDictionary(), missingFolder);
    EXPECT_TRUE(dictionary.AddWord("colour"));
    EXPECT_THROW(dictionary.Close(), TEDictionaryFileError);
    EXPECT_FALSE(dictionary.IsOpen());
    // The failed Close has closed the main dictionary but kept the words marked as changed, which
    // is what lets the second Close write them once the folder exists.
    EXPECT_TRUE(dictionary.UserWordsChanged());
    ASSERT_TRUE(QDir(dir.path()).mkdir("gone"));
    dictionary.Close();
    EXPECT_EQ(readFile(missingFolder), "colour\r\n") << "a later close writes the words";
}

} // namespace

namespace {

// Another editor saved the user dictionary in UTF-8.
TEST_F(UserDictionary, AUtf8FileIsReadAsUtf8AndSavedInTheDictionarysCodePage) {
    const QByteArray utf8 = QString::fromUtf8("\xEF\xBB\xBF"
                                              "crème\r\nnaïve\nŁódź\ncafe\u0301\n")
                                .toUtf8();
    writeFile(userPath(), utf8);
    ASSERT_TRUE(open());
    // The file spells "café" with a separate combining accent, yet the single-character form is
    // found, so reading composes the two.
    for (const char* word : {"crème", "CRèME", "naïve", "café"})
        EXPECT_TRUE(dictionary.Lookup(oem(word))) << word;
    EXPECT_FALSE(dictionary.Lookup(oem("Lodz"))) << "code page 437 has no Ł";
    dictionary.Close();
    EXPECT_EQ(readFile(userPath()), utf8) << "nothing added, nothing written";

    ASSERT_TRUE(open());
    ASSERT_TRUE(dictionary.AddWord("zorblat"));
    dictionary.Close();
    // "Łódź" cannot be written in code page 437 and drops out of the file here; the .utf8 copy
    // still has it.
    EXPECT_EQ(readFile(userPath()),
              QByteArray(oem("café\r\ncrème\r\nnaïve\r\nzorblat\r\n").c_str()));
    EXPECT_EQ(readFile(userPath() + ".utf8"), utf8);

    // Only the first UTF-8 original is kept.
    const QByteArray later = QString::fromUtf8("über\n").toUtf8();
    writeFile(userPath(), later);
    ASSERT_TRUE(open());
    EXPECT_TRUE(dictionary.Lookup(oem("über")));
    ASSERT_TRUE(dictionary.AddWord("blorf"));
    dictionary.Close();
    EXPECT_EQ(readFile(userPath() + ".utf8"), utf8);
    EXPECT_TRUE(readFile(userPath()).contains(oem("über").c_str()));
}

TEST_F(UserDictionary, ACodePage437FileIsReadAsItIs) {
    // é and è are 0x82 and 0x8A in code page 437: not UTF-8.
    writeFile(userPath(), "cr\x8Ame\r\nqu\x82\r\n");
    ASSERT_TRUE(open());
    EXPECT_TRUE(dictionary.Lookup(oem("crème")));
    EXPECT_TRUE(dictionary.Lookup(oem("qué")));
    ASSERT_TRUE(dictionary.AddWord("zorblat"));
    dictionary.Close();
    EXPECT_EQ(readFile(userPath()), "cr\x8Ame\r\nqu\x82\r\nzorblat\r\n");
    EXPECT_FALSE(QFile::exists(userPath() + ".utf8"));
}

} // namespace
