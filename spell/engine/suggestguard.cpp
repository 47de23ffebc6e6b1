#include "spell/engine/suggestguard.h"

#include "spell/engine/dictionary.h"

namespace spell {

namespace {

[[noreturn]] void corrupt() {
    throw TEDictionaryCorrupt("Dictionary Corrupt.");
}

} // namespace

SuggestWalkGuard::SuggestWalkGuard(const TDictionary& dictionary) : budget(dictionary.NodeCount()) {
    path.reserve(64);
}

void SuggestWalkGuard::tooManyVisits() {
    corrupt();
}

void SuggestWalkGuard::enterList(std::uint32_t first) {
    // The scan from first would run on to the node reached on the path: a cycle.
    for (const ListOnPath& list : path) {
        if (first >= list.first && first <= list.current)
            corrupt();
    }
    path.push_back({first, first});
}

} // namespace spell
