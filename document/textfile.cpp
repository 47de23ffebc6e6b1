#include "document/textfile.h"

#include "document/textcodecs.h"
#include "platform/core/regularfile.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <algorithm>
#include <array>

namespace document {

using textcodecs::Endian;

namespace {

const QByteArray Utf8Bom("\xEF\xBB\xBF");
const QByteArray Utf16LeBom("\xFF\xFE");
const QByteArray Utf16BeBom("\xFE\xFF");

struct Lines {
    QString text;
    std::vector<LineEnds> breaks;
};

bool isSeparator(char16_t c) {
    return (c & 0xFFFE) == 0x2028;
}

bool isLineEnd(char16_t c) {
    return c == u'\r' || c == u'\n' || isSeparator(c);
}

// The index of the first line end (CR, LF, U+2028, U+2029) from `from` on, or `size`. Blocks
// without one are passed whole, counted without an early exit, which the compiler turns into
// vector compares.
qsizetype nextLineEnd(const char16_t* units, qsizetype from, qsizetype size) {
    constexpr qsizetype Block = 32;
    for (; from + Block <= size; from += Block) {
        unsigned ends = 0;
        for (qsizetype i = 0; i < Block; ++i)
            ends += unsigned(units[from + i] == u'\r') + unsigned(units[from + i] == u'\n') +
                    unsigned(isSeparator(units[from + i]));
        if (ends != 0)
            break;
    }
    return std::find_if(units + from, units + size, isLineEnd) - units;
}

// Every CR LF, lone LF and lone CR becomes CR LF; each one's own style is noted.
Lines splitLineEnds(const QString& raw) {
    Lines lines;
    const auto* in = reinterpret_cast<const char16_t*>(raw.utf16());
    const qsizetype size = raw.size();
    // From the first lone break on, the text is copied run by run with each lone break widened.
    QString& out = lines.text;
    bool copying = false;
    qsizetype copied = 0;
    for (qsizetype at = nextLineEnd(in, 0, size); at < size; at = nextLineEnd(in, at + 1, size)) {
        if (in[at] == u'\r' && at + 1 < size && in[at + 1] == u'\n') {
            lines.breaks.push_back(LineEnds::CrLf);
            ++at;
            continue;
        }
        lines.breaks.push_back(in[at] == u'\n'                  ? LineEnds::Lf
                               : in[at] == u'\r'                ? LineEnds::Cr
                               : in[at] == QChar::LineSeparator ? LineEnds::LineSeparator
                                                                : LineEnds::ParagraphSeparator);
        if (!copying)
            out.reserve(size + size / 16 + 2);
        copying = true;
        out.append(QStringView(in + copied, in + at)).append(QStringView(u"\r\n"));
        copied = at + 1;
    }
    if (copying)
        out.append(QStringView(in + copied, in + size));
    else
        out = raw;
    return lines;
}

// The style most lines use; ties go to CR LF, no lines at all to the platform's.
LineEnds mostUsed(const std::vector<LineEnds>& breaks) {
    std::array<qsizetype, 5> counts{};
    for (LineEnds end : breaks)
        ++counts[size_t(end)];
    const qsizetype crLf = counts[size_t(LineEnds::CrLf)];
    const qsizetype lf = counts[size_t(LineEnds::Lf)];
    const qsizetype cr = counts[size_t(LineEnds::Cr)];
    // Separators are never given to new breaks.
    if (crLf + lf + cr == 0)
        return TextFormat::platformLineEnds();
    if (lf > crLf && lf > cr)
        return LineEnds::Lf;
    if (cr > crLf && cr > lf)
        return LineEnds::Cr;
    return LineEnds::CrLf;
}

// The lines between CR LF breaks: one more than there are breaks.
QList<QStringView> linesOf(QStringView text) {
    QList<QStringView> lines;
    qsizetype start = 0;
    for (qsizetype cr = text.indexOf(u'\r'); cr >= 0; cr = text.indexOf(u'\r', cr + 1)) {
        if (cr + 1 < text.size() && text[cr + 1] == u'\n') {
            lines.append(text.sliced(start, cr - start));
            start = cr + 2;
        }
    }
    lines.append(text.sliced(start));
    return lines;
}

struct Range {
    qsizetype begin;
    qsizetype end;
};

// Between the edits: a line found unchanged among the saved lines there keeps the line end it
// had, each saved line serving once, in order. Only a file of mixed line ends needs this.
void keepEndsOfMovedLines(const QList<QStringView>& lines, const QList<QStringView>& old,
                          const std::vector<LineEnds>& oldEnds, Range now, Range before,
                          std::vector<LineEnds>& ends) {
    const qsizetype oldBreaks = qsizetype(oldEnds.size());
    before.end = qMin(before.end, oldBreaks);
    now.end = qMin(now.end, qsizetype(ends.size()));
    if (now.begin >= now.end || before.begin >= before.end ||
        std::all_of(oldEnds.begin(), oldEnds.end(), [&](LineEnds e) { return e == oldEnds[0]; }))
        return;
    QHash<QStringView, QList<qsizetype>> where;
    for (qsizetype j = before.begin; j < before.end; ++j)
        where[old[j]].append(j);
    QHash<QStringView, qsizetype> used;
    for (qsizetype k = now.begin; k < now.end; ++k) {
        const auto found = where.constFind(lines[k]);
        if (found == where.constEnd())
            continue;
        qsizetype& next = used[lines[k]];
        if (next < found->size())
            ends[size_t(k)] = oldEnds[size_t(found->at(next++))];
    }
}

// For each line break of `text`, the line end of the same break in `saved` when it lies within
// the lines both texts begin or end with, else `fresh`.
std::vector<LineEnds> lineEndsFor(const QString& text, LineEnds fresh, const DecodedText* saved) {
    const QList<QStringView> lines = linesOf(text);
    std::vector<LineEnds> ends(size_t(lines.size() - 1), fresh);
    if (!saved || saved->breaks.empty())
        return ends;
    const QList<QStringView> old = linesOf(saved->text);
    const qsizetype shorter = qMin(lines.size(), old.size());
    qsizetype head = 0;
    while (head < shorter && lines[head] == old[head])
        ++head;
    qsizetype tail = 0;
    while (tail < shorter - head && lines[lines.size() - 1 - tail] == old[old.size() - 1 - tail])
        ++tail;
    const qsizetype oldBreaks = qsizetype(saved->breaks.size());
    // Break k ends line k: kept when lines 0..k are the saved ones (the last line has none:
    // with the last lines deleted, every line left can be a saved one) ...
    for (qsizetype k = 0; k < std::min({head, oldBreaks, qsizetype(ends.size())}); ++k)
        ends[size_t(k)] = saved->breaks[size_t(k)];
    // ... or when the lines after it are. A break both could claim is the first lines' own: a
    // whole line deleted takes its own line end with it, not the one of the line before.
    const qsizetype shift = old.size() - lines.size();
    for (qsizetype k = qMax(head, lines.size() - 1 - tail); k < lines.size() - 1; ++k) {
        const qsizetype j = k + shift;
        if (k >= 0 && j >= 0 && j < oldBreaks)
            ends[size_t(k)] = saved->breaks[size_t(j)];
    }
    // The break before the first of the last lines is theirs, set above.
    keepEndsOfMovedLines(lines, old, saved->breaks, {head, lines.size() - 1 - tail},
                         {head, old.size() - 1 - tail}, ends);
    return ends;
}

QString withLineEnds(const QString& crLfText, const std::vector<LineEnds>& ends) {
    const auto shorter =
        std::count_if(ends.begin(), ends.end(), [](LineEnds e) { return e != LineEnds::CrLf; });
    if (shorter == 0)
        return crLfText;
    QString text(crLfText.size() - shorter, Qt::Uninitialized);
    QChar* out = text.data();
    const QChar* const in = crLfText.constData();
    size_t next = 0;
    for (qsizetype i = 0; i < crLfText.size(); ++i) {
        if (in[i] != u'\r' || i + 1 == crLfText.size() || in[i + 1] != u'\n') {
            *out++ = in[i];
            continue;
        }
        for (QChar c : lineEndText(ends[next++]))
            *out++ = c;
        ++i;
    }
    return text;
}

// The text as found in the file, line breaks as they are, and its encoding.
QString decodeCharacters(const QByteArray& bytes, TextEncoding& encoding, QByteArray& oddLastByte) {
    const bool little = bytes.startsWith(Utf16LeBom);
    if (little || bytes.startsWith(Utf16BeBom)) {
        encoding = little ? TextEncoding::Utf16Le : TextEncoding::Utf16Be;
        QByteArrayView units = QByteArrayView(bytes).sliced(2);
        if (units.size() % 2 != 0) {
            oddLastByte = units.last(1).toByteArray();
            units.chop(1);
        }
        return textcodecs::fromUtf16(units, little ? Endian::Little : Endian::Big);
    }
    const bool bom = bytes.startsWith(Utf8Bom);
    const QByteArrayView body = QByteArrayView(bytes).sliced(bom ? Utf8Bom.size() : 0);
    // Valid UTF-8, the common case, needs no escapes and goes through Qt's vectorized decoder,
    // told to keep a byte-order mark that begins the text itself.
    if (body.isValidUtf8()) {
        encoding = bom ? TextEncoding::Utf8WithBom : TextEncoding::Utf8;
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        return utf8.decode(body);
    }
    textcodecs::Utf8Reading utf8 = textcodecs::fromUtf8(body);
    if (bom || utf8.invalidBytes == 0 || utf8.multiByteCharacters > utf8.invalidBytes) {
        encoding = bom ? TextEncoding::Utf8WithBom : TextEncoding::Utf8;
        return std::move(utf8.text);
    }
    encoding = TextEncoding::Windows1252;
    return textcodecs::fromWindows1252(bytes);
}

} // namespace

QStringView lineEndText(LineEnds end) {
    switch (end) {
    case LineEnds::Lf:
        return u"\n";
    case LineEnds::Cr:
        return u"\r";
    case LineEnds::LineSeparator:
        return u"\u2028";
    case LineEnds::ParagraphSeparator:
        return u"\u2029";
    case LineEnds::CrLf:
        break;
    }
    return u"\r\n";
}

TextEncoding TextFormat::platformEncoding() {
#ifdef Q_OS_WIN
    return TextEncoding::Windows1252;
#else
    return TextEncoding::Utf8;
#endif
}

LineEnds TextFormat::platformLineEnds() {
#ifdef Q_OS_WIN
    return LineEnds::CrLf;
#else
    return LineEnds::Lf;
#endif
}

DecodedText decodeText(const QByteArray& bytes) {
    DecodedText result;
    Lines lines =
        splitLineEnds(decodeCharacters(bytes, result.format.encoding, result.oddLastByte));
    result.text = std::move(lines.text);
    result.breaks = std::move(lines.breaks);
    result.format.lineEnds = mostUsed(result.breaks);
    return result;
}

EncodedText encodeText(const QString& text, const TextFormat& format, const DecodedText* saved) {
    EncodedText result{{}, format, lineEndsFor(text, format.lineEnds, saved)};
    const QByteArray oddLastByte = saved ? saved->oddLastByte : QByteArray();
    const QString lines = withLineEnds(text, result.breaks);
    switch (format.encoding) {
    case TextEncoding::Windows1252:
        if (auto bytes = textcodecs::toWindows1252(lines)) {
            result.bytes = std::move(*bytes);
            return result;
        }
        result.format.encoding = TextEncoding::Utf8;
        break;
    case TextEncoding::Utf16Le:
        result.bytes = Utf16LeBom + textcodecs::toUtf16(lines, Endian::Little) + oddLastByte;
        return result;
    case TextEncoding::Utf16Be:
        result.bytes = Utf16BeBom + textcodecs::toUtf16(lines, Endian::Big) + oddLastByte;
        return result;
    case TextEncoding::Utf8WithBom:
        result.bytes = Utf8Bom;
        break;
    case TextEncoding::Utf8:
        break;
    }
    result.bytes += textcodecs::toUtf8(lines);
    return result;
}

QByteArray readFileBytes(const QString& path, qint64 maxSize) {
    platform::FileRead read = platform::readRegularFile(path, {maxSize});
    if (!read.ok())
        throw FileError(read.message(path));
    return std::move(read.bytes);
}

void writeFileBytes(const QString& path, const QByteArray& bytes, platform::WriteTarget target) {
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
    if (const auto reason = platform::writeFileChecked(path, bytes, target))
        throw failure(*reason);
}

} // namespace document
