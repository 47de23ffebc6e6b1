/*
 * Tests how a suggestion takes on the capitals of the word it replaces. MatchCase is checked row
 * by row, then the accent-aware capital functions it can be compared with, and last
 * FixSuggestions, which turns dictionary bytes into display text and applies the case in one call.
 */
#include "spell/engine/matchcase.h"

#include <gtest/gtest.h>

using namespace spell;

TEST(MatchCase, FollowsTheGivenWord) {
    // A capital in second place gives all capitals even after a small first letter, as éTÉ shows.
    // An empty given word leaves the suggestion as it is.
    const struct {
        const char* name;
        const char* suggestion;
        const char* given;
        const char* result;
    } rows[] = {
        {"capital first letter", "the", "Teh", "The"},
        {"all capitals", "the", "TEH", "THE"},
        {"lower case", "the", "teh", "the"},
        {"lower case folds a capital suggestion", "Paris", "pariss", "paris"},
        {"second letter an accented capital", "été", "éTÉ", "ÉTÉ"},
        {"accent without a capital form becomes a plain capital", "fête", "FETE", "FETE"},
        {"one capital letter", "a", "I", "A"},
        {"one lower-case letter", "A", "i", "a"},
        {"second character no letter", "don't", "D'nt", "DON'T"},
        {"first character no letter", "1st", "1sst", "1st"},
        {"split words", "a lot", "Alot", "A lot"},
        {"empty given", "Dog", "", "Dog"},
        {"empty suggestion", "", "Teh", ""},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(MatchCase(QString::fromUtf8(row.suggestion), QString::fromUtf8(row.given)),
                  QString::fromUtf8(row.result))
            << row.name;
    }
}

TEST(UpCaseAccented, UsesTheAccentTable) {
    // Pairs match by position, so both strings must stay equally long. Several letters lose their
    // accent, such as ê, which becomes E.
    const QString from = QString::fromUtf8("üéâäàåçêëèïîìæôöòûùÿáíóúñaz");
    const QString to = QString::fromUtf8("ÜÉAÄAÅÇEEEIIIÆOÖOUUYAIOUÑAZ");
    ASSERT_EQ(from.size(), to.size());
    for (qsizetype i = 0; i < from.size(); ++i)
        EXPECT_EQ(UpCaseAccented(from[i]), to[i]) << i;
    for (const char16_t unchanged : {u'A', u'1', u'\'', u'ø', u'ß', u'É', u'ƒ'})
        EXPECT_EQ(UpCaseAccented(QChar(unchanged)), QChar(unchanged));
    EXPECT_EQ(UpperCaseAccented(QString::fromUtf8("crème brûlée")),
              QString::fromUtf8("CREME BRULÉE"));
    // The result is cut to 50 characters.
    EXPECT_EQ(UpperCaseAccented(QString(60, u'a')), QString(50, u'A'));
}

TEST(FixSuggestions, ConvertsToTheDisplaySetAndMatchesCase) {
    // The escape in the second entry ends at v because that is no hex digit; a letter from a to f
    // there would be read into it.
    const std::vector<std::string> entries = {"caf\x82", "na\x8bve", "a lot"};
    const QStringList expected = {QString::fromUtf8("Café"), QString::fromUtf8("Naïve"), "A lot"};
    EXPECT_EQ(FixSuggestions(entries, "Cafe"), expected);
}
