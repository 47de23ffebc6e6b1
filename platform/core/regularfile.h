#pragma once

#include <QByteArray>
#include <QString>

class QFile;

namespace platform {

// Why a file the program reads by itself was not read.
enum class ReadFailure { None, Missing, NotRegular, PermissionDenied, NotPrivate, TooLarge, Other };

struct FileRead {
    QByteArray bytes;
    ReadFailure failure = ReadFailure::None;
    // The system's words, for Other.
    QString reason;

    bool ok() const { return failure == ReadFailure::None; }
    // For the user: "PATH is not a regular file", "PATH cannot be read: permission denied", ...
    QString message(const QString& path) const;
    // The same without the path: "is not a regular file", ...
    QString what() const;
};

struct ReadRules {
    qint64 maxSize = 0;
    // A symlink at the path itself is refused, as something planted there would be.
    bool followLinks = true;
    // Only a file of this user's that neither group nor others may write.
    bool ownOnly = false;
};

// Reads the file at `path` whole when it is a regular file within the rules. It is opened without
// blocking and judged on the open descriptor: a FIFO would block open() until a writer came and
// read() until it wrote, so a FIFO, a device or a folder is refused at once, never waited on.
FileRead readRegularFile(const QString& path, const ReadRules& rules);
// The same judgement without reading: ok() when the file could be read.
FileRead checkRegularFile(const QString& path, const ReadRules& rules = {});
// The same judgement, then `file` is open on the descriptor judged (read-only, unbuffered).
FileRead openRegularFile(QFile& file, const QString& path, const ReadRules& rules = {});

} // namespace platform
