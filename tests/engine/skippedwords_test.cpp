/*
 * Tests the rules by which words are left out of the spell check: words inside web, mail and file
 * addresses, and words with digits. They are tried at three levels: isAddress on a single run of
 * text, SkippedWords on offsets within a text, and the text buffer that hands out words and tells
 * whether the current one is skipped. A run ends at white space, and one that is too long to be an
 * address is checked word by word.
 */
#include "spell/engine/bufferpchar.h"
#include "spell/engine/skippedwords.h"

#include <gtest/gtest.h>
#include <string>

using namespace spell;

namespace {

TEST(Addresses, RunsThatAreAndAreNotAddresses) {
    const struct {
        const char* run;
        bool address;
    } cases[] = {
        {"https://example.org/nmae", true},
        {"ftp://files.example.org", true},
        {"git+ssh://host/repo", true},
        {"(https://example.org/a),", true},
        {"<www.exampel.com>", true},
        {"WWW.Example.COM/tickets", true},
        {"first.last@exampel.com.", true},
        {"<me@host.example.org>", true},
        {"/usr/share/dict", true},
        {"/etc", true},
        {"~/notes.txt", true},
        {"./build", true},
        {"../src/main.cpp", true},
        {"C:\\Users\\maria", true},
        {"d:/data", true},
        {"\\\\server\\share", true},
        {"and/or", false},
        {"e.g.,", false},
        {"www", false},
        {"www.", false},
        {"://nothing", false},
        {"1://x", false},
        {"me@home.", false},
        {"@handle", false},
        {"user@localhost", false},
        {"//", false},
        {"/", false},
        {"C:", false},
        {"word:", false},
        {"(quoted)", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isAddress(c.run), c.address) << c.run;
}

// Each word of the text and whether it is skipped, in reading order.
std::string skippedWordsOf(const std::string& text) {
    auto buffer = TPCharBuffer::CreateForText(text);
    std::string out;
    // inSkippedWord() speaks of the word just returned, so it has to be asked before the next
    // NextWord(). An empty word marks the end of the text.
    for (std::string word = buffer->NextWord(); !word.empty(); word = buffer->NextWord())
        out += (buffer->inSkippedWord() ? "-" : "+") + word + " ";
    return out;
}

TEST(SkippedWords, WordsOfAddressesAndWordsWithDigitsInAText) {
    EXPECT_EQ(skippedWordsOf("see https://example.org/nmae, mail me@exampel.com\ttoday"),
              "+see -https -example -org -nmae +mail -me -exampel -com +today ");
    EXPECT_EQ(skippedWordsOf("the 3rd mp3 in /usr/share at 42nd utf8 and 1996"),
              "+the -3rd -mp3 +in -usr -share +at -42nd -utf8 +and -1996 ");
    // A line break and a no-break space end a run as a space does.
    EXPECT_EQ(skippedWordsOf("www.a.org\r\nnext www.b.org\xFFnext"),
              "-www -a -org +next -www -b -org +next ");
}

TEST(SkippedWords, ARunLongerThanAnAddressCanBeIsCheckedWordByWord) {
    // "/usr/" has 5 characters, so the path is exactly as long as an address may be and is
    // skipped. The b added below makes it one too long, and its words are checked again.
    const std::string path = "/usr/" + std::string(MaxAddressLength - 5, 'a');
    EXPECT_EQ(path.size(), std::size_t(MaxAddressLength));
    EXPECT_EQ(skippedWordsOf(path + " x"), "-usr -" + path.substr(5) + " +x ");
    EXPECT_EQ(skippedWordsOf(path + "b x"), "+usr +" + path.substr(5) + "b +x ");

    // A piece cut out of a longer run: its first and last runs are not taken for addresses.
    SkippedWords piece("usr/share/x www.a.org", true, true);
    EXPECT_FALSE(piece.skips(0, 3));
    EXPECT_FALSE(piece.skips(12, 15));
    SkippedWords whole("usr/share/x www.a.org /usr/x", true, false);
    EXPECT_FALSE(whole.skips(0, 3));
    EXPECT_TRUE(whole.skips(12, 15));
    EXPECT_TRUE(whole.skips(23, 26));
}

// Far more words in one run than an address may have letters.
TEST(SkippedWords, AnEndlessRunOfShortWordsIsNoAddress) {
    std::string text;
    for (int i = 0; i < 200000; ++i)
        text += "ab.";
    SkippedWords skipped(text);
    int checked = 0;
    // Each "ab." takes 3 characters, so words start at multiples of 3. Walking the whole run of
    // 600000 characters again for each of the 200000 words would make this test very slow.
    for (int i = 0; i + 2 <= int(text.size()); i += 3)
        checked += skipped.skips(i, i + 2) ? 0 : 1;
    EXPECT_EQ(checked, 200000);
}

} // namespace
