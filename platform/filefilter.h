#pragma once

#include <QStringList>

namespace platform {

// Converts a "description|pattern|description|pattern" filter into Qt name filters, one per
// pair, each ending in the "(patterns)" part from which Qt takes what to match. A description
// that already ends in its own patterns is kept as it is.
QStringList qtNameFilters(const QString& filter);

// The 1-based filter index of `nameFilter` among `filters`; 1 when it is not there.
int filterIndexOf(const QStringList& filters, const QString& nameFilter);

} // namespace platform
