#pragma once

#include "document/textfile.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

namespace document {

// What a recovery file keeps of a window's unsaved text: enough to put the window back as it was,
// with the document still bearing its name and format and the file on disk untouched.
struct RecoveryRecord {
    // CR LF line breaks, as the edit control holds it.
    QString text;
    // Empty for an untitled text.
    QString documentPath;
    TextFormat format;
    int caret = 0;
    QDateTime written;
    // The document file as the window last read or saved it (size -1: none), so that a save of
    // the restored text still asks when another program changed it since.
    qint64 diskSize = -1;
    QDateTime diskModified;
    bool operator==(const RecoveryRecord&) const = default;
};

// The file's bytes: a signature line, one line of JSON with the fields and the text's length and
// checksum, then the text, in UTF-8 when that gives it back exactly (so the file can be read by
// hand), otherwise in UTF-16.
QByteArray encodeRecovery(const RecoveryRecord& record);

struct RecoveryReading {
    std::optional<RecoveryRecord> record;
    // Why there is none: a foreign, truncated or corrupt file.
    QString error;
};
RecoveryReading decodeRecovery(const QByteArray& bytes);

// Larger files are never read: the longest text, three UTF-8 bytes a character, and the fields.
inline constexpr qint64 MaxRecoveryFileSize = 3 * 1000000 + 64 * 1024;

} // namespace document
