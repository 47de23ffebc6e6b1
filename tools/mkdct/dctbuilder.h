#pragma once

#include <QByteArray>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

struct DctLayout {
    QByteArray file;           // the whole .DCT file
    std::uint32_t nodes = 0;   // letter nodes
    std::uint32_t padding = 0; // unused slots that keep lists inside one block
    std::uint32_t lists = 0;   // sibling lists
};

// The words need more node slots (letters and padding) than the format can number.
struct DctTooLarge : std::runtime_error {
    explicit DctTooLarge(std::uint64_t needed)
        : std::runtime_error("more than 4,194,303 nodes"), needed(needed) {}
    std::uint64_t needed; // node slots the words would take
};

// Builds a .DCT letter tree from words in lookup form (code page 437, A-Z folded, no final 's),
// sorted and unique. Each block holds a list together with as many of the lists below it as fit,
// breadth first, so a lookup moves to a new block only every few letters; a list of up to 128
// nodes never straddles two blocks. Throws std::runtime_error when the words break a limit of
// the format (no words, more than 255 first letters; DctTooLarge past 4,194,303 nodes).
DctLayout buildDct(const std::vector<std::string>& words);
