#pragma once

#include "platform/core/checkedfilewriter.h"

#include <QByteArray>
#include <QString>
#include <stdexcept>
#include <vector>

namespace document {

// How a document's bytes stand for its text. Kept per document so that a save writes the file
// back the way it came.
enum class TextEncoding { Utf8, Utf8WithBom, Windows1252, Utf16Le, Utf16Be };
// The separators U+2028 and U+2029 are line breaks in the control too; a file that has them keeps
// them where its lines are unchanged, but no new line break is ever given one.
enum class LineEnds { CrLf, Lf, Cr, LineSeparator, ParagraphSeparator };
// The characters `end` writes.
QStringView lineEndText(LineEnds end);

struct TextFormat {
    TextEncoding encoding = platformEncoding();
    // The style of every line break the file did not have: the one most of its lines use.
    LineEnds lineEnds = platformLineEnds();
    bool operator==(const TextFormat&) const = default;

    // The encoding of a new file: the ANSI code page on Windows, the locale's UTF-8 elsewhere.
    static TextEncoding platformEncoding();
    // The line end of a new file: CR LF on Windows, LF elsewhere.
    static LineEnds platformLineEnds();
};

// Text with CR LF line breaks, as the edit control holds it, and how the file wrote it.
struct DecodedText {
    QString text;
    TextFormat format;
    // The line end of each line break of `text`, in order, as it was in the file.
    std::vector<LineEnds> breaks;
    // The last byte of a UTF-16 file of odd size, which no character holds: written back after
    // the text, so that an unchanged save gives the same bytes.
    QByteArray oddLastByte;
};

struct EncodedText {
    QByteArray bytes;
    // The format actually written: UTF-8 when Windows-1252 cannot hold every character.
    TextFormat format;
    // The line end written for each line break.
    std::vector<LineEnds> breaks;
};

// A file that could not be read or written; what() is the text shown to the user.
class FileError : public std::runtime_error {
public:
    explicit FileError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// A UTF-16 byte-order mark makes UTF-16 (an odd last byte is kept apart). UTF-8 (a BOM is kept) is
// UTF-8 also when it holds invalid bytes, as long as its valid multi-byte characters outnumber them
// (a file with a UTF-8 BOM always is); each invalid byte becomes a code of its own (U+DC80 to
// U+DCFF) that is written back as that byte. Anything else is Windows-1252 byte for byte. Decoding
// and encoding again with the found format and line breaks gives back the same bytes.
DecodedText decodeText(const QByteArray& bytes);
// `text` has CR LF line breaks, as the edit control hands it out. A line break within the
// lines that `text` begins or ends with unchanged from `saved` keeps the line end it had there;
// every other one gets `format.lineEnds`.
EncodedText encodeText(const QString& text, const TextFormat& format,
                       const DecodedText* saved = nullptr);

// Throws FileError when the file cannot be read or holds more than `maxSize` bytes.
QByteArray readFileBytes(const QString& path, qint64 maxSize);
// Replaces the file at `path` whole or not at all (see platform::CheckedFileWriter): the old file
// stays as it was when any step fails. Throws FileError with the failure's own text.
void writeFileBytes(const QString& path, const QByteArray& bytes,
                    platform::WriteTarget target = platform::WriteTarget::Document);

} // namespace document
