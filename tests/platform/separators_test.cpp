/*
 * Tests how a date or time separator is read from a format string, and what that gives for real
 * locales.
 */
#include "platform/core/localeseparators.h"

#include <gtest/gtest.h>

using platform::separatorOfFormat;

namespace {

TEST(Separators, TakenFromBetweenTheFirstTwoFields) {
    // "#" is the fallback passed in by the caller. In "d. M. yyyy" the space after the dot is
    // dropped, giving "."; a space alone, quoted text or nothing between the fields gives "#".
    // Quoted text before the first field is passed over.
    const struct {
        const char* format;
        const char* expected;
    } rows[] = {
        {"M/d/yy", "/"},    {"dd.MM.yyyy", "."}, {"yyyy-MM-dd", "-"},  {"d. M. yyyy", "."},
        {"h:mm AP", ":"},   {"H.mm", "."},       {"dd MMM yyyy", "#"}, {"yyyyMMdd", "#"},
        {"HH 'h' mm", "#"}, {"", "#"},           {"'le' d/M/yy", "/"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(separatorOfFormat(row.format, "#"), row.expected) << row.format;
}

TEST(Separators, FollowTheLocale) {
    const struct {
        const char* locale;
        const char* date;
        const char* time;
    } rows[] = {
        {"en_US", "/", ":"}, {"de_DE", ".", ":"}, {"fi_FI", ".", "."},
        {"nl_NL", "-", ":"}, {"sv_SE", "-", ":"}, {"C", "/", ":"},
    };
    for (const auto& row : rows) {
        const QLocale locale(row.locale);
        // Locale formats come from Qt's own data, so a failure prints the format the separator was
        // taken from.
        EXPECT_EQ(platform::dateSeparatorOf(locale), row.date)
            << row.locale << " " << locale.dateFormat(QLocale::ShortFormat).toStdString();
        EXPECT_EQ(platform::timeSeparatorOf(locale), row.time)
            << row.locale << " " << locale.timeFormat(QLocale::ShortFormat).toStdString();
    }
}

} // namespace
