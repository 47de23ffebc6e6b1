#include "spell/engine/suggestlist.h"

#include "spell/engine/charsets.h"
#include "spell/engine/dictionary.h"
#include "spell/engine/similarity.h"
#include "spell/engine/soundcode.h"
#include "spell/engine/suggestguard.h"

namespace spell {

TSuggestion::TSuggestion(std::string_view word, std::int16_t score)
    : word(word.substr(0, MaxWordLength)), score(score) {}

TSuggestList::TSuggestList(TDictionary* dictionary) : dictionary(dictionary) {}

void TSuggestList::SetTarget(std::uint8_t max, std::string_view target) {
    maxCount = max;
    word = std::string(target.substr(0, MaxWordLength));
    code = SoundCode(word, true);
    letterCounts.fill(0);
    for (const char c : word)
        ++letterCounts[static_cast<unsigned char>(c)];
    const auto length = static_cast<std::int16_t>(word.size());
    minLength = static_cast<std::int16_t>(length - 2);
    maxLength = static_cast<std::int16_t>(length + 2);
}

// Similarity counts letters of common runs, and each letter of a run pairs one letter of the word
// with an equal one of the candidate: so it never exceeds the score of all the letters the two
// have in common.
bool TSuggestList::mayScoreAbove(std::string_view candidate, int score) const {
    candidate = candidate.substr(0, MaxWordLength);
    std::array<std::uint8_t, 256> used{};
    int shared = 0;
    for (const char c : candidate) {
        const auto letter = static_cast<unsigned char>(c);
        if (used[letter] < letterCounts[letter]) {
            ++used[letter];
            ++shared;
        }
    }
    const auto length = static_cast<int>(word.size() + candidate.size());
    return length > 0 && 2 * shared * 100 / length > score;
}

void TSuggestList::AddCandidate(std::string_view candidate) {
    // A full list takes only a candidate that scores above its last entry.
    if (Count() >= maxCount &&
        (Count() == 0 ||
         !mayScoreAbove(candidate, static_cast<const TSuggestion*>(Tail())->Score())))
        return;
    const auto score = static_cast<std::int16_t>(Similarity(word, candidate));
    TLinkedListNode* lower = Head();
    while (lower && static_cast<const TSuggestion*>(lower)->Score() >= score)
        lower = GetNext(lower);
    if (lower) {
        InsertBefore(lower, std::make_unique<TSuggestion>(candidate, score));
        if (Count() > maxCount)
            DeleteNode(Tail());
    } else if (Count() < maxCount) {
        Append(std::make_unique<TSuggestion>(candidate, score));
    }
}

// The depth-first walk of the first letter's subtree. A subtree is entered only while the
// candidate's sound code agrees with the word's, and no deeper than two letters past the word's
// length or 50 letters.
class TSuggestList::Walk {
public:
    Walk(TSuggestList& list, TDictionary& dictionary)
        : list(list), dictionary(dictionary), guard(dictionary), tables(soundTables()) {}

    void run() {
        const char first = list.word.front();
        const std::uint32_t child = rootChild(first);
        if (child == 0)
            return;
        letters[0] = first;
        SoundCoder coder;
        coder.add(first, tables);
        walkCandidates(child, 1, coder);
    }

private:
    // The root list holds at most 255 nodes; one that does not end by then is not a dictionary.
    std::uint32_t rootChild(char letter) {
        for (std::uint32_t n = 1; n <= dct::MaxRootNodes; ++n) {
            const TDictNode node = dictionary.ReadEntry(n);
            if (node.Letter == letter)
                return node.Child;
            if (node.LastSibling)
                return 0;
        }
        throw TEDictionaryCorrupt("Dictionary Corrupt.");
    }

    // A candidate sounds alike while its code agrees with the first characters of the word's
    // code; the prefix agreed already, so only a newly added code character needs checking.
    bool soundsAlike(SoundCoder& coder, char letter) const {
        if (!coder.add(letter, tables))
            return true;
        const std::string_view code = coder.code();
        return list.code[code.size() - 1] == code.back();
    }

    // The nodes of the list at n are the letter at position length (from 0) of the candidates.
    void walkCandidates(std::uint32_t n, int length, const SoundCoder& prefixCode) {
        guard.enterList(n);
        const int candidateLength = length + 1;
        while (n != 0) {
            guard.setCurrent(n);
            guard.visit();
            const TDictNode node = dictionary.ReadEntry(n);
            letters[static_cast<std::size_t>(length)] = node.Letter;
            SoundCoder code = prefixCode;
            if (soundsAlike(code, node.Letter)) {
                if (node.EndOfWord && candidateLength >= list.minLength &&
                    candidateLength <= list.maxLength)
                    list.AddCandidate({letters.data(), static_cast<std::size_t>(candidateLength)});
                if (node.Child != 0 && candidateLength <= list.maxLength &&
                    candidateLength < MaxWordLength)
                    walkCandidates(node.Child, candidateLength, code);
            }
            if (node.LastSibling)
                break;
            ++n;
        }
        guard.leaveList();
    }

    TSuggestList& list;
    TDictionary& dictionary;
    SuggestWalkGuard guard;
    const SoundTables& tables;
    // The candidate's letters; the walk goes no deeper than MaxWordLength.
    std::array<char, MaxWordLength> letters{};
};

void TSuggestList::FindSuggestions(std::uint8_t max, std::string_view target) {
    SetTarget(max, target);
    if (word.empty() || maxCount == 0 || !dictionary)
        return;
    Walk(*this, *dictionary).run();
}

} // namespace spell
