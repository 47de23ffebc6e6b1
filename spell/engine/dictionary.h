#pragma once

#include "spell/engine/dictionaryerrors.h"
#include "spell/engine/dictionaryformat.h"
#include "spell/engine/dictionarysource.h"
#include "spell/engine/userdictionary.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class Prompts;
}

// The spelling dictionary: a read-only .DCT letter tree read one 512-byte block at a time, and
// the user dictionary kept in memory and written back by Close. At most one exists at a time.
//
// Node access for the lookup and the suggestion walks (dictionary open):
//   ReadEntry(n)  the node n (1-based); loads its block when it is not the one held.
//   FindLetter(first, letter)  scans the sibling list from node `first` for `letter`; returns
//                 the matching node or the list's last node (compare its Letter).
//   LoadBlock(b)  makes block b the held one.
// Every node number that does not lie in the file, and every sibling run longer than one list can
// be, throws TEDictionaryCorrupt, so a walk over a hostile file ends with an error instead of
// reading out of bounds. A walk must still bound its own depth (words are at most 50 letters):
// a cycle of Child links is only caught that way.
class TDictionary {
public:
    // Shows the programmer-error box and throws TEDictionaryInUse while another one exists.
    explicit TDictionary(platform::Prompts& prompts);
    ~TDictionary();
    TDictionary(const TDictionary&) = delete;
    TDictionary& operator=(const TDictionary&) = delete;

    // False when DictFileName does not exist. The user dictionary is the file named by
    // UserFileName in the main dictionary's folder. Throws TEDictionaryCorrupt for a file that is
    // not a valid dictionary and TEDictionaryFileError when a file cannot be read.
    bool Open(const QString& DictFileName, const QString& UserFileName);
    // The same over bytes; userDictionaryFile is a full path, or empty for none at all.
    void Open(std::unique_ptr<DictionarySource> source, const QString& userDictionaryFile);
    // Writes the user dictionary when words were added, then closes the main dictionary.
    void Close();

    // Word in code page 437. False when it is known already.
    bool AddWord(const std::string& word);
    // Whether the word (code page 437, normalised as lookupForm does) is known.
    bool Lookup(const std::string& word);
    // Writes UserWords to UserDictionaryFile atomically, merging what another instance wrote.
    void SaveUserDictionary();

    void LoadBlock(std::int16_t b);
    TDictNode ReadEntry(std::uint32_t n) {
        if (n == 0 || n > nodeCount_)
            throwCorrupt();
        const dct::NodePlace place = dct::placeOfNode(n);
        if (place.block != blockNumber_)
            LoadBlock(place.block);
        const auto* p =
            reinterpret_cast<const unsigned char*>(block_->data()) + place.slot * dct::NodeSize;
        return TDictNode::fromRaw(std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 |
                                  std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24);
    }
    TDictNode FindLetter(std::uint32_t first, char letter) {
        std::uint32_t n = first;
        TDictNode node = ReadEntry(n);
        for (int run = 1; node.Letter != letter && !node.LastSibling; ++run) {
            if (run == dct::MaxSiblingRun)
                throwCorrupt();
            node = ReadEntry(++n);
        }
        return node;
    }

    bool IsOpen() const { return isOpen_; }
    const QString& DictionaryFile() const { return dictionaryFile_; }
    const QString& UserDictionaryFile() const { return userDictionaryFile_; }
    const std::array<char, dct::HeaderSize>& Header() const { return header_; }
    int BlockSize() const { return dct::BlockSizeBytes; }
    std::int16_t EntriesPerBlock() const { return dct::EntriesPerBlockCount; }
    std::int32_t BlockNumber() const { return blockNumber_; }
    const TUserWords& UserWords() const { return userWords_; }
    std::int32_t UserFileSize() const { return userFileSize_; }
    bool UserWordsChanged() const { return userWordsChanged_; }
    // Nodes in the open file (a short last node is not counted).
    std::uint32_t NodeCount() const { return nodeCount_; }

private:
    [[noreturn]] static void throwCorrupt();
    void openSource(std::unique_ptr<DictionarySource> source);
    void checkRootList();
    void loadUserDictionary();
    void releaseMain();

    platform::Prompts& prompts_;
    bool isOpen_ = false;
    std::unique_ptr<DictionarySource> file_;
    QString dictionaryFile_;
    QString userDictionaryFile_;
    std::array<char, dct::HeaderSize> header_{};
    std::unique_ptr<std::array<char, dct::BlockSizeBytes>> block_;
    std::int32_t blockNumber_ = 0;
    TUserWords userWords_;
    std::int32_t userFileSize_ = 0;
    bool userWordsChanged_ = false;
    std::uint32_t nodeCount_ = 0;
};
