/*
 * Searches one fixed text with MemoEdit::findText, one test for each row of a table, and checks
 * the position returned. Positions count CR and LF as two characters, and -1 means no match. The
 * range bounds the whole match: it has to start at or after from and end by to.
 */
#include "platform/memoedit.h"

#include <gtest/gtest.h>
#include <ostream>

using platform::FindOptions;
using platform::MemoEdit;

namespace {

// A to of -1 searches up to the end of the text. Otherwise to lies just past the last character
// allowed: "end" covers 19 to 21, so it is found with to 22 and missed with 21.
struct FindCase {
    const char* name;
    QString what;
    int from;
    int to;
    FindOptions options;
    int expected;
};

void PrintTo(const FindCase& row, std::ostream* os) {
    *os << row.name;
}

// Positions: "the" at 10 and 15, "end" at 19, "Foo" at 24, "foo_bar" at 28, "foo" at 36;
// CR LF at 13 and 22.
const QString findText = "The other the\r\nthe end\r\nFoo foo_bar foo";
constexpr FindOptions anyCase{false, false};
constexpr FindOptions matchCase{true, false};
constexpr FindOptions wholeWord{false, true};

// Whole-word rows look at the characters on both sides of a match. "he\r\nthe" would start at 11,
// but the "t" at 10 makes that the inside of a word, so the answer is -1.
const FindCase findCases[] = {
    {"CaseIgnoredByDefault", "the", 0, -1, anyCase, 0},
    {"MatchCaseSkipsTheCapital", "the", 0, -1, matchCase, 5},
    {"WholeWordSkipsLettersInsideAWord", "the", 1, -1, wholeWord, 10},
    {"WholeWordIgnoresCaseToo", "foo", 0, -1, wholeWord, 24},
    {"UnderscoreIsAWordCharacter", "foo", 25, -1, wholeWord, 36},
    {"AcrossALineBreak", "the\r\nthe", 0, -1, anyCase, 10},
    {"NeedleStartingWithALineBreak", "\r\nthe", 0, -1, anyCase, 13},
    {"NeedleEndingWithALineBreak", "end\r\n", 0, -1, anyCase, 19},
    {"AcrossTwoLineBreaks", "the\r\nthe end\r\nfoo", 0, -1, anyCase, 10},
    {"AcrossLinesMatchCase", "end\r\nfoo", 0, -1, matchCase, -1},
    {"AcrossLinesAnyCase", "end\r\nfoo", 0, -1, anyCase, 19},
    {"AcrossLinesWholeWordChecksBothEnds", "he\r\nthe", 0, -1, wholeWord, -1},
    {"AcrossLinesInsideWords", "he\r\nthe", 0, -1, anyCase, 11},
    {"AcrossLinesMustStartAtFrom", "the\r\nthe", 11, -1, anyCase, -1},
    {"LoneLineFeedNeverMatches", "the\nthe", 0, -1, anyCase, -1},
    {"FromBetweenCrAndLf", "the", 14, -1, anyCase, 15},
    {"MatchMustStartAtFromOrLater", "the", 11, -1, anyCase, 15},
    {"MatchMustEndByTo", "end", 0, 21, anyCase, -1},
    {"MatchEndingExactlyAtTo", "end", 0, 22, anyCase, 19},
    {"EmptyNeedle", "", 0, -1, anyCase, -1},
    {"FromPastTheEnd", "foo", 40, -1, anyCase, -1},
    {"NotInTheText", "xyz", 0, -1, anyCase, -1},
};

class FindTable : public testing::TestWithParam<FindCase> {};

TEST_P(FindTable, FindsTheFirstMatchWithinTheRange) {
    const FindCase& row = GetParam();
    MemoEdit memo;
    memo.setText(findText);
    EXPECT_EQ(memo.findText(row.what, row.from, row.to, row.options), row.expected);
    if (row.expected >= 0) {
        // Reading the match back from the control shows that text() and findText number the
        // characters alike, line breaks included.
        const QString found = memo.text().mid(row.expected, row.what.size());
        EXPECT_EQ(found.compare(row.what, Qt::CaseInsensitive), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(EditControl, FindTable, testing::ValuesIn(findCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
