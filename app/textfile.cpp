#include "textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <array>
#include <optional>

namespace {

const QByteArray Utf8Bom("\xEF\xBB\xBF");

// Windows-1252 for the bytes 0x80-0x9F. The five bytes the code page leaves undefined map to the
// C1 controls of the same value, as Windows itself does, so that any byte survives a round trip.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString fromWindows1252(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *out++ = (b >= 0x80 && b < 0xA0) ? QChar(HighControls[b - 0x80]) : QChar(b);
    }
    return text;
}

// Nothing when the text holds a character that Windows-1252 lacks.
std::optional<QByteArray> toWindows1252(const QString& text) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            *out++ = char(u);
            continue;
        }
        const auto* hit = std::find(HighControls.begin(), HighControls.end(), u);
        if (hit == HighControls.end())
            return std::nullopt;
        *out++ = char(0x80 + (hit - HighControls.begin()));
    }
    return bytes;
}

// The UTF-8 reading of `bytes`, or nothing when they are not valid UTF-8.
std::optional<QString> fromUtf8Strict(QByteArrayView bytes) {
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    if (decoder.hasError() || text.toUtf8() != bytes)
        return std::nullopt;
    return text;
}

LineEnds lineEndsOf(const QByteArray& bytes) {
    if (bytes.contains("\r\n"))
        return LineEnds::CrLf;
    if (bytes.contains('\n'))
        return LineEnds::Lf;
    if (bytes.contains('\r'))
        return LineEnds::Cr;
    return LineEnds::CrLf;
}

QString withLineEnds(const QString& crlfText, LineEnds ends) {
    switch (ends) {
    case LineEnds::CrLf:
        return crlfText;
    case LineEnds::Lf:
        return QString(crlfText).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    case LineEnds::Cr:
        return QString(crlfText).replace(QLatin1String("\r\n"), QLatin1String("\r"));
    }
    return crlfText;
}

} // namespace

TextEncoding TextFormat::platformEncoding() {
#ifdef Q_OS_WIN
    return TextEncoding::Windows1252;
#else
    return TextEncoding::Utf8;
#endif
}

DecodedText decodeText(const QByteArray& bytes) {
    DecodedText result;
    result.format.lineEnds = lineEndsOf(bytes);
    const bool bom = bytes.startsWith(Utf8Bom);
    if (auto utf8 = fromUtf8Strict(QByteArrayView(bytes).sliced(bom ? Utf8Bom.size() : 0))) {
        result.text = std::move(*utf8);
        result.format.encoding = bom ? TextEncoding::Utf8WithBom : TextEncoding::Utf8;
    } else {
        result.text = fromWindows1252(bytes);
        result.format.encoding = TextEncoding::Windows1252;
    }
    return result;
}

EncodedText encodeText(const QString& text, const TextFormat& format) {
    EncodedText result{{}, format};
    const QString lines = withLineEnds(text, format.lineEnds);
    if (format.encoding == TextEncoding::Windows1252) {
        if (auto bytes = toWindows1252(lines)) {
            result.bytes = std::move(*bytes);
            return result;
        }
        result.format.encoding = TextEncoding::Utf8;
    }
    if (result.format.encoding == TextEncoding::Utf8WithBom)
        result.bytes = Utf8Bom;
    result.bytes += lines.toUtf8();
    return result;
}

QByteArray readFileBytes(const QString& path, qint64 maxSize) {
    const auto failure = [&](const QString& reason) {
        return FileError(
            QStringLiteral("Cannot read %1: %2").arg(QDir::toNativeSeparators(path), reason));
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw failure(file.errorString());
    // One byte more than allowed tells a file that is too large from one that fits exactly.
    QByteArray bytes = file.read(maxSize + 1);
    if (file.error() != QFileDevice::NoError)
        throw failure(file.errorString());
    if (bytes.size() > maxSize)
        throw failure(QStringLiteral("the file is larger than %1 bytes").arg(maxSize));
    return bytes;
}

void writeFileBytes(const QString& path, const QByteArray& bytes) {
    const auto failure = [&](const QString& reason) {
        return FileError(
            QStringLiteral("Cannot save %1: %2").arg(QDir::toNativeSeparators(path), reason));
    };
    // A file nobody may write to is read-only even for an administrator, as on Windows.
    const QFileInfo existing(path);
    constexpr auto anyWrite =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (existing.isFile() && !(existing.permissions() & anyWrite))
        throw failure(QStringLiteral("the file is read-only"));

    // An uncommitted QSaveFile removes its temporary file and leaves the old one untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw failure(file.errorString());
}
