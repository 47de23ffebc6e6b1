/*
 * Writes and reads the files of the backup history: a signature line, one line of JSON fields,
 * then the text's bytes. Encoding and the stand-alone checksum share storedFormOf, so equal texts
 * give equal checksums. Both readers go through parse, which judges the header alone;
 * decodeHistoryCopy then also checks the text against the size, checksum and length stated there.
 * Damage is answered with an empty optional, not an exception.
 */
#include "app/historyfile.h"

#include "document/textcodecs.h"
#include "platform/core/editcontrol.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>

namespace app {

namespace textcodecs = document::textcodecs;

namespace {

// The line break belongs to the signature, so the JSON starts right at Signature.size().
const QByteArray Signature("Quelm97 history 1\n");

struct StoredText {
    QByteArray bytes;
    QString encoding;
};

StoredText storedFormOf(const QString& text) {
    // UTF-8 is tried by converting there and back; when the result differs from the text, UTF-16
    // takes over, which stores each code unit as it is.
    QByteArray bytes = textcodecs::toUtf8(text);
    // A lone surrogate of a UTF-16 document has no UTF-8 form of its own.
    if (textcodecs::fromUtf8(bytes).text == text)
        return {bytes, QStringLiteral("UTF-8")};
    return {textcodecs::toUtf16(text, textcodecs::Endian::Little), QStringLiteral("UTF-16 LE")};
}

QByteArray checksum(const QByteArray& bytes) {
    // SHA-256 gives 32 bytes, hence 64 hex digits, the size that parse insists on.
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

struct Parsed {
    HistoryHeader header;
    QString encoding;
    qsizetype textStart = 0;
};

std::optional<Parsed> parse(const QByteArray& bytes) {
    if (!bytes.startsWith(Signature))
        return std::nullopt;
    // Compact JSON has no raw line break, as one inside a string is written as an escape, so the
    // first break after the signature ends the fields. If `bytes` is just the start of a file and
    // the break lies beyond it, the header is refused.
    const qsizetype fieldsEnd = bytes.indexOf('\n', Signature.size());
    if (fieldsEnd < 0)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument json =
        QJsonDocument::fromJson(bytes.mid(Signature.size(), fieldsEnd - Signature.size()), &error);
    if (error.error != QJsonParseError::NoError || !json.isObject())
        return std::nullopt;
    const QJsonObject fields = json.object();
    Parsed parsed;
    HistoryHeader& h = parsed.header;
    h.documentPath = fields.value("document").toString();
    h.written = QDateTime::fromString(fields.value("written").toString(), Qt::ISODateWithMs);
    // A missing or non-integer number becomes -1 and fails the range checks below.
    h.length = fields.value("length").toInteger(-1);
    h.textBytes = fields.value("textBytes").toInteger(-1);
    h.textSha256 = fields.value("textSha256").toString().toLatin1();
    // The encoding's name is not judged here: an unknown one still gives a header, and
    // decodeHistoryCopy refuses it.
    parsed.encoding = fields.value("textEncoding").toString();
    parsed.textStart = fieldsEnd + 1;
    if (h.documentPath.isEmpty() || !h.written.isValid() || h.length < 0 ||
        h.length > platform::EditControl::MaxTextLength || h.textBytes < 0 ||
        h.textBytes > MaxHistoryFileSize || h.textSha256.size() != 64)
        return std::nullopt;
    return parsed;
}

} // namespace

QByteArray historyChecksumOf(const QString& text) {
    return checksum(storedFormOf(text).bytes);
}

QByteArray encodeHistoryCopy(const HistoryCopy& copy) {
    const StoredText text = storedFormOf(copy.text);
    // `length` counts UTF-16 units and `textBytes` the stored bytes: a text of one euro sign has
    // length 1 and, in UTF-8, 3 bytes.
    const QJsonObject fields{
        {"document", copy.documentPath},
        {"written", copy.written.toUTC().toString(Qt::ISODateWithMs)},
        {"length", double(copy.text.size())},
        {"textEncoding", text.encoding},
        {"textBytes", double(text.bytes.size())},
        {"textSha256", QString::fromLatin1(checksum(text.bytes))},
    };
    return Signature + QJsonDocument(fields).toJson(QJsonDocument::Compact) + '\n' + text.bytes;
}

std::optional<HistoryHeader> readHistoryHeader(const QByteArray& start) {
    const std::optional<Parsed> parsed = parse(start);
    if (!parsed)
        return std::nullopt;
    return parsed->header;
}

std::optional<HistoryCopy> decodeHistoryCopy(const QByteArray& bytes) {
    const std::optional<Parsed> parsed = parse(bytes);
    if (!parsed)
        return std::nullopt;
    const HistoryHeader& h = parsed->header;
    const QByteArray stored = bytes.mid(parsed->textStart);
    // The size is compared first, so a truncated file is refused without hashing it.
    if (stored.size() != h.textBytes || checksum(stored) != h.textSha256)
        return std::nullopt;
    HistoryCopy copy{h.documentPath, h.written, {}};
    if (parsed->encoding == QLatin1String("UTF-8"))
        copy.text = textcodecs::fromUtf8(stored).text;
    else if (parsed->encoding == QLatin1String("UTF-16 LE") && stored.size() % 2 == 0)
        copy.text = textcodecs::fromUtf16(stored, textcodecs::Endian::Little);
    else
        return std::nullopt;
    // The checksum covers the stored bytes alone; this catches a header whose length does not
    // belong to them.
    if (copy.text.size() != h.length)
        return std::nullopt;
    return copy;
}

} // namespace app
