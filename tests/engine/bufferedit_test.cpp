/*
 * Drives TCEBuffer over a fake edit control and checks both sides: the words read from the buffer
 * and the text, selection and flags of the control. The buffer hands out words as code page 437
 * bytes and remembers the current one, which SelectWord and ReplaceWord then act on. Edits made
 * directly in the control are followed by Reload before reading goes on. Its offsets run one ahead
 * of the control's, which shows wherever the two are compared.
 */
#include "spell/engine/bufferedit.h"

#include "support/core/fakeeditcontrol.h"

#include <gtest/gtest.h>

using namespace spell;

using testsupport::FakeEditControl;

namespace {

// Reads up to `word` and returns whether it was met.
bool readUpTo(TAbsBuffer& buffer, const std::string& word) {
    // An empty string marks the end of the text. On a match the loop stops at once, so `word`
    // stays the current word for a following SelectWord; without a match the buffer is read to its
    // end.
    for (std::string read = buffer.NextWord(); !read.empty(); read = buffer.NextWord()) {
        if (read == word) {
            return true;
        }
    }
    return false;
}

} // namespace

TEST(TCEBuffer, ReadsTheControlInTheDictionarySet) {
    FakeEditControl control(QString::fromUtf8("Él está\naquí"));
    TCEBuffer buffer(control);
    EXPECT_EQ(buffer.textSize(), control.textLength() + 1);
    EXPECT_EQ(buffer.capacity(), control.textLength() + 1 + TAbsBuffer::HeadroomBytes);
    // A hex escape takes in all hex digits that follow it. "\x90l" works because l is not one; a
    // word with a to f after the escape would need a split literal.
    EXPECT_EQ(buffer.NextWord(), "\x90l");
    EXPECT_EQ(buffer.NextWord(), "est\xa0");
    EXPECT_EQ(buffer.NextWord(), "aqu\xa1");
    // In the control "aquí" starts at 9: seven characters, then the break at 7 and 8. The buffer's
    // offset is one higher.
    EXPECT_EQ(buffer.wordStart(), 10); // the line break counts two
}

TEST(TCEBuffer, SelectWordSelectsTheWordInTheControl) {
    FakeEditControl control("one\r\ntwo three");
    TCEBuffer buffer(control);
    ASSERT_TRUE(readUpTo(buffer, "two"));
    buffer.SelectWord();
    // "one" takes 0 to 2 and the break 3 and 4, so the word starts at 5; the end, 8, is exclusive.
    EXPECT_EQ(control.selection(), (platform::Selection{5, 8}));
    EXPECT_EQ(control.selectedText(), "two");
    EXPECT_EQ(control.repaints(), 1);
}

TEST(TCEBuffer, NextWordAfterReplaceWordReadsTheReplacement) {
    const struct {
        const char* name;
        QString text;
        std::string target;
        QString replacement;
        QString textAfter;
        std::string next;
        std::string afterNext;
    } rows[] = {
        {"same length", "I saw thier dog", "thier", "their", "I saw their dog", "their", "dog"},
        {"shorter", "a bigg dog", "bigg", "big", "a big dog", "big", "dog"},
        {"longer, two words", "alot more", "alot", "a lot", "a lot more", "a", "lot"},
        {"accented", "un cafe fort", "cafe", QString::fromUtf8("café"),
         QString::fromUtf8("un café fort"), "caf\x82", "fort"},
        {"at the end", "the endd", "endd", "end", "the end", "end", ""},
    };
    for (const auto& row : rows) {
        FakeEditControl control(row.text);
        TCEBuffer buffer(control);
        // Sets the baseline, so that the flag found set below comes from ReplaceWord.
        buffer.SetModified(false);
        ASSERT_TRUE(readUpTo(buffer, row.target)) << row.name;
        buffer.SelectWord();
        buffer.ReplaceWord(row.replacement);
        EXPECT_EQ(control.text(), row.textAfter) << row.name;
        EXPECT_TRUE(buffer.GetModified()) << row.name;
        // Reading resumes at the start of the replacement, not behind it, so "a lot" comes back as
        // two words and a shorter or longer text does not shift the word after it.
        EXPECT_EQ(buffer.NextWord(), row.next) << row.name;
        EXPECT_EQ(buffer.NextWord(), row.afterNext) << row.name;
    }
}

TEST(TCEBuffer, ModifiedMeansChangedSinceSetModifiedAndLeavesTheDocumentFlagAlone) {
    FakeEditControl control("text");
    // The document is already modified before the buffer exists, yet the buffer must start out
    // unmodified.
    control.setModified(true);
    TCEBuffer buffer(control);
    EXPECT_FALSE(buffer.GetModified());
    control.setSelection(4, 4);
    control.replaceSelection(" more", platform::Undoable::Yes);
    EXPECT_TRUE(buffer.GetModified());
    buffer.SetModified(false);
    EXPECT_FALSE(buffer.GetModified());
    control.setModified(false);
    buffer.SetModified(true);
    EXPECT_TRUE(buffer.GetModified());
    EXPECT_FALSE(control.isModified());
}

TEST(TCEBuffer, ReloadAfterAnEditInsideTheWordRereadsItWhole) {
    FakeEditControl control(" abc def");
    TCEBuffer buffer(control);
    ASSERT_EQ(buffer.NextWord(), "abc");
    // Position 4 is the space between the words, so the edit joins them into "abcXdef".
    control.setSelection(4, 5);
    control.replaceSelection("X", platform::Undoable::Yes);
    ASSERT_TRUE(buffer.GetModified());
    buffer.Reload();
    // Without this step the scan would go on behind "abc" and miss the start of the joined word.
    buffer.BackToWordStart();
    buffer.SetModified(false);
    EXPECT_EQ(buffer.NextWord(), "abcXdef");
}

TEST(TCEBuffer, TextGrownBeyondTheHeadroomIsReadWhole) {
    FakeEditControl control("start");
    TCEBuffer buffer(control);
    const int firstCapacity = buffer.capacity();
    ASSERT_EQ(buffer.NextWord(), "start");
    QString typed;
    // Adds five characters at a time until the text is at least three times the headroom, so it
    // cannot fit the first capacity.
    while (typed.size() < qsizetype(3) * TAbsBuffer::HeadroomBytes) {
        typed += " more";
    }
    control.setSelection(5, 5);
    control.replaceSelection(typed + " last", platform::Undoable::Yes);
    buffer.Reload();
    EXPECT_GT(buffer.capacity(), firstCapacity);
    int words = 0;
    std::string word;
    for (std::string read = buffer.NextWord(); !read.empty(); read = buffer.NextWord()) {
        ++words;
        word = read;
    }
    // "start" was read before the reload and is not counted again: one word for each five
    // characters typed, plus "last".
    EXPECT_EQ(words, typed.size() / 5 + 1);
    EXPECT_EQ(word, "last");
    EXPECT_EQ(buffer.wordEnd(), buffer.textSize());
}

TEST(TCEBuffer, TextShrunkBelowThePositionEndsTheScan) {
    FakeEditControl control("first second third");
    TCEBuffer buffer(control);
    ASSERT_TRUE(readUpTo(buffer, "third"));
    control.setText("tiny");
    buffer.Reload();
    // "third" began at 13 in the control, but only four characters are left, so the position is
    // pulled back to the end. Reading gives nothing until ResetPosition.
    EXPECT_EQ(buffer.position(), buffer.textSize());
    EXPECT_EQ(buffer.NextWord(), "");
    buffer.ResetPosition();
    EXPECT_EQ(buffer.NextWord(), "tiny");
}

TEST(TCEBuffer, WordScreenYOnANonMemoIsTheControlTop) {
    FakeEditControl control("line one\r\nline two\r\nline three");
    control.setClientOriginScreenY(300);
    control.setLineHeight(20);
    TCEBuffer buffer(control);
    ASSERT_TRUE(readUpTo(buffer, "three"));
    buffer.SelectWord();
    EXPECT_EQ(buffer.GetWordScreenY(), 300);
    control.setPlainMemo(true);
    // "three" is on the third line, two line heights below the top: 300 + 2 x 20 = 340.
    EXPECT_EQ(buffer.GetWordScreenY(), 340);
}
