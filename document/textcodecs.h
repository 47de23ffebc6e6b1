#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace document {

// The byte-exact conversions behind the document encodings: each one, decoding and encoding
// again, gives back the bytes it was given.
namespace textcodecs {

QString fromWindows1252(QByteArrayView bytes);
// Nothing when the text holds a character that Windows-1252 lacks.
std::optional<QByteArray> toWindows1252(QStringView text);

struct Utf8Reading {
    QString text;
    // Characters of two to four bytes, and bytes that start no valid character.
    qsizetype multiByteCharacters = 0;
    qsizetype invalidBytes = 0;
};
// Every invalid byte b becomes U+DC00 + b: a lone low surrogate, which valid UTF-8 never holds.
Utf8Reading fromUtf8(QByteArrayView bytes);
// The inverse of fromUtf8: a lone U+DC80 to U+DCFF is written as its byte.
QByteArray toUtf8(QStringView text);

enum class Endian { Little, Big };
// `bytes` has an even size; every 16-bit unit, paired surrogate or not, is one QChar.
QString fromUtf16(QByteArrayView bytes, Endian endian);
QByteArray toUtf16(QStringView text, Endian endian);

} // namespace textcodecs

} // namespace document
