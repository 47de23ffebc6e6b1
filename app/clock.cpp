/*
 * Builds the date and 12-hour time piece by piece without the locale, so only the two separators
 * vary.
 */
#include "app/clock.h"

QString clockText(const QDateTime& now, const QString& dateSeparator,
                  const QString& timeSeparator) {
    const QDate d = now.date();
    const QTime t = now.time();
    // Hours 0 and 12 both leave remainder 0 and show as 12: 0:05 gives 12:05 AM, 13:05 gives 1:05
    // PM.
    const int hour12 = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
    const auto twoDigits = [](int n) {
        return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    };
    return QString::number(d.month()) + dateSeparator + twoDigits(d.day()) + dateSeparator +
           twoDigits(d.year() % 100) + QStringLiteral("   ") + QString::number(hour12) +
           timeSeparator + twoDigits(t.minute()) +
           (t.hour() < 12 ? QStringLiteral(" AM") : QStringLiteral(" PM"));
}
