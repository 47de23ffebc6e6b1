#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

namespace app {

// One kept copy of a document's text in the backup history.
struct HistoryCopy {
    // The document's full path, as historyKeyOf gives it.
    QString documentPath;
    QDateTime written;
    // CR LF line breaks, as the edit control holds it.
    QString text;
};

// What the first bytes of a history file say about it, read without the whole text.
struct HistoryHeader {
    QString documentPath;
    QDateTime written;
    // The text's length as the edit control counts it, and the size of its stored form.
    qint64 length = 0;
    qint64 textBytes = 0;
    QByteArray textSha256;
};

// A signature line, one line of JSON with the fields, the text's size and checksum, then the
// text in UTF-8 when that gives it back exactly, otherwise in UTF-16.
QByteArray encodeHistoryCopy(const HistoryCopy& copy);
// The header alone needs at most this many bytes from the start of a file.
inline constexpr qint64 HistoryHeaderMaxBytes = qint64(8) * 1024;
// Nothing for a foreign or damaged header.
std::optional<HistoryHeader> readHistoryHeader(const QByteArray& start);
// Nothing for a foreign, truncated or damaged file.
std::optional<HistoryCopy> decodeHistoryCopy(const QByteArray& bytes);
// The checksum a copy of `text` would carry, to tell whether it differs from a kept one.
QByteArray historyChecksumOf(const QString& text);

// Larger files are never read: the longest text, three UTF-8 bytes a character, and the fields.
inline constexpr qint64 MaxHistoryFileSize = qint64(3) * 1000000 + HistoryHeaderMaxBytes;

} // namespace app
