/*
 * Checks a TDictionary that has a second language attached to its main one. Word lists are built
 * into images in memory; SetUp opens the English one, and the tests attach another with
 * SetSecondDictionary. A word goes to the main dictionary first and reaches the second when the
 * main one lacks it, which is also when the second is opened. Suggestions keep the same order.
 */
#include "engine/dictionary_fixture.h"
#include "spell/engine/bufferpchar.h"
#include "spell/engine/suggest.h"
#include "support/core/scriptedprompts.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace spell;
using namespace dictionarytest;

namespace {

QByteArray fixture(const char* name) {
    QFile file(QStringLiteral(QUELM_FIXTURES "/") + QString::fromLatin1(name));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

QByteArray dictionaryOfList(const char* name) {
    return buildDct(readWordList(fixture(name)).words).file;
}

// The words of the note's text that the dictionary does not know, as the check meets them.
std::vector<std::string> unknownWords(TDictionary& dictionary) {
    const std::string text = displayToOemText(QString::fromUtf8(fixture("note_bilingual.txt")));
    auto buffer = TPCharBuffer::CreateForText(text);
    std::vector<std::string> unknown;
    // An empty word marks the end of the text. Single characters and numbers are skipped before
    // the lookup, and repeated words stay in the result, so "la" is expected twice below.
    for (std::string word = buffer->NextWord(); !word.empty(); word = buffer->NextWord()) {
        if (word.size() >= 2 && !buffer->isNumber() && !dictionary.Lookup(word))
            unknown.push_back(word);
    }
    return unknown;
}

class SecondLanguage : public testing::Test {
protected:
    void SetUp() override { openBytes(dictionary, dictionaryOfList("note_english_words.txt")); }

    // Declared before dictionary because members are constructed in this order and dictionary is
    // built from it.
    testsupport::ScriptedPrompts prompts;
    TDictionary dictionary{prompts};
};

TEST_F(SecondLanguage, AnEnglishNoteWithASpanishSentenceIsKnownInBothLanguages) {
    EXPECT_EQ(unknownWords(dictionary),
              (std::vector<std::string>{"Nos", "vemos", "en", "la", oem("estación"), "las", "diez",
                                        "de", "la", oem("mañana")}));
    dictionary.SetSecondDictionary(
        memoryDictionarySource(dictionaryOfList("note_spanish_words.txt")));
    EXPECT_TRUE(unknownWords(dictionary).empty());
    EXPECT_FALSE(dictionary.Lookup("zorblat"));
}

// A second dictionary that cannot be read shows only when a word needs it: until then it has not
// been opened at all.
TEST_F(SecondLanguage, TheSecondDictionaryIsOpenedByTheFirstWordTheMainOneLacks) {
    QByteArray corrupt = dictionaryOfList("note_spanish_words.txt");
    // With its signature spoiled the second dictionary throws as soon as it is opened, so the
    // known words below pass only if nothing has opened it.
    corrupt[dct::SignatureOffset] = 'X';
    dictionary.SetSecondDictionary(memoryDictionarySource(corrupt));
    for (const char* known : {"meeting", "tickets", "Madrid"})
        EXPECT_TRUE(dictionary.Lookup(known)) << known;
    EXPECT_FALSE(dictionary.SecondDictionaryOpened());
    EXPECT_THROW(dictionary.Lookup("vemos"), TEDictionaryCorrupt);

    // Setting a source again replaces the one that failed, and the next word missing from the main
    // dictionary opens the new one.
    dictionary.SetSecondDictionary(
        memoryDictionarySource(dictionaryOfList("note_spanish_words.txt")));
    EXPECT_TRUE(dictionary.Lookup("vemos"));
    EXPECT_TRUE(dictionary.SecondDictionaryOpened());
    dictionary.Close();
    EXPECT_FALSE(dictionary.HasSecondDictionary());
}

TEST_F(SecondLanguage, AWordEitherDictionaryKnowsIsNotAddedToTheUserDictionary) {
    dictionary.SetSecondDictionary(
        memoryDictionarySource(dictionaryOfList("note_spanish_words.txt")));
    EXPECT_FALSE(dictionary.AddWord("tren"));
    EXPECT_TRUE(dictionary.AddWord("zorblat"));
}

TEST_F(SecondLanguage, SuggestionsListTheMainLanguageFirstThenTheSecond) {
    openBytes(dictionary, dictionaryOf({"station", "stations", "mane", "man"}));
    dictionary.SetSecondDictionary(
        memoryDictionarySource(dictionaryOf({oem("estación"), oem("estaciones"), "mano", "man"})));
    EXPECT_TRUE(GetSuggestions(dictionary, QStringLiteral("estacion"), 10)
                    .contains(QString::fromUtf8("estación")));

    const QStringList mixed = GetSuggestions(dictionary, QStringLiteral("mna"), 10);
    ASSERT_GE(mixed.size(), 3);
    // indexOf gives -1 for an absent word, so the check that man is at least 0 also makes the
    // comparison after it prove that "mano" is present.
    const qsizetype man = mixed.indexOf(QStringLiteral("man"));
    const qsizetype mano = mixed.indexOf(QStringLiteral("mano"));
    EXPECT_EQ(mixed.count(QStringLiteral("man")), 1) << "listed once, from the main language";
    EXPECT_GE(man, 0);
    EXPECT_GT(mano, man);
    EXPECT_GT(mano, mixed.indexOf(QStringLiteral("mane")));
    EXPECT_LE(GetSuggestions(dictionary, QStringLiteral("mna"), 2).size(), 2);

    EXPECT_EQ(GetQuickSuggestions(dictionary, QStringLiteral("ma"), 10),
              (QStringList{"man", "mane", "mano"}));
    // No main word starts with "esta", so both come from the second dictionary, in byte order: 'o'
    // sorts before 'ó' in code page 437.
    EXPECT_EQ(GetQuickSuggestions(dictionary, QStringLiteral("esta"), 10),
              (QStringList{"estaciones", QString::fromUtf8("estación")}));
}

} // namespace
