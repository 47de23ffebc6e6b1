#pragma once

#include <cstdint>
#include <vector>

namespace spell {

class TDictionary;

// Keeps a walk over the letter tree finite on a hostile file. In a tree every node is met at
// most once per walk, so meeting more nodes than the file holds means shared or looping Child
// links; and a Child that points back into a list on the current path is a cycle. Both throw
// TEDictionaryCorrupt.
class SuggestWalkGuard {
public:
    explicit SuggestWalkGuard(const TDictionary& dictionary);

    // A node is being read. Throws when the walk has met more nodes than the file holds.
    void visit() {
        if (++visits > budget)
            tooManyVisits();
    }
    // Entering the list that starts at node first; n is then the node being read in it.
    // Throws when first lies in the part of a list on the current path already walked.
    void enterList(std::uint32_t first);
    void setCurrent(std::uint32_t n) { path.back().current = n; }
    void leaveList() { path.pop_back(); }

private:
    [[noreturn]] static void tooManyVisits();

    struct ListOnPath {
        std::uint32_t first;
        std::uint32_t current;
    };

    std::uint64_t budget;
    std::uint64_t visits = 0;
    std::vector<ListOnPath> path;
};

} // namespace spell
