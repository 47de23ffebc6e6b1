#include "spell/engine/dictionary.h"

#include "platform/core/checkedfilewriter.h"
#include "platform/core/filelock.h"
#include "platform/core/prompts.h"
#include "platform/core/regularfile.h"
#include "spell/engine/charsets.h"
#include "spell/engine/lookup.h"

#include <QFileInfo>
#include <algorithm>
#include <cstddef>
#include <cstring>

namespace spell {

namespace {

bool instanceExists = false;

const char* const corruptMessage = "Dictionary Corrupt.";

std::string fileError(const QString& what, const QString& path, const QString& reason) {
    return QStringLiteral("%1 %2: %3").arg(what, path, reason).toStdString();
}

int lastSeparator(const QString& path) {
    return std::max({path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char(':')),
                     path.lastIndexOf(QLatin1Char('/'))});
}

// The folder of `dictionaryPath` (up to its last separator) and the name part of `userName`.
QString userDictionaryPath(const QString& dictionaryPath, const QString& userName) {
    return dictionaryPath.left(lastSeparator(dictionaryPath) + 1) +
           userName.mid(lastSeparator(userName) + 1);
}

QByteArray readWholeFile(const QString& path) {
    platform::FileRead read = platform::readRegularFile(path, {});
    if (!read.ok())
        throw TEDictionaryFileError(read.message(path).toStdString());
    return std::move(read.bytes);
}

} // namespace

TDictionary::TDictionary(platform::Prompts& prompts) : prompts_(prompts) {
    if (instanceExists) {
        prompts_.message(platform::MessageKind::Error,
                         QStringLiteral("Programmer Error. Only one dictionary\robject can be "
                                        "initialized at once."),
                         platform::Buttons::Ok);
        throw TEDictionaryInUse("Multiple Dictionaries not supported.");
    }
    instanceExists = true;
}

TDictionary::TDictionary(platform::Prompts& prompts, SecondTag)
    : prompts_(prompts), primary_(false) {}

TDictionary::~TDictionary() {
    // A destructor cannot report; Close has already written the words at the end of each check.
    try {
        Close();
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): Close released the file
    }
    if (primary_)
        instanceExists = false;
}

void TDictionary::SetSecondDictionary(const QString& file) {
    second_.reset();
    if (file.isEmpty())
        return;
    second_ = std::make_unique<Second>();
    second_->file = file;
}

void TDictionary::SetSecondDictionary(std::unique_ptr<DictionarySource> source) {
    second_ = std::make_unique<Second>();
    second_->file = source->fileName();
    second_->source = std::move(source);
}

TDictionary* TDictionary::SecondDictionary() {
    if (!second_)
        return nullptr;
    if (!second_->dictionary) {
        std::unique_ptr<DictionarySource> source =
            second_->source ? std::move(second_->source) : fileDictionarySource(second_->file);
        auto opened = std::unique_ptr<TDictionary>(new TDictionary(prompts_, SecondTag{}));
        opened->Open(std::move(source), QString());
        second_->dictionary = std::move(opened);
    }
    return second_->dictionary.get();
}

const QString& TDictionary::SecondDictionaryFile() const {
    static const QString none;
    return second_ ? second_->file : none;
}

bool TDictionary::Open(const QString& DictFileName, const QString& UserFileName) {
    if (!QFileInfo(DictFileName).isFile())
        return false;
    if (isOpen_)
        Close();
    dictionaryFile_ = DictFileName;
    openSource(fileDictionarySource(DictFileName));
    try {
        userDictionaryFile_ = userDictionaryPath(DictFileName, UserFileName);
        loadUserDictionary();
    } catch (...) {
        releaseMain();
        throw;
    }
    isOpen_ = true;
    return true;
}

void TDictionary::Open(std::unique_ptr<DictionarySource> source,
                       const QString& userDictionaryFile) {
    if (isOpen_)
        Close();
    dictionaryFile_ = source->fileName();
    openSource(std::move(source));
    try {
        userDictionaryFile_ = userDictionaryFile;
        loadUserDictionary();
    } catch (...) {
        releaseMain();
        throw;
    }
    isOpen_ = true;
}

void TDictionary::openSource(std::unique_ptr<DictionarySource> source) {
    block_ = std::make_unique<std::array<char, dct::BlockSizeBytes>>();
    try {
        if (source->read(0, header_.data(), dct::HeaderSize) < dct::HeaderSize)
            throw TEDictionaryFileError(
                fileError(QStringLiteral("Cannot read dictionary"), dictionaryFile_,
                          QStringLiteral("the file is shorter than its header")));
        char signature[dct::SignatureSize] = {};
        std::memcpy(signature, dct::SignatureText.data(), dct::SignatureText.size());
        if (std::memcmp(header_.data() + dct::SignatureOffset, signature, dct::SignatureSize) != 0)
            throw TEDictionaryCorrupt(corruptMessage);
        const qint64 nodeBytes = source->size() - dct::HeaderSize;
        nodeCount_ = std::uint32_t(std::min<qint64>(nodeBytes / dct::NodeSize, dct::MaxNodes));
        if (const char* map = source->mappedBytes()) {
            mappedNodes_ = reinterpret_cast<const unsigned char*>(map + dct::HeaderSize);
            mapLost_ = source->mapLost();
            // Only whole blocks, and none with a node past the last node number.
            mappedBlocks_ = std::uint32_t(std::min<qint64>(
                nodeBytes / dct::BlockSizeBytes, dct::MaxNodes / dct::EntriesPerBlockCount));
        }
        file_ = std::move(source);
        LoadBlock(0);
        checkRootList();
        if (blockNumber_ != 0)
            LoadBlock(0);
    } catch (...) {
        releaseMain();
        throw;
    }
}

// The root list must lie in the file and end within its limit; the suggestion search relies on it.
void TDictionary::checkRootList() {
    for (std::uint32_t n = 1;; ++n) {
        if (n > std::uint32_t(dct::MaxRootNodes))
            throw TEDictionaryCorrupt(corruptMessage);
        if (ReadEntry(n).LastSibling)
            return;
    }
}

void TDictionary::loadUserDictionary() {
    if (userDictionaryFile_.isEmpty() || !QFileInfo::exists(userDictionaryFile_)) {
        userFileSize_ = 0;
        return;
    }
    const UserDictionaryText text = userDictionaryText(readWholeFile(userDictionaryFile_));
    userFileSize_ =
        std::int32_t(std::min<qint64>(QFileInfo(userDictionaryFile_).size(), INT32_MAX));
    userWords_.clear();
    userWords_.addLines(text.oem);
}

void TDictionary::releaseMain() {
    second_.reset();
    held_ = nullptr;
    heldEnd_ = nullptr;
    mappedNodes_ = nullptr;
    mappedBlocks_ = 0;
    mapLost_ = nullptr;
    file_.reset();
    block_.reset();
    nodeCount_ = 0;
    isOpen_ = false;
}

void TDictionary::Close() {
    try {
        if (userWordsChanged_)
            SaveUserDictionary();
    } catch (...) {
        releaseMain();
        throw;
    }
    releaseMain();
}

void TDictionary::CloseDiscardingAddedWords() {
    userWordsChanged_ = false;
    releaseMain();
}

bool TDictionary::AddWord(const std::string& word) {
    const std::string cut = word.substr(0, MaxWordLength);
    if (Lookup(cut))
        return false;
    userWords_.add(lookupForm(cut));
    userWordsChanged_ = true;
    return true;
}

// Merges the file as it is now whether or not its size changed: a same-size edit made elsewhere
// would otherwise be overwritten. Words loaded from it are in UserWords already, so an unchanged
// file adds nothing.
void TDictionary::SaveUserDictionary() {
    if (userDictionaryFile_.isEmpty())
        return;
    // Other instances and quelm-spell save the same file: read, merge and rename under one lock.
    const platform::FileLock lock(userDictionaryFile_ + QStringLiteral(".lock"));
    if (QFileInfo::exists(userDictionaryFile_)) {
        const QByteArray file = readWholeFile(userDictionaryFile_);
        const UserDictionaryText text = userDictionaryText(file);
        if (text.utf8)
            keepUtf8Original(file);
        userWords_.addLines(text.oem);
    }
    if (const auto reason = platform::writeFileChecked(userDictionaryFile_, userWords_.toText()))
        throw TEDictionaryFileError(fileError(QStringLiteral("Cannot write user dictionary"),
                                              userDictionaryFile_, *reason));
}

// The file is about to be written in code page 437; the first time, the UTF-8 original is kept
// beside it, so words that code page cannot hold are not lost.
void TDictionary::keepUtf8Original(const QByteArray& file) {
    const QString copy = userDictionaryFile_ + QStringLiteral(".utf8");
    if (QFileInfo::exists(copy) || QFileInfo(copy).isSymLink())
        return;
    if (const auto reason = platform::writeFileChecked(copy, file))
        throw TEDictionaryFileError(
            fileError(QStringLiteral("Cannot write user dictionary"), copy, *reason));
}

void TDictionary::LoadBlock(std::int16_t b) {
    if (!file_)
        throw std::logic_error("TDictionary::LoadBlock on a closed dictionary");
    if (std::uint32_t(b) < mappedBlocks_) {
        viewBlock(b);
        return;
    }
    // Block -1 is never a node's, so a read that fails leaves no stale block taken for b.
    blockNumber_ = -1;
    held_ = reinterpret_cast<const unsigned char*>(block_->data());
    heldEnd_ = held_;
    qint64 got = 0;
    if (b >= 0) {
        got = file_->read(dct::HeaderSize + qint64(b) * dct::BlockSizeBytes, block_->data(),
                          dct::BlockSizeBytes);
        const qint64 nodes =
            std::clamp<qint64>(qint64(nodeCount_) - qint64(b) * dct::EntriesPerBlockCount, 0,
                               dct::EntriesPerBlockCount);
        // Fewer bytes than the file held when it was opened: it has been cut short since.
        if (got < nodes * dct::NodeSize)
            throwCorrupt();
        heldEnd_ += nodes * dct::NodeSize;
    }
    std::fill(block_->begin() + got, block_->end(), 0);
    blockNumber_ = b;
}

// The rest of a sibling list that runs on past the end of a block, up to the run's limit: the
// node where the scan stops, in the block it leaves held.
const unsigned char* TDictionary::findLetterPastBlock(std::uint32_t first, std::uint32_t next,
                                                      char letter) {
    for (std::uint32_t n = next; n - first < std::uint32_t(dct::MaxSiblingRun);) {
        if (n > nodeCount_)
            throwCorrupt();
        LoadBlock(dct::placeOfNode(n).block);
        const auto stretch = std::min<std::ptrdiff_t>(
            heldEnd_ - held_, std::ptrdiff_t(first + dct::MaxSiblingRun - n) * dct::NodeSize);
        for (const unsigned char* p = held_; p != held_ + stretch; p += dct::NodeSize)
            if (dct::endsScan(p, letter))
                return p;
        n += std::uint32_t(stretch / dct::NodeSize);
    }
    throwCorrupt();
}

void TDictionary::throwCorrupt() {
    throw TEDictionaryCorrupt(corruptMessage);
}

} // namespace spell
