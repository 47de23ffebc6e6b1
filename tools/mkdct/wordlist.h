#pragma once

#include <QByteArray>
#include <array>
#include <string>
#include <vector>

// Why a line of a word list was left out of a dictionary.
enum class DropReason {
    NotInCodePage, // a character code page 437 cannot hold
    NotWordChar,   // a space, hyphen or other separator inside the word
    Possessive,    // nothing but 's, which a lookup strips to nothing
    TooLong,       // more than 50 characters; a lookup would never see its end
    Count
};

struct WordListResult {
    std::vector<std::string> words; // lookup form in code page 437, sorted, unique
    int lines = 0;
    int duplicates = 0; // kept lines equal to an earlier one after A-Z folding
    // Lines ending in 's, which a lookup finds through the word before it; that word is stored
    // for the lines in `possessiveBases`, whose word is not listed otherwise.
    int possessives = 0;
    std::vector<QByteArray> possessiveBases;
    std::array<std::vector<QByteArray>, int(DropReason::Count)> dropped;
};

// Reads a UTF-8 word list, one word per line, into the words a dictionary can store.
WordListResult readWordList(const QByteArray& utf8);
