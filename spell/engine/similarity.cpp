#include "spell/engine/similarity.h"

#include "spell/engine/charsets.h"

namespace spell {

namespace {

// The run scan of MatchRuns, on 1-based inclusive ranges. The first longest run wins; after a
// longer run the limits shrink and the scan of a jumps past it, which decides which runs are
// found and so is kept as it is.
class RunMatcher {
public:
    RunMatcher(std::string_view a, std::string_view b) : a(a), b(b) {}

    int matchRuns(int a1, int a2, int b1, int b2) {
        if (a1 == a2 || b1 == b2)
            return 0;
        int best = 0;
        int bestA = 0;
        int bestB = 0;
        int limA = a2;
        int limB = b2;
        int i = a1 - 1;
        while (i < limA) {
            ++i;
            int j = b1 - 1;
            while (j < limB) {
                ++j;
                // Past limA the run below is empty whatever a[i] holds, so i may run one past
                // the end of a without being read.
                if (i > limA || at(a, i) != at(b, j))
                    continue;
                int k = j;
                int m = i;
                while (k <= limB && m <= limA && at(a, m) == at(b, k)) {
                    ++k;
                    ++m;
                }
                const int run = k - j;
                if (run > best) {
                    bestA = i;
                    bestB = j;
                    best = run;
                    limA = a2 - best - 1;
                    limB = b2 - best - 1;
                    i += run;
                }
                j += run;
            }
        }
        if (best == 0)
            return 0;
        return 2 * best + matchRuns(a1, bestA - 1, b1, bestB - 1) +
               matchRuns(bestA + best, a2, bestB + best, b2);
    }

private:
    static char at(std::string_view s, int index) { return s[static_cast<std::size_t>(index - 1)]; }

    std::string_view a;
    std::string_view b;
};

} // namespace

int Similarity(std::string_view a, std::string_view b) {
    a = a.substr(0, MaxWordLength);
    b = b.substr(0, MaxWordLength);
    const int length = static_cast<int>(a.size() + b.size());
    if (length == 0)
        return 0;
    RunMatcher matcher(a, b);
    const int total =
        matcher.matchRuns(1, static_cast<int>(a.size()), 1, static_cast<int>(b.size()));
    return total * 100 / length;
}

} // namespace spell
