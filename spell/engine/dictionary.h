#pragma once

#include "spell/engine/dictionaryerrors.h"
#include "spell/engine/dictionaryformat.h"
#include "spell/engine/dictionarysource.h"
#include "spell/engine/userdictionary.h"

#include <QString>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class Prompts;
}

namespace spell {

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
// reading out of bounds. A walk must still bound its own depth (words are at most 50 letters)
// and look for Child links back into the lists on its path, as the lookup and the suggestion
// walks do: a cycle is only caught that way. A file cut short while it is open is
// TEDictionaryCorrupt too, at the next lookup or block change that meets it.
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
    // Closes without writing: words added since the user dictionary was last saved are not
    // written. For clients that save when they choose (the ispell pipe's '#').
    void CloseDiscardingAddedWords();

    // A second main dictionary, of another language, whose words are known too. It is opened by
    // the first lookup the first dictionary cannot answer, so a text of known words never opens
    // it; that lookup throws TEDictionaryFileError or TEDictionaryCorrupt when it cannot be used.
    // Needs an open dictionary; Open and Close drop it. An empty name drops it too.
    void SetSecondDictionary(const QString& file);
    void SetSecondDictionary(std::unique_ptr<DictionarySource> source);
    // The second dictionary, opened now when it is not yet; null when there is none.
    TDictionary* SecondDictionary();
    bool HasSecondDictionary() const { return bool(second_); }
    bool SecondDictionaryOpened() const { return second_ && second_->dictionary; }
    const QString& SecondDictionaryFile() const;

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
        holdBlock(place.block);
        return dct::nodeAt(held_ + std::ptrdiff_t(place.slot) * dct::NodeSize);
    }
    // Tests only the letter and LastSibling bytes of the nodes it passes. A list that goes on past
    // the held block is followed by findLetterPastBlock. `at`, when given, gets the node's number.
    TDictNode FindLetter(std::uint32_t first, char letter, std::uint32_t* at = nullptr) {
        if (first - 1 >= nodeCount_) // node 0 wraps round
            throwCorrupt();
        const dct::NodePlace place = dct::placeOfNode(first);
        holdBlock(place.block);
        const unsigned char* p = held_ + std::ptrdiff_t(place.slot) * dct::NodeSize;
        while (p != heldEnd_ && !dct::endsScan(p, letter))
            p += dct::NodeSize;
        if (p == heldEnd_) {
            const auto held = std::uint32_t(heldEnd_ - held_) / dct::NodeSize;
            p = findLetterPastBlock(first, first + held - std::uint32_t(place.slot), letter);
        }
        if (at)
            *at = std::uint32_t(blockNumber_) * dct::EntriesPerBlockCount +
                  std::uint32_t(p - held_) / dct::NodeSize + 1;
        return dct::nodeAt(p);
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
    struct SecondTag {};
    // A second dictionary: no instance of its own, no user dictionary.
    TDictionary(platform::Prompts& prompts, SecondTag);
    struct Second {
        QString file;
        std::unique_ptr<DictionarySource> source;
        std::unique_ptr<TDictionary> dictionary;
    };

    [[noreturn]] static void throwCorrupt();
    void holdBlock(std::int16_t b) {
        if (b == blockNumber_)
            return;
        if (std::uint32_t(b) < mappedBlocks_)
            viewBlock(b);
        else
            LoadBlock(b);
    }
    void viewBlock(std::int16_t b) {
        checkMap();
        held_ = mappedNodes_ + std::ptrdiff_t(b) * dct::BlockSizeBytes;
        heldEnd_ = held_ + dct::BlockSizeBytes;
        blockNumber_ = b;
    }
    // A map whose file was cut short reads as zeros; the next block change or lookup says so.
    void checkMap() const {
        if (mapLost_ && mapLost_->load(std::memory_order_relaxed))
            throwCorrupt();
    }
    bool lookupMain(const char* form, int length);
    // Throws TEDictionaryCorrupt when the path of `form` has a Child back into a list on it.
    void checkPathForLoops(const char* form, int length);
    const unsigned char* findLetterPastBlock(std::uint32_t first, std::uint32_t next, char letter);
    void openSource(std::unique_ptr<DictionarySource> source);
    void checkRootList();
    void loadUserDictionary();
    void keepUtf8Original(const QByteArray& file);
    void releaseMain();

    platform::Prompts& prompts_;
    const bool primary_ = true;
    std::unique_ptr<Second> second_;
    bool isOpen_ = false;
    std::unique_ptr<DictionarySource> file_;
    QString dictionaryFile_;
    QString userDictionaryFile_;
    std::array<char, dct::HeaderSize> header_{};
    // The held block is read in place when the file is mapped and the whole block lies in it
    // (the first mappedBlocks_ blocks); otherwise (no map, the short last block, a block past the
    // end) it is copied into block_. heldEnd_ follows its last node that lies in the file.
    std::unique_ptr<std::array<char, dct::BlockSizeBytes>> block_;
    const unsigned char* held_ = nullptr;
    const unsigned char* heldEnd_ = nullptr;
    const unsigned char* mappedNodes_ = nullptr;
    std::uint32_t mappedBlocks_ = 0;
    const std::atomic<bool>* mapLost_ = nullptr;
    std::int32_t blockNumber_ = 0;
    TUserWords userWords_;
    std::int32_t userFileSize_ = 0;
    bool userWordsChanged_ = false;
    std::uint32_t nodeCount_ = 0;
};

} // namespace spell
