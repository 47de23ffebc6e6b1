#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace app {

struct DiffLine {
    enum class Kind { Same, Added, Removed };
    Kind kind = Kind::Same;
    QString text;
    bool operator==(const DiffLine&) const = default;
};

// The lines of `to` in order, with the lines of `from` that `to` lacks between them: Added for
// a line only `to` has, Removed for one only `from` has. A shortest edit is looked for up to
// `maxEdits` changes; beyond that the differing middle shows as removed, then added, whole.
std::vector<DiffLine> diffLines(const QStringList& from, const QStringList& to,
                                int maxEdits = 1000);

} // namespace app
