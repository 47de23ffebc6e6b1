#pragma once

#include <QLocale>

namespace platform {

// The separator between the first two fields of a date or time format ("M/d/yy" gives "/"), or
// `fallback` when the format has none a user would call a separator.
QString separatorOfFormat(const QString& format, const QString& fallback);

// The locale's date and time separators, from its short formats; "/" and ":" when none.
QString dateSeparatorOf(const QLocale& locale);
QString timeSeparatorOf(const QLocale& locale);

} // namespace platform
