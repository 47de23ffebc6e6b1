#pragma once

#include <QDateTime>
#include <QString>

// The clock panel's text, "M/DD/YY   H:MM AM/PM" with the user's date and time separators in
// place of "/" and ":".
QString clockText(const QDateTime& now, const QString& dateSeparator, const QString& timeSeparator);
