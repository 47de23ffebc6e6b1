#include "spell/engine/lookup.h"

#include "spell/engine/charsets.h"
#include "spell/engine/dictionary.h"

namespace spell {

namespace {

// Writes the lookup form of `word` into `out` (room for MaxWordLength bytes); returns its length.
int normalise(std::string_view word, char* out) {
    const int length = int(std::min<size_t>(word.size(), MaxWordLength));
    for (int i = 0; i < length; ++i) {
        const char c = word[size_t(i)];
        out[i] = (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
    }
    // Tested after lower-casing, so "JOHN'S" becomes "john"; a bare "'s" becomes empty.
    if (length >= 2 && out[length - 2] == '\'' && out[length - 1] == 's')
        return length - 2;
    return length;
}

} // namespace

std::string lookupForm(std::string_view word) {
    char form[MaxWordLength];
    return std::string(form, size_t(normalise(word, form)));
}

bool TDictionary::Lookup(const std::string& word) {
    char form[MaxWordLength];
    const int length = normalise(word, form);
    if (!userWords_.isEmpty() && userWords_.contains(std::string(form, size_t(length))))
        return true;
    if (!file_)
        return false;
    const bool found = lookupMain(form, length);
    // An unknown word is where the suggestion walk would look further and call a looping tree
    // corrupt; its path is checked the same way, so that every use of the tree agrees.
    if (!found)
        checkPathForLoops(form, length);
    checkMap();
    if (found || !second_)
        return found;
    TDictionary& second = *SecondDictionary();
    const bool inSecond = second.lookupMain(form, length);
    second.checkMap();
    return inSecond;
}

bool TDictionary::lookupMain(const char* form, int length) {
    std::uint32_t n = 1;
    for (int i = 0; i < length; ++i) {
        const TDictNode node = FindLetter(n, form[i]);
        if (node.Letter != form[i])
            return false;
        if (i == length - 1)
            return node.EndOfWord;
        n = node.Child;
        if (n == 0)
            return false;
    }
    // Reached only for an empty form.
    return false;
}

void TDictionary::checkPathForLoops(const char* form, int length) {
    // The lists on the path: where each starts and the node reached in it. A Child into the part
    // of one already walked loops.
    std::uint32_t firsts[MaxWordLength];
    std::uint32_t reached[MaxWordLength];
    std::uint32_t n = 1;
    for (int i = 0; i < length; ++i) {
        for (int k = 0; k < i; ++k)
            if (n >= firsts[k] && n <= reached[k])
                throwCorrupt();
        firsts[i] = n;
        const TDictNode node = FindLetter(n, form[i], &reached[i]);
        if (node.Letter != form[i] || node.Child == 0)
            return;
        n = node.Child;
    }
}

} // namespace spell
