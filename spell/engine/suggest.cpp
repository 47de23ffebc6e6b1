/*
 * Builds the suggestion list for a misspelt word. The word is cut to length, converted to the
 * dictionary character set and lower-cased. Splits into two known words come first, sound-alikes
 * fill the room left, and a second dictionary is asked only if there is still room after that.
 */
#include "spell/engine/suggest.h"

#include "spell/engine/charsets.h"
#include "spell/engine/dictionary.h"
#include "spell/engine/matchcase.h"
#include "spell/engine/suggestlist.h"

#include <algorithm>

namespace spell {

namespace {

constexpr int MaxSuggestions = 255;

// Every way of cutting the word into two known words, shortest left part first.
void addSplitWords(TDictionary& dictionary, const std::string& word, int max,
                   std::vector<std::string>& result) {
    for (std::size_t n = 1; n < word.size() && static_cast<int>(result.size()) < max; ++n) {
        const std::string left = word.substr(0, n);
        const std::string right = word.substr(n);
        if (dictionary.Lookup(left) && dictionary.Lookup(right))
            result.push_back(left + ' ' + right);
    }
}

// The dictionary's sound-alike words, most similar first, until result holds max entries.
void addSoundAlikes(TDictionary& dictionary, const std::string& word, int max,
                    std::vector<std::string>& result) {
    // Leaving when full keeps max - count at 1 or more; with max capped at 255 by GetSuggestions,
    // the narrowing cast below loses nothing.
    const int count = static_cast<int>(result.size());
    if (count >= max)
        return;
    TSuggestList list(&dictionary);
    list.FindSuggestions(static_cast<std::uint8_t>(max - count), word);
    for (const TSuggestion* s = list.First(); s; s = s->NextSuggestion())
        result.push_back(s->Word());
}

} // namespace

void appendNew(std::vector<std::string>& result, const std::vector<std::string>& more, int max) {
    for (const std::string& word : more) {
        if (static_cast<int>(result.size()) >= max)
            return;
        if (std::find(result.begin(), result.end(), word) == result.end())
            result.push_back(word);
    }
}

QStringList GetSuggestions(TDictionary& dictionary, const QString& word, int max) {
    max = std::min(max, MaxSuggestions);
    if (max <= 0)
        return {};
    const QString given = word.left(MaxWordLength);
    const std::string w = lowerCaseAZ(DisplayToOem(given));
    std::vector<std::string> result;
    addSplitWords(dictionary, w, max, result);
    addSoundAlikes(dictionary, w, max, result);
    if (static_cast<int>(result.size()) < max) {
        if (TDictionary* second = dictionary.SecondDictionary()) {
            // Asks for max words, not just the free places, since some may be listed already: with
            // max 10 and 7 listed, even 7 repeats among 10 leave 3 new ones.
            std::vector<std::string> more;
            addSoundAlikes(*second, w, max, more);
            appendNew(result, more, max);
        }
    }
    // The case comes from given, since w has lost its capitals.
    return FixSuggestions(result, given);
}

} // namespace spell
