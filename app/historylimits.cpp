#include "app/historylimits.h"

#include <QHash>
#include <algorithm>
#include <numeric>
#include <optional>

namespace app {

namespace {

bool newer(const KeptCopyFacts& a, const KeptCopyFacts& b) {
    if (a.written != b.written)
        return a.written > b.written;
    return a.name > b.name;
}

} // namespace

std::vector<std::size_t> copiesToRemove(const std::vector<KeptCopyFacts>& copies,
                                        const HistoryLimits& limits) {
    std::vector<std::size_t> newestFirst(copies.size());
    std::iota(newestFirst.begin(), newestFirst.end(), std::size_t{0});
    std::stable_sort(newestFirst.begin(), newestFirst.end(),
                     [&](std::size_t a, std::size_t b) { return newer(copies[a], copies[b]); });

    // Walking from the newest copy back, a copy more than twice the size of every later one is a
    // full version; the oldest of them is the last before the deepest cut. (The newest would do
    // for a text cut to nothing, but a few characters typed after that cut would take its place.)
    struct Walk {
        qint64 largestLater = -1;
        std::optional<std::size_t> fullVersion;
    };
    QHash<QString, Walk> walks;
    for (std::size_t i : newestFirst) {
        Walk& walk = walks[copies[i].document];
        const qint64 size = copies[i].textBytes;
        if (walk.largestLater >= 0 && size > 2 * walk.largestLater)
            walk.fullVersion = i;
        walk.largestLater = std::max(walk.largestLater, size);
    }
    std::vector<bool> fullVersion(copies.size(), false);
    for (const Walk& walk : walks)
        if (walk.fullVersion)
            fullVersion[*walk.fullVersion] = true;

    // The full version stays outside both limits.
    QHash<QString, int> seen;
    std::vector<bool> kept(copies.size(), true);
    for (std::size_t i : newestFirst)
        if (!fullVersion[i] && seen[copies[i].document]++ >= limits.perDocument)
            kept[i] = false;
    qint64 total = 0;
    for (std::size_t i = 0; i < copies.size(); ++i)
        if (kept[i] && !fullVersion[i])
            total += copies[i].fileBytes;
    for (auto it = newestFirst.rbegin(); it != newestFirst.rend() && total > limits.totalBytes;
         ++it)
        if (kept[*it] && !fullVersion[*it]) {
            kept[*it] = false;
            total -= copies[*it].fileBytes;
        }

    std::vector<std::size_t> removed;
    for (std::size_t i = 0; i < copies.size(); ++i)
        if (!kept[i])
            removed.push_back(i);
    return removed;
}

} // namespace app
