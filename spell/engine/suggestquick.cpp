#include "spell/engine/suggest.h"

#include "spell/engine/charsets.h"
#include "spell/engine/dictionary.h"
#include "spell/engine/matchcase.h"
#include "spell/engine/suggestguard.h"

#include <algorithm>
#include <optional>

namespace spell {

namespace {

constexpr int MaxSuggestions = 255;

// Depth-first collection of the words below one node list, each written as the typed text, the
// letters of the path and the node's letter. Entries are at most 50 characters, so the walk goes
// no deeper than that: below it every word would be cut to the same entry.
class QuickWalk {
public:
    QuickWalk(TDictionary& dictionary, const std::string& typed, int max)
        : dictionary(dictionary), guard(dictionary), max(max), entry(typed) {
        entry.reserve(MaxWordLength);
    }

    void collect(std::uint32_t n) {
        guard.enterList(n);
        while (n != 0) {
            guard.setCurrent(n);
            guard.visit();
            const TDictNode node = dictionary.ReadEntry(n);
            if (static_cast<int>(result.size()) >= max)
                break;
            entry.push_back(node.Letter);
            if (node.EndOfWord)
                result.push_back(entry);
            if (node.Child != 0 && static_cast<int>(entry.size()) < MaxWordLength)
                collect(node.Child);
            entry.pop_back();
            if (node.LastSibling)
                break;
            ++n;
        }
        guard.leaveList();
    }

    std::vector<std::string> result;

private:
    TDictionary& dictionary;
    SuggestWalkGuard guard;
    int max;
    std::string entry;
};

// The first node of the list below the typed text, 0 when no word goes on beyond it, or none
// when no word begins with it.
std::optional<std::uint32_t> listAfter(TDictionary& dictionary, const std::string& w) {
    std::uint32_t n = 1;
    for (char letter : w) {
        if (n == 0)
            return std::nullopt;
        const TDictNode node = dictionary.FindLetter(n, letter);
        if (node.Letter != letter)
            return std::nullopt;
        n = node.Child;
    }
    return n;
}

// The words of one dictionary that begin with typed, at most max of them.
std::vector<std::string> quickSuggestions(TDictionary& dictionary, const std::string& typed,
                                          int max) {
    const std::optional<std::uint32_t> first = listAfter(dictionary, lowerCaseAZ(typed));
    if (!first)
        return {};
    QuickWalk walk(dictionary, typed, max);
    if (*first != 0)
        walk.collect(*first);
    return std::move(walk.result);
}

} // namespace

QStringList GetQuickSuggestions(TDictionary& dictionary, const QString& text, int max) {
    max = std::min(max, MaxSuggestions);
    if (max <= 0)
        return {};
    const QString given = text.left(MaxWordLength);
    const std::string typed = DisplayToOem(given);
    // Every longer word would be cut back to the typed text itself.
    if (static_cast<int>(typed.size()) >= MaxWordLength)
        return {};
    std::vector<std::string> result = quickSuggestions(dictionary, typed, max);
    if (static_cast<int>(result.size()) < max) {
        if (TDictionary* second = dictionary.SecondDictionary())
            appendNew(result, quickSuggestions(*second, typed, max), max);
    }
    return FixSuggestions(result, given);
}

} // namespace spell
