/*
 * Turns a window's unsaved text and its state into one block of bytes and back. Encoding settles
 * the byte form of the text first, because the JSON line records that form's name, length and
 * checksum. Decoding works from the outside in: signature, field line, text length, checksum, then
 * the text's form and the document's format; the first check that fails ends it with a reason and
 * no record. The name tables serve both directions, so the two functions must change together.
 */
#include "document/recoveryfile.h"

#include "document/textcodecs.h"
#include "platform/core/editcontrol.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>

namespace document {

namespace {

const QByteArray Signature("Quelm97 recovery 1\n");

// These names go into the file: changing one makes decodeRecovery() refuse files written with the
// old name.
const std::array<std::pair<TextEncoding, const char*>, 5> EncodingNames{{
    {TextEncoding::Utf8, "UTF-8"},
    {TextEncoding::Utf8WithBom, "UTF-8 BOM"},
    {TextEncoding::Windows1252, "Windows-1252"},
    {TextEncoding::Utf16Le, "UTF-16 LE"},
    {TextEncoding::Utf16Be, "UTF-16 BE"},
}};
// The two separator styles have no entry, as mostUsed() in textfile.cpp never picks them for a
// format. A record that carried one would be written with an empty name, which decoding refuses.
const std::array<std::pair<LineEnds, const char*>, 3> LineEndNames{{
    {LineEnds::CrLf, "CRLF"},
    {LineEnds::Lf, "LF"},
    {LineEnds::Cr, "CR"},
}};

template <typename Names, typename Value> QString nameOf(const Names& names, Value value) {
    for (const auto& [v, name] : names)
        if (v == value)
            return QString::fromLatin1(name);
    return {};
}

template <typename Names, typename Value>
bool valueOf(const Names& names, const QString& name, Value& value) {
    for (const auto& [v, n] : names)
        if (name == QLatin1String(n)) {
            value = v;
            return true;
        }
    return false;
}

QByteArray checksum(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// An invalid time becomes an empty string, which timeOf() reads back as an invalid time. UTC keeps
// the instant the same if the time zone changes between writing and reading.
QString timeText(const QDateTime& time) {
    return time.isValid() ? time.toUTC().toString(Qt::ISODateWithMs) : QString();
}

QDateTime timeOf(const QJsonValue& value) {
    return QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
}

} // namespace

QByteArray encodeRecovery(const RecoveryRecord& record) {
    QByteArray text = textcodecs::toUtf8(record.text);
    QString textEncoding = QStringLiteral("UTF-8");
    // A lone surrogate of a UTF-16 document has no UTF-8 form of its own.
    if (textcodecs::fromUtf8(text).text != record.text) {
        // Escaped bytes can also join up: U+DCC3 U+DCA9 is written as C3 A9, which reads back as
        // the single character U+00E9, so such a text takes this form too.
        text = textcodecs::toUtf16(record.text, textcodecs::Endian::Little);
        textEncoding = QStringLiteral("UTF-16 LE");
    }
    const QJsonObject fields{
        {"document", record.documentPath},
        {"encoding", nameOf(EncodingNames, record.format.encoding)},
        {"lineEnds", nameOf(LineEndNames, record.format.lineEnds)},
        {"caret", record.caret},
        {"written", timeText(record.written)},
        {"diskSize", double(record.diskSize)},
        {"diskModified", timeText(record.diskModified)},
        {"textEncoding", textEncoding},
        {"textBytes", double(text.size())},
        {"textSha256", QString::fromLatin1(checksum(text))},
    };
    return Signature + QJsonDocument(fields).toJson(QJsonDocument::Compact) + '\n' + text;
}

RecoveryReading decodeRecovery(const QByteArray& bytes) {
    const auto failed = [](const char* why) {
        return RecoveryReading{{}, QString::fromLatin1(why)};
    };
    if (!bytes.startsWith(Signature))
        return failed("not a Quelm97 recovery file");
    // JSON escapes a line break inside a string and the compact form adds none, so the first one
    // after the signature ends the fields, even when the document's path contains one.
    const qsizetype fieldsEnd = bytes.indexOf('\n', Signature.size());
    if (fieldsEnd < 0)
        return failed("truncated");
    QJsonParseError error;
    const QJsonDocument json =
        QJsonDocument::fromJson(bytes.mid(Signature.size(), fieldsEnd - Signature.size()), &error);
    if (error.error != QJsonParseError::NoError || !json.isObject())
        return failed("its fields are damaged");
    const QJsonObject fields = json.object();
    const QByteArray text = bytes.mid(fieldsEnd + 1);
    // A missing or non-numeric count gives -1, which no size equals. Surplus bytes at the end fail
    // here just as missing ones do.
    if (text.size() != fields.value("textBytes").toInteger(-1))
        return failed("truncated");
    if (checksum(text) != fields.value("textSha256").toString().toLatin1())
        return failed("its text is damaged");

    RecoveryRecord record;
    const QString textEncoding = fields.value("textEncoding").toString();
    if (textEncoding == QLatin1String("UTF-8"))
        record.text = textcodecs::fromUtf8(text).text;
    else if (textEncoding == QLatin1String("UTF-16 LE") && text.size() % 2 == 0)
        record.text = textcodecs::fromUtf16(text, textcodecs::Endian::Little);
    else
        return failed("its text is in an unknown form");
    if (record.text.size() > platform::EditControl::MaxTextLength)
        return failed("its text is too long");
    if (!valueOf(EncodingNames, fields.value("encoding").toString(), record.format.encoding) ||
        !valueOf(LineEndNames, fields.value("lineEnds").toString(), record.format.lineEnds))
        return failed("its fields are damaged");
    record.documentPath = fields.value("document").toString();
    // The caret is kept within the text: 50 in a text of 20 units becomes 20, and a negative one
    // 0.
    record.caret = int(qBound<qint64>(0, fields.value("caret").toInteger(), record.text.size()));
    record.written = timeOf(fields.value("written"));
    record.diskSize = fields.value("diskSize").toInteger(-1);
    record.diskModified = timeOf(fields.value("diskModified"));
    return {record, {}};
}

} // namespace document
