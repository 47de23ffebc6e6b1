/*
 * Checks the date, time and clock texts for fixed inputs. The separators are passed in as
 * arguments, so the results do not depend on the machine's regional settings, and the clock text
 * joins the date and time forms.
 */
#include "edit/datetimetext.h"

#include <gtest/gtest.h>

namespace {

// The day is padded but the month is not, so 5 March 1997 is 3/05/97, and the year keeps its last
// two digits, which makes 2000 come out as 00.
TEST(DateText, MonthWithoutZeroDayAndYearWithTwoDigits) {
    const struct {
        QDate date;
        const char* separator;
        const char* text;
    } cases[] = {
        {QDate(1997, 3, 5), "/", "3/05/97"}, {QDate(1997, 12, 31), "/", "12/31/97"},
        {QDate(2000, 1, 1), "/", "1/01/00"}, {QDate(2009, 10, 9), "/", "10/09/09"},
        {QDate(1997, 3, 5), ".", "3.05.97"}, {QDate(1997, 3, 5), "-", "3-05-97"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(edit::dateText(c.date, QString::fromLatin1(c.separator)),
                  QString::fromLatin1(c.text))
            << c.text;
}

// Hours 0 and 12 both show as 12, the first with AM and the second with PM; from 13 on, 12 is
// taken off, so 21:30 becomes 9:30 PM. Minutes keep their leading zero.
TEST(TimeText, TwelveHourClockAroundMidnightAndNoon) {
    const struct {
        QTime time;
        const char* text;
    } cases[] = {
        {QTime(0, 0), "12:00 AM"},   {QTime(0, 5), "12:05 AM"},  {QTime(9, 7), "9:07 AM"},
        {QTime(11, 59), "11:59 AM"}, {QTime(12, 0), "12:00 PM"}, {QTime(12, 5), "12:05 PM"},
        {QTime(13, 0), "1:00 PM"},   {QTime(21, 30), "9:30 PM"}, {QTime(23, 59), "11:59 PM"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(edit::timeText(c.time, QStringLiteral(":")), QString::fromLatin1(c.text))
            << c.text;
    EXPECT_EQ(edit::timeText(QTime(21, 30), QStringLiteral(".")), QStringLiteral("9.30 PM"));
}

TEST(ClockText, DateThreeBlanksAndTime) {
    EXPECT_EQ(edit::clockText(QDateTime(QDate(1997, 7, 7), QTime(15, 5)), QStringLiteral("/"),
                              QStringLiteral(":")),
              QStringLiteral("7/07/97   3:05 PM"));
}

} // namespace
