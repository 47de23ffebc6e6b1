#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <memory>

namespace spell {

// The bytes of a main dictionary, read on demand. Open's path overload wraps a file in one;
// tests and the fuzzer hand over bytes in memory.
class DictionarySource {
public:
    virtual ~DictionarySource() = default;
    virtual qint64 size() const = 0;
    // Copies up to `length` bytes at `offset` into `to`; returns how many were copied (fewer at
    // the end). Throws TEDictionaryFileError when the bytes cannot be read.
    virtual qint64 read(qint64 offset, char* to, qint64 length) = 0;
    // All size() bytes, when they stay mapped read-only for the source's lifetime so that a
    // reader may use them in place; null when they have to be copied out with read.
    virtual const char* mappedBytes() const { return nullptr; }
    // With mappedBytes: a flag that turns true when the file was cut short under the map; its
    // bytes then read as zeros. Null when the map cannot be lost.
    virtual const std::atomic<bool>* mapLost() const { return nullptr; }
    // The file the bytes come from, for messages; empty for bytes in memory.
    virtual QString fileName() const { return {}; }
};

// Bytes held in memory.
std::unique_ptr<DictionarySource> memoryDictionarySource(QByteArray bytes);

// A file opened read-only, read through a guarded memory map when the system allows one (see
// MapGuard), otherwise a block at a time. Throws TEDictionaryFileError when it cannot be opened.
std::unique_ptr<DictionarySource> fileDictionarySource(const QString& path);

} // namespace spell
