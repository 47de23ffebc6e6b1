#pragma once

#include <QByteArray>
#include <QString>
#include <stdexcept>

// How a document's bytes stand for its text. Kept per document so that a save writes the file
// back the way it came.
enum class TextEncoding { Utf8, Utf8WithBom, Windows1252 };
enum class LineEnds { CrLf, Lf, Cr };

struct TextFormat {
    TextEncoding encoding = platformEncoding();
    LineEnds lineEnds = LineEnds::CrLf;
    bool operator==(const TextFormat&) const = default;

    // The encoding of a new file: the ANSI code page on Windows, the locale's UTF-8 elsewhere.
    static TextEncoding platformEncoding();
};

// Text with CR LF line breaks, as the edit control hands it out, and the format it was read in.
struct DecodedText {
    QString text;
    TextFormat format;
};

struct EncodedText {
    QByteArray bytes;
    // The format actually written: UTF-8 when Windows-1252 cannot hold every character.
    TextFormat format;
};

// A file that could not be read or written; what() is the text shown to the user.
class FileError : public std::runtime_error {
public:
    explicit FileError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// Valid UTF-8 (with or without a BOM) is taken as UTF-8, anything else as Windows-1252 byte for
// byte. Decoding and encoding again with the found format gives back the same bytes.
DecodedText decodeText(const QByteArray& bytes);
// `text` has CR LF line breaks (lone LF or CR also count as one break).
EncodedText encodeText(const QString& text, const TextFormat& format);

// Throws FileError when the file cannot be read or holds more than `maxSize` bytes.
QByteArray readFileBytes(const QString& path, qint64 maxSize);
// Replaces the file at `path` whole or not at all: the old file stays as it was when any step
// fails. Throws FileError with the failure's own text.
void writeFileBytes(const QString& path, const QByteArray& bytes);
