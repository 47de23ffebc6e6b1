/*
 * Checks CountWords over a plain text buffer and over an edit control. The count reports to a
 * FakeProgress and lets events through a FakeEventPump, so a test can look at what was shown or
 * close the progress in the middle of a count.
 */
#include "spell/engine/bufferedit.h"
#include "spell/engine/bufferpchar.h"
#include "spell/engine/wordcount.h"

#include "support/core/fakeeditcontrol.h"
#include "support/core/fakeeventpump.h"

#include <gtest/gtest.h>

using namespace spell;

namespace {

// Records what the count showed.
class FakeProgress : public WordCountProgress {
public:
    void show() override {
        ++shows;
        visible = true;
    }
    // The count asks this to learn whether the user has closed the progress, so a test cancels by
    // setting visible to false.
    bool isVisible() const override { return visible; }
    void update(int words, int uniqueWords) override {
        ++updates;
        shown = {words, uniqueWords};
    }

    int shows = 0;
    int updates = 0;
    bool visible = false;
    // Starts at -1, which no count can give, so a missing update does not pass for a result of 0.
    std::pair<int, int> shown{-1, -1};
};

} // namespace

TEST(CountWords, CountsEveryWordAndTheDistinctOnes) {
    const struct {
        const char* name;
        // Code page 437. In the row of accented capitals the five words are l'été, ÉTÉ, été, über
        // and ÜBER; without letter case three differ. The literals are split before "ber" and
        // "BER" because b and e would be read as further hex digits.
        std::string text;
        int words;
        int unique;
    } rows[] = {
        {"empty", "", 0, 0},
        {"letter case", "The the THE", 3, 1},
        {"numbers and one letter words count", "a 1 A 1996", 4, 3},
        {"accented capitals are the same word",
         "l'\x82t\x82 \x90T\x90 \x82t\x82 \x81"
         "ber \x9a"
         "BER",
         5, 3},
        {"accents are not letter case", "\x82t\x82 ete", 2, 2},
        {"apostrophes and hyphens", "don't well-known don't", 4, 3},
    };
    for (const auto& row : rows) {
        auto buffer = TPCharBuffer::CreateForText(row.text);
        FakeProgress progress;
        testsupport::FakeEventPump events;
        int words = -1;
        int unique = -1;
        buffer->CountWords(words, unique, progress, events);
        EXPECT_EQ(words, row.words) << row.name;
        EXPECT_EQ(unique, row.unique) << row.name;
        // The progress starts hidden, so the count has to show it, and only once.
        EXPECT_EQ(progress.shows, 1) << row.name;
        EXPECT_TRUE(progress.visible) << row.name;
        EXPECT_EQ(progress.shown, std::make_pair(row.words, row.unique)) << row.name;
    }
}

TEST(CountWords, StartsFromTheBeginningOverAControl) {
    testsupport::FakeEditControl control("one two\r\nthree");
    TCEBuffer buffer(control);
    // Moves the buffer past the first word; a count that went on from there would find 2 words.
    ASSERT_EQ(buffer.NextWord(), "one");
    FakeProgress progress;
    progress.visible = true;
    testsupport::FakeEventPump events;
    int words = 0;
    int unique = 0;
    buffer.CountWords(words, unique, progress, events);
    EXPECT_EQ(words, 3);
    EXPECT_EQ(unique, 3);
    // The progress was already visible, so it must not be shown again.
    EXPECT_EQ(progress.shows, 0);
}

TEST(CountWords, ClosingTheProgressReportsNothing) {
    auto buffer = TPCharBuffer::CreateForText("one two three four");
    FakeProgress progress;
    testsupport::FakeEventPump events;
    // The user closes the window while the count lets events through after its first word.
    events.onPump = [&] { progress.visible = false; };
    int words = -1;
    int unique = -1;
    buffer->CountWords(words, unique, progress, events);
    // Cancelling sets both results to 0, neither leaving the -1 from before nor giving the part
    // counted so far.
    EXPECT_EQ(words, 0);
    EXPECT_EQ(unique, 0);
    EXPECT_EQ(progress.updates, 1);
    EXPECT_EQ(events.pumps(), 1);
}
