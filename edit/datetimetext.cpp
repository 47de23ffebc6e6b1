/*
 * Builds the date, time and clock strings piece by piece from plain numbers, so the layout stays
 * the same whatever the locale; only the separators come from the caller.
 */
#include "edit/datetimetext.h"

namespace edit {

namespace {

QString twoDigits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

QString dateText(QDate date, const QString& separator) {
    return QString::number(date.month()) + separator + twoDigits(date.day()) + separator +
           twoDigits(date.year() % 100);
}

QString timeText(QTime time, const QString& separator) {
    // Hours 0 and 12 both leave remainder 0 and show as 12, while 13 shows as 1: 00:05 gives
    // "12:05 AM" and 12:05 gives "12:05 PM".
    const int hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return QString::number(hour) + separator + twoDigits(time.minute()) +
           (time.hour() < 12 ? QStringLiteral(" AM") : QStringLiteral(" PM"));
}

QString clockText(const QDateTime& now, const QString& dateSeparator,
                  const QString& timeSeparator) {
    return dateText(now.date(), dateSeparator) + QStringLiteral("   ") +
           timeText(now.time(), timeSeparator);
}

} // namespace edit
