/*
 * Adds a word to an open user dictionary, fills the small disk it lies on, and checks that Close
 * throws, that the file still holds its old bytes and that the dictionary still counts its words
 * as changed.
 */
#include "engine/dictionary_fixture.h"
#include "support/core/scriptedprompts.h"
#include "support/core/smalltmpfs.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace dictionarytest;

namespace {

TEST(UserDictionaryOnAFullDisk, regressionTheOldFileStaysWholeAndTheErrorSaysTheDiskIsFull) {
    const testsupport::SmallTmpfs disk;
    QUELM_REQUIRE_SMALL_DISK(disk);
    const QString userPath = disk.path("USERDCT.TXT");
    QByteArray old;
    for (int i = 0; i < 400; ++i)
        old += "word" + QByteArray::number(1000 + i) + "\r\n";
    {
        // Leaving the inner block destroys the QFile, which writes out its buffer, so the old
        // bytes are in the file before the dictionary opens it.
        QFile file(userPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    testsupport::ScriptedPrompts prompts;
    TDictionary dictionary(prompts);
    openBytes(dictionary, fixtureDictionary(), userPath);
    EXPECT_TRUE(dictionary.AddWord("colour"));
    disk.fill();
    try {
        dictionary.Close();
        FAIL() << "no error";
    } catch (const TEDictionaryFileError& error) {
        EXPECT_TRUE(QString(error.what()).endsWith(": the disk is full")) << error.what();
    }
    QFile file(userPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
    EXPECT_TRUE(dictionary.UserWordsChanged());
}

} // namespace
