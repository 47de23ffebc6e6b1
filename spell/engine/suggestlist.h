#pragma once

#include "spell/engine/linkedlist.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace spell {

class TDictionary;

// One sound-alike word and how similar it is to the misspelt word (0 to 100).
class TSuggestion : public TLinkedListNode {
public:
    // The word (dictionary character set) is cut to 50 characters.
    TSuggestion(std::string_view word, std::int16_t score);

    const std::string& Word() const { return word; }
    std::int16_t Score() const { return score; }
    const TSuggestion* NextSuggestion() const { return static_cast<const TSuggestion*>(Next()); }

private:
    std::string word;
    std::int16_t score;
};

// The sound-alike words of the dictionary for one misspelt word, best first: descending Score,
// equal scores in the order found, never more than MaxCount. Nodes enter only through
// AddCandidate, so every node is a TSuggestion.
class TSuggestList : public TLinkedList {
public:
    // dictionary is not owned; FindSuggestions needs it open, AddCandidate does not use it.
    explicit TSuggestList(TDictionary* dictionary);

    // Fills the list with at most max words of the dictionary that begin with word's first
    // letter and sound like it (word: lower case, dictionary character set). Throws
    // TEDictionaryCorrupt when the walk meets a tree that is not one.
    void FindSuggestions(std::uint8_t max, std::string_view word);
    // Sets what candidates are scored against and how many are kept; FindSuggestions starts so.
    void SetTarget(std::uint8_t max, std::string_view word);
    // Scores candidate against Word and inserts it in order; a candidate that would end up
    // past MaxCount is dropped.
    void AddCandidate(std::string_view candidate);

    const TSuggestion* First() const { return static_cast<const TSuggestion*>(Head()); }
    std::uint8_t MaxCount() const { return maxCount; }
    const std::string& Word() const { return word; }
    const std::string& Code() const { return code; }
    std::int16_t MaxLength() const { return maxLength; }
    std::int16_t MinLength() const { return minLength; }
    TDictionary* Dictionary() const { return dictionary; }

private:
    using TLinkedList::Append;
    using TLinkedList::InsertBefore;
    using TLinkedList::InsertFirst;

    class Walk;

    // Whether candidate could score above score: false when all the letters it shares with Word
    // would not reach it.
    bool mayScoreAbove(std::string_view candidate, int score) const;

    std::uint8_t maxCount = 0;
    std::string word;
    std::string code;
    // How often each byte occurs in word (at most 50 times).
    std::array<std::uint8_t, 256> letterCounts{};
    TDictionary* dictionary;
    std::int16_t maxLength = 2;
    std::int16_t minLength = -2;
};

} // namespace spell
