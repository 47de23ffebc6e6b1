/*
 * Checks how TPCharBuffer splits a plain string into words, with no edit control behind it.
 * CreateForText makes the buffer, and NextWord then moves through it until it returns an empty
 * string. Positions count from 1, and a word's end is the position just after its last character.
 * The same word rules are read here through the TAbsBuffer interface.
 */
#include "spell/engine/bufferpchar.h"

#include <gtest/gtest.h>

#include <vector>

using namespace spell;

namespace {

struct ReadWord {
    std::string word;
    int start;
    int end;
    bool number;
    bool operator==(const ReadWord&) const = default;
};

void PrintTo(const ReadWord& w, std::ostream* os) {
    *os << '"' << w.word << "\" " << w.start << '-' << w.end << (w.number ? " number" : "");
}

// The start, end and number flag belong to the word read last, so they are collected before the
// next NextWord call replaces them.
std::vector<ReadWord> readAll(TAbsBuffer& buffer) {
    std::vector<ReadWord> words;
    for (std::string word = buffer.NextWord(); !word.empty(); word = buffer.NextWord()) {
        words.push_back({word, buffer.wordStart(), buffer.wordEnd(), buffer.isNumber()});
    }
    return words;
}

} // namespace

TEST(TPCharBuffer, NextWordSplitsAtSeparators) {
    // A word counts as a number only if it is digits throughout, so "1996's", "a1" and a currency
    // sign before a 5 do not. Some literals are split in two because a hex escape would otherwise
    // swallow a following character that is also a hex digit, as in "\x9c" "5".
    const struct {
        const char* name;
        std::string text;
        std::vector<ReadWord> words;
    } rows[] = {
        {"empty text", "", {}},
        {"only separators", " .,;\r\n\t-", {}},
        {"apostrophes join", "don't 1996's", {{"don't", 1, 6, false}, {"1996's", 7, 13, false}}},
        {"hyphen separates", "well-known", {{"well", 1, 5, false}, {"known", 6, 11, false}}},
        {"numbers",
         "1996 1996's a1",
         {{"1996", 1, 5, true}, {"1996's", 6, 12, false}, {"a1", 13, 15, false}}},
        {"line breaks and punctuation",
         "(one),\r\n\ttwo!",
         {{"one", 2, 5, false}, {"two", 10, 13, false}}},
        {"accented letters and currency signs",
         "caf\x82 \x9c"
         "5 \xa6x",
         {{"caf\x82", 1, 5, false},
          {"\x9c"
           "5",
           6, 8, false},
          {"x", 10, 11, false}}},
        {"control codes and high codes separate",
         "a\x01"
         "b\xb0"
         "c",
         {{"a", 1, 2, false}, {"b", 3, 4, false}, {"c", 5, 6, false}}},
    };
    for (const auto& row : rows) {
        auto buffer = TPCharBuffer::CreateForText(row.text);
        EXPECT_EQ(readAll(*buffer), row.words) << row.name;
    }
}

TEST(TPCharBuffer, TextEndingInAWordReadsItWhole) {
    auto buffer = TPCharBuffer::CreateForText("one two");
    EXPECT_EQ(buffer->NextWord(), "one");
    EXPECT_EQ(buffer->NextWord(), "two");
    EXPECT_EQ(buffer->wordEnd(), buffer->textSize());
    // Reading past the end can be repeated: each call returns an empty string and the position
    // does not move beyond the text size.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(buffer->NextWord(), "");
        EXPECT_EQ(buffer->position(), buffer->textSize());
    }
}

TEST(TPCharBuffer, BackToWordStartStaysAtOneAndOnSeparators) {
    auto buffer = TPCharBuffer::CreateForText("hello world");
    buffer->BackToWordStart();
    EXPECT_EQ(buffer->position(), 1);
    EXPECT_EQ(buffer->NextWord(), "hello");
    // The position rests on the space behind "hello", a separator, so going back does not return
    // to the word and the next read gives "world".
    EXPECT_EQ(buffer->position(), 6);
    buffer->BackToWordStart();
    EXPECT_EQ(buffer->position(), 6);
    EXPECT_EQ(buffer->NextWord(), "world");
}

TEST(TPCharBuffer, ConstructionAndModifiedFlag) {
    auto buffer = TPCharBuffer::CreateForText("text");
    EXPECT_EQ(buffer->capacity(), 32767);
    // Four characters plus one, as the size is the position behind the text. The capacity is
    // independent of so short a text.
    EXPECT_EQ(buffer->textSize(), 5);
    EXPECT_FALSE(buffer->GetModified());
    buffer->SetModified(true);
    EXPECT_TRUE(buffer->GetModified());
    EXPECT_EQ(buffer->GetWordScreenY(), 0);
}

TEST(TPCharBuffer, ReplaceWordOnlyRereadsTheString) {
    const std::string text = "thier dog";
    auto buffer = TPCharBuffer::CreateForText(text);
    EXPECT_EQ(buffer->NextWord(), "thier");
    buffer->ReplaceWord("their");
    // Unlike TCEBuffer, this buffer does not read the replacement back. The scan goes on behind
    // the old word.
    EXPECT_EQ(buffer->NextWord(), "dog");
    EXPECT_EQ(text, "thier dog");
}

TEST(TPCharBuffer, StringLongerThanCapacityGrowsTheStorage) {
    std::string text;
    // Stops at exactly 40000 characters, which is 8000 words of five characters each. With "last"
    // that makes 8001 words, in a text larger than the 32767 starting capacity.
    while (text.size() < 40000) {
        text += "word ";
    }
    text += "last";
    auto buffer = TPCharBuffer::CreateForText(text);
    const auto words = readAll(*buffer);
    ASSERT_EQ(words.size(), 8001u);
    EXPECT_EQ(words.back().word, "last");
    EXPECT_EQ(words.back().end, buffer->textSize());
    EXPECT_GE(buffer->capacity(), buffer->textSize());
}
