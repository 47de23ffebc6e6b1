#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace edit {

// "M/DD/YY": month without a leading zero, two-digit day and year; `separator` stands for "/".
QString dateText(QDate date, const QString& separator);
// "H:MM AM/PM" on the 12-hour clock (hour 0 is 12); `separator` stands for ":".
QString timeText(QTime time, const QString& separator);
// The clock panel's "M/DD/YY   H:MM AM/PM".
QString clockText(const QDateTime& now, const QString& dateSeparator, const QString& timeSeparator);

} // namespace edit
