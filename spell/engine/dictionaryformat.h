#pragma once

#include <cstdint>
#include <string_view>

namespace spell {

namespace dct {

// Layout of a .DCT file: an 83-byte header, then 4-byte little-endian nodes of a letter tree.
// Node n (from 1) lies at HeaderSize + 4 * (n - 1), in block (n - 1) / 128 at slot (n - 1) % 128.
inline constexpr int HeaderSize = 83;
inline constexpr int SignatureOffset = 1;
inline constexpr int SignatureSize = 50;
// Our own 43 characters; the 7 bytes after it are zero.
inline constexpr std::string_view SignatureText = "Quelm97 letter-tree spelling dictionary v1.";
static_assert(SignatureText.size() == 43);
inline constexpr int NodeSize = 4;
inline constexpr int EntriesPerBlockCount = 128;
inline constexpr int BlockSizeBytes = EntriesPerBlockCount * NodeSize;
inline constexpr std::uint32_t MaxNodes = 4194303; // 22 bits of Child
inline constexpr int MaxRootNodes = 255;           // the suggestion search counts with 8 bits
// A valid list holds each letter once, so no sibling run is longer than this.
inline constexpr int MaxSiblingRun = 256;

} // namespace dct

// One node of the letter tree, unpacked.
struct TDictNode {
    std::uint32_t Child = 0; // first node of the child list; 0 = no children
    bool EndOfWord = false;  // a word ends with this node's letter
    bool LastSibling = false;
    char Letter = 0; // a byte of the dictionary character set (code page 437)

    static constexpr TDictNode fromRaw(std::uint32_t raw) {
        return {raw & 0x3FFFFFu, (raw & 0x400000u) != 0, (raw & 0x800000u) != 0, char(raw >> 24)};
    }
    constexpr std::uint32_t raw() const {
        return (Child & 0x3FFFFFu) | (EndOfWord ? 0x400000u : 0u) | (LastSibling ? 0x800000u : 0u) |
               (std::uint32_t(std::uint8_t(Letter)) << 24);
    }
    bool operator==(const TDictNode&) const = default;
};

namespace dct {

// Block and slot of node n (n >= 1), as ReadEntry finds them.
struct NodePlace {
    std::int16_t block;
    int slot;
};
constexpr NodePlace placeOfNode(std::uint32_t n) {
    return {std::int16_t((n - 1) / EntriesPerBlockCount), int((n - 1) % EntriesPerBlockCount)};
}

// The bytes of a node that a sibling scan tests, so it need not unpack every node it passes.
inline constexpr int FlagsByte = 2;
inline constexpr int LetterByte = 3;
inline constexpr unsigned char LastSiblingFlag = 0x80;

// Whether a scan for `letter` stops at the node at p: it holds the letter or ends its list.
constexpr bool endsScan(const unsigned char* p, char letter) {
    return char(p[LetterByte]) == letter || (p[FlagsByte] & LastSiblingFlag) != 0;
}

constexpr TDictNode nodeAt(const unsigned char* p) {
    return TDictNode::fromRaw(std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 |
                              std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24);
}

} // namespace dct

} // namespace spell
