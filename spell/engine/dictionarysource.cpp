/*
 * Supplies a dictionary's bytes from memory or from a file behind one read interface. A file's
 * size is taken once, on opening, and bounds every later read. Its bytes come from a memory map
 * when one can be made and guarded, otherwise from a seek and read per call. Callers get either
 * kind through the two factory functions at the end.
 */
#include "spell/engine/dictionarysource.h"

#include "platform/core/regularfile.h"
#include "spell/engine/dictionaryerrors.h"
#include "spell/engine/mapguard.h"

#include <QFile>
#include <algorithm>
#include <cstring>

namespace spell {

namespace {

qint64 copyFrom(const char* data, qint64 size, qint64 offset, char* to, qint64 length) {
    // Rejecting offsets at or past the end keeps size - offset positive below. With size 100,
    // offset 83 and length 512, 17 bytes are copied.
    if (offset < 0 || offset >= size || length <= 0)
        return 0;
    const qint64 n = std::min(length, size - offset);
    std::memcpy(to, data + offset, size_t(n));
    return n;
}

class MemorySource : public DictionarySource {
public:
    explicit MemorySource(QByteArray bytes) : bytes_(std::move(bytes)) {}
    qint64 size() const override { return bytes_.size(); }
    qint64 read(qint64 offset, char* to, qint64 length) override {
        return copyFrom(bytes_.constData(), bytes_.size(), offset, to, length);
    }

private:
    QByteArray bytes_;
};

// Unbuffered, so the file object holds no read buffer of its own; a map lets the dictionary read
// its blocks in place instead of making a system call for each.
class FileSource : public DictionarySource {
public:
    explicit FileSource(const QString& path) : path_(path) {
        const platform::FileRead opened = platform::openRegularFile(file_, path);
        if (!opened.ok())
            throw TEDictionaryFileError(QStringLiteral("Cannot open dictionary: %1")
                                            .arg(opened.message(path))
                                            .toStdString());
        size_ = file_.size();
        // An empty file is left unmapped; read then returns 0 for it at any offset.
        if (size_ > 0)
            map_ = reinterpret_cast<const char*>(file_.map(0, size_));
        if (map_) {
            guard_ = std::make_unique<MapGuard>(map_, size_);
            // A map without an active guard is given up, so read falls back to seeking in the
            // file.
            if (!guard_->isActive()) {
                guard_.reset();
                file_.unmap(reinterpret_cast<uchar*>(const_cast<char*>(map_)));
                map_ = nullptr;
            }
        }
    }
    qint64 size() const override { return size_; }
    const char* mappedBytes() const override { return map_; }
    // The guard exists exactly when map_ is set, so null here goes with a null mappedBytes.
    const std::atomic<bool>* mapLost() const override { return guard_ ? guard_->lost() : nullptr; }
    QString fileName() const override { return path_; }
    qint64 read(qint64 offset, char* to, qint64 length) override {
        if (map_)
            return copyFrom(map_, size_, offset, to, length);
        if (offset < 0 || offset >= size_ || length <= 0)
            return 0;
        // Starting at -1 sends a failed seek to the same throw as a failed read.
        qint64 n = -1;
        if (file_.seek(offset))
            n = file_.read(to, std::min(length, size_ - offset));
        if (n < 0)
            throw TEDictionaryFileError(QStringLiteral("Cannot read dictionary %1: %2")
                                            .arg(path_, file_.errorString())
                                            .toStdString());
        // A file cut short since opening can give a smaller count here; LoadBlock checks it
        // against the nodes it expects.
        return n;
    }

private:
    QString path_;
    QFile file_;
    qint64 size_ = 0;
    const char* map_ = nullptr;
    std::unique_ptr<MapGuard> guard_; // after file_, so that it goes before the map does
};

} // namespace

std::unique_ptr<DictionarySource> memoryDictionarySource(QByteArray bytes) {
    return std::make_unique<MemorySource>(std::move(bytes));
}

std::unique_ptr<DictionarySource> fileDictionarySource(const QString& path) {
    return std::make_unique<FileSource>(path);
}

} // namespace spell
