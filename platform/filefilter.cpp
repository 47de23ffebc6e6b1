/*
 * Translates Windows-style filter strings into Qt name filters and maps a chosen filter back to
 * its 1-based position. The list keeps the order of the pairs, so positions agree in both
 * directions.
 */
#include "platform/filefilter.h"

namespace platform {

namespace {

QString qtNameFilter(const QString& description, const QString& patterns) {
    // Windows separates patterns with ";", Qt with blanks.
    const QString qtPatterns =
        patterns.split(';', Qt::SkipEmptyParts).replaceInStrings(QString(" "), QString()).join(' ');
    const QString wanted = qtPatterns.isEmpty() ? QStringLiteral("*") : qtPatterns;
    const QString desc = description.trimmed();
    // "Text files (*.TXT)" with "*.txt" stays as it is; "Documents" with "*.rtf; *.doc" becomes
    // "Documents (*.rtf *.doc)".
    if (desc.endsWith('(' + wanted + ')', Qt::CaseInsensitive))
        return desc;
    if (desc.isEmpty())
        return wanted;
    return desc + " (" + wanted + ')';
}

} // namespace

QStringList qtNameFilters(const QString& filter) {
    // An empty filter splits into one empty part, which gives an empty list.
    const QStringList parts = filter.split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << qtNameFilter(parts[i], parts[i + 1]);
    // A description left without a pattern matches everything.
    if (parts.size() % 2 == 1 && !parts.last().trimmed().isEmpty())
        filters << qtNameFilter(parts.last(), QString());
    return filters;
}

int filterIndexOf(const QStringList& filters, const QString& nameFilter) {
    const qsizetype i = filters.indexOf(nameFilter);
    return i < 0 ? 1 : int(i) + 1;
}

} // namespace platform
