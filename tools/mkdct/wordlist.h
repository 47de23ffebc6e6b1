#pragma once

#include "tools/mkdct/affixexpander.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Why a line of a word list was left out of a dictionary.
enum class DropReason {
    NotInCodePage, // a character with no fit in code page 437
    NotWordChar,   // a space, hyphen or other separator inside the word
    Possessive,    // nothing but 's, which a lookup strips to nothing
    TooLong,       // more than 50 characters; a lookup would never see its end
    Count
};

struct WordListResult {
    std::vector<std::string> words; // lookup form in code page 437, sorted, unique
    // Parallel to `words`: the order in which words give way when the list outgrows the format
    // (higher first): forms made by more affixes, then longer ones.
    std::vector<std::uint16_t> ranks;
    int lines = 0;
    int duplicates = 0; // kept lines equal to an earlier one after A-Z folding
    // Lines ending in 's, which a lookup finds through the word before it; that word is stored
    // for the lines in `possessiveBases`, whose word is not listed otherwise.
    int possessives = 0;
    std::vector<QByteArray> possessiveBases;
    std::array<std::vector<QByteArray>, int(DropReason::Count)> dropped;
    int forbidden = 0; // words a source forbids, taken out of the others
};

// Gathers words from plain word lists and expanded Hunspell dictionaries into the forms a
// dictionary stores: each as the checker sees it in a text (code page 437 with the same best
// fit, A-Z folded), and a word that starts with an accented small letter also capitalised,
// since a lookup folds only A-Z.
class WordListBuilder {
public:
    // Also stores each word that ends in an accented vowel as written without the accent and
    // with an apostrophe after it (perche' for perché), the way Italian is typed without accents.
    void setApostropheAccents(bool on) { apostropheAccents_ = on; }
    void addList(const QByteArray& utf8); // one word per line
    void addForms(const std::vector<ExpandedForm>& forms);
    void forbid(const QString& word);
    WordListResult finish();

private:
    struct Entry {
        std::string word;
        std::uint16_t rank;
        bool operator<(const Entry& other) const {
            return word != other.word ? word < other.word : rank < other.rank;
        }
    };
    void add(const QString& word, int affixes, const QByteArray& line, std::vector<Entry>& into);
    void addVariant(const QString& word, std::uint16_t rank, std::vector<Entry>& into);

    bool apostropheAccents_ = false;
    WordListResult result_;
    std::vector<Entry> entries_;
    std::vector<Entry> stemForms_;
    std::vector<std::pair<std::string, QByteArray>> possessives_;
    std::vector<std::string> forbidden_;
};

// Reads a UTF-8 word list, one word per line, into the words a dictionary can store.
WordListResult readWordList(const QByteArray& utf8);

// Letter nodes of the tree that holds `words` (sorted, unique).
std::uint64_t treeNodes(const std::vector<std::string>& words);

// Drops the words of highest rank until the tree holds at most `maxNodes` nodes; returns how
// many it dropped.
size_t keepWithin(WordListResult& list, std::uint64_t maxNodes);

// The affixes and the length of the words of a rank.
inline constexpr int RankPerAffix = 64; // above any word length
constexpr int affixesOfRank(std::uint16_t rank) {
    return rank / RankPerAffix;
}
constexpr int lengthOfRank(std::uint16_t rank) {
    return rank % RankPerAffix;
}
