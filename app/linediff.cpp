/*
 * Compares two lists of lines and gives one list of kept, added and removed lines. diffLines
 * strips the common start and end, lets shortestEdit work out the middle, and joins the three
 * parts in order. When the middle needs more edits than allowed, shortestEdit leaves the output
 * untouched and the middle is listed whole.
 */
#include "app/linediff.h"

#include <algorithm>

namespace app {

namespace {

using Kind = DiffLine::Kind;

// Myers' greedy walk over the middle that the common start and end leave. Round d's furthest
// reach on each diagonal k (-d..d) is kept, so that the path can be traced back.
bool shortestEdit(const QStringList& a, qsizetype aStart, qsizetype n, const QStringList& b,
                  qsizetype bStart, qsizetype m, int maxEdits, std::vector<DiffLine>& out) {
    // Removing all n lines and adding all m is always possible, so n + m rounds suffice. Keeping
    // the rounds costs memory with the square of the limit: 1000 edits make about a million
    // entries.
    const qsizetype limit = std::min<qsizetype>(n + m, maxEdits);
    std::vector<std::vector<qsizetype>> rounds;
    // Reach of the round before on diagonal k; the round before the first reaches 0 on k = 1.
    const auto reachBefore = [&](qsizetype d, qsizetype k) -> qsizetype {
        if (d == 0)
            return 0;
        // Round d - 1 holds diagonals -(d - 1) to d - 1 from index 0 on: for d = 2, diagonal 1
        // lies at index 2.
        return rounds[d - 1][k + d - 1];
    };
    const auto cameDown = [&](qsizetype d, qsizetype k) {
        // The walk back asks the same question again, so the answer must depend on nothing but the
        // stored rounds. On a tie the step goes right, which is a removal.
        return k == -d || (k != d && reachBefore(d, k - 1) < reachBefore(d, k + 1));
    };
    qsizetype found = -1;
    for (qsizetype d = 0; d <= limit && found < 0; ++d) {
        std::vector<qsizetype> reach(2 * d + 1, 0);
        // After d edits the diagonal has the parity of d, so every other slot stays unused.
        for (qsizetype k = -d; k <= d; k += 2) {
            // A step down adds a line of `b` and keeps x; a step right removes a line of `a` and
            // moves x on by one.
            qsizetype x = cameDown(d, k) ? reachBefore(d, k + 1) : reachBefore(d, k - 1) + 1;
            qsizetype y = x - k;
            while (x < n && y < m && a[aStart + x] == b[bStart + y]) {
                ++x;
                ++y;
            }
            reach[k + d] = x;
            if (x >= n && y >= m) {
                found = d;
                break;
            }
        }
        rounds.push_back(std::move(reach));
    }
    if (found < 0)
        return false;

    std::vector<DiffLine> reversed;
    qsizetype x = n;
    qsizetype y = m;
    // Walks from the end back to the start, so the lines come out last first. For A, B against B,
    // C it collects added C, same B, removed A, which is then inserted reversed.
    for (qsizetype d = found; d >= 0; --d) {
        const qsizetype k = x - y;
        const bool down = cameDown(d, k);
        const qsizetype previousK = down ? k + 1 : k - 1;
        const qsizetype previousX = d == 0 ? 0 : reachBefore(d, previousK);
        const qsizetype previousY = d == 0 ? 0 : previousX - previousK;
        // Undoes the run of equal lines that followed this round's edit, stopping where the edit
        // itself ended.
        while (x > previousX && y > previousY) {
            --x;
            --y;
            reversed.push_back({Kind::Same, b[bStart + y]});
        }
        if (d == 0)
            break;
        if (down) {
            --y;
            reversed.push_back({Kind::Added, b[bStart + y]});
        } else {
            --x;
            reversed.push_back({Kind::Removed, a[aStart + x]});
        }
    }
    out.insert(out.end(), reversed.rbegin(), reversed.rend());
    return true;
}

} // namespace

std::vector<DiffLine> diffLines(const QStringList& from, const QStringList& to, int maxEdits) {
    qsizetype start = 0;
    while (start < from.size() && start < to.size() && from[start] == to[start])
        ++start;
    qsizetype end = 0;
    // The bounds leave out the lines already matched at the start: for "x" against "x", "x" the
    // end stays 0, and one line is added.
    while (end < from.size() - start && end < to.size() - start &&
           from[from.size() - 1 - end] == to[to.size() - 1 - end])
        ++end;

    std::vector<DiffLine> out;
    for (qsizetype i = 0; i < start; ++i)
        out.push_back({Kind::Same, to[i]});
    const qsizetype n = from.size() - start - end;
    const qsizetype m = to.size() - start - end;
    if (!shortestEdit(from, start, n, to, start, m, maxEdits, out)) {
        for (qsizetype i = 0; i < n; ++i)
            out.push_back({Kind::Removed, from[start + i]});
        for (qsizetype i = 0; i < m; ++i)
            out.push_back({Kind::Added, to[start + i]});
    }
    for (qsizetype i = to.size() - end; i < to.size(); ++i)
        out.push_back({Kind::Same, to[i]});
    return out;
}

} // namespace app
