#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <optional>

class QFile;
class QSaveFile;

namespace platform {

// What may stand at the path a file is written to.
enum class WriteTarget {
    // A document or the user dictionary. A symlink is followed. The file is written in place when
    // other hard links share it (so that they keep seeing it) or when no new file can be made in
    // its folder.
    Document,
    // A backup: nothing, or a regular file that may be replaced; never written through a symlink
    // or in place.
    Backup,
};

// One failed step of a write: the device's error kind and the system's words for it.
struct WriteStepError {
    QFileDevice::FileError kind = QFileDevice::UnspecifiedError;
    QString text;
};

// Writes a whole file so that any failure leaves the old file as it was. The bytes go unbuffered
// to a new file beside the old one, are flushed to the disk and checked, and only then take the
// old file's place, with its permissions and, where the system allows, its owner and group.
// QSaveFile alone is not enough: its commit() reports success when data it buffered could not be
// written (a full disk). A write in place keeps a copy of the old bytes and puts them back when
// the new ones do not fit. The steps are virtual so that tests can make each one fail.
class CheckedFileWriter {
public:
    virtual ~CheckedFileWriter() = default;

    // Nothing when the file now holds `bytes`; otherwise why not, in words for the user ("the
    // disk is full"), and the old file is unchanged.
    std::optional<QString> write(const QString& path, const QByteArray& bytes,
                                 WriteTarget target) const;

protected:
    // Makes the new file beside the old one.
    virtual std::optional<WriteStepError> openTemporary(QSaveFile& file) const;
    virtual std::optional<WriteStepError> writeAll(QFileDevice& file,
                                                   const QByteArray& bytes) const;
    // Qt's buffer and then the system's, down to the disk.
    virtual std::optional<WriteStepError> flushToDisk(QFileDevice& file) const;
    // The new file takes the old one's place.
    virtual std::optional<WriteStepError> commit(QSaveFile& file) const;

private:
    std::optional<QString> replace(const QString& path, const QString& finalPath,
                                   const QByteArray& bytes, WriteTarget target) const;
    std::optional<QString> writeInPlace(const QString& path, const QByteArray& bytes) const;
    std::optional<QString> overwrite(QFile& file, const QByteArray& old,
                                     const QByteArray& bytes) const;
};

// Makes a rename in the folder holding `path` durable: after a power cut the folder could still
// name the old file, or none.
void syncFolderOf(const QString& path);

// Through the program's one writer.
std::optional<QString> writeFileChecked(const QString& path, const QByteArray& bytes,
                                        WriteTarget target = WriteTarget::Document);

} // namespace platform
