// libFuzzer target: the input is a document file. Whatever loads gives back exactly its bytes
// when saved unchanged, and an edit at one place, derived from the bytes, changes only the bytes
// of that place.
#include "document/textcodecs.h"
#include "document/textfile.h"
#include "fuzzcheck.h"
#include "platform/core/editcontrol.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

using namespace document;

namespace {

// The file's bytes of the text before `position`, from the format and line ends found on loading.
QByteArray bytesBefore(const DecodedText& decoded, qsizetype position) {
    const QString head = decoded.text.left(position);
    QString withEnds;
    size_t next = 0;
    for (qsizetype i = 0; i < head.size(); ++i) {
        if (head[i] == u'\r' && i + 1 < head.size() && head[i + 1] == u'\n') {
            withEnds += lineEndText(decoded.breaks[next++]);
            ++i;
        } else {
            withEnds += head[i];
        }
    }
    switch (decoded.format.encoding) {
    case TextEncoding::Windows1252:
        return textcodecs::toWindows1252(withEnds).value_or(QByteArray());
    case TextEncoding::Utf16Le:
        return "\xFF\xFE" + textcodecs::toUtf16(withEnds, textcodecs::Endian::Little);
    case TextEncoding::Utf16Be:
        return "\xFE\xFF" + textcodecs::toUtf16(withEnds, textcodecs::Endian::Big);
    case TextEncoding::Utf8WithBom:
        return "\xEF\xBB\xBF" + textcodecs::toUtf8(withEnds);
    case TextEncoding::Utf8:
        break;
    }
    return textcodecs::toUtf8(withEnds);
}

// A place where the edit control can put the caret: not inside a CR LF or a surrogate pair.
qsizetype caretPlace(const QString& text, qsizetype at) {
    while (at > 0 && at < text.size() &&
           ((text[at - 1] == u'\r' && text[at] == u'\n') ||
            (text[at - 1].isHighSurrogate() && text[at].isLowSurrogate())))
        --at;
    return at;
}

std::uint32_t hashOf(const QByteArray& bytes) {
    std::uint32_t h = 2166136261u;
    for (const char c : bytes)
        h = (h ^ std::uint8_t(c)) * 16777619u;
    return h;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const DecodedText decoded = decodeText(bytes);
    if (decoded.text.size() > platform::EditControl::MaxTextLength)
        return 0;
    fuzzCheck(decoded.breaks.size() == size_t(decoded.text.count(QLatin1String("\r\n"))),
              "one line end noted for every line break");

    const EncodedText unchanged = encodeText(decoded.text, decoded.format, &decoded);
    fuzzCheck(unchanged.bytes == bytes, "an unchanged save gives back the bytes loaded");
    fuzzCheck(unchanged.format == decoded.format, "an unchanged save keeps the format");

    // Replace up to three characters at one place by one of a few texts every encoding holds.
    const std::uint32_t h = hashOf(bytes);
    const QString& text = decoded.text;
    const qsizetype begin = caretPlace(text, qsizetype(h % std::uint32_t(text.size() + 1)));
    const qsizetype end = caretPlace(text, qMin(text.size(), begin + qsizetype(h >> 8) % 4));
    static const char16_t* const inserts[] = {u"", u"x", u"\r\n", u"\u00E9", u"a\r\nb"};
    const QString inserted = QString::fromUtf16(inserts[(h >> 16) % 5]);
    const QString edited = text.left(begin) + inserted + text.mid(end);
    if (edited == text)
        return 0;
    const EncodedText saved = encodeText(edited, decoded.format, &decoded);
    if (saved.format != decoded.format)
        return 0;

    // The text alone cannot tell which of two equal lines an edit took away, so the place is
    // where the two texts differ, the earliest such place, which is what the save goes by.
    qsizetype first = 0;
    while (first < qMin(text.size(), edited.size()) && text[first] == edited[first])
        ++first;
    qsizetype same = 0;
    while (same < qMin(text.size(), edited.size()) - first &&
           text[text.size() - 1 - same] == edited[edited.size() - 1 - same])
        ++same;
    first = caretPlace(text, first);
    qsizetype last = text.size() - same;
    while (last < text.size() && caretPlace(text, last) != last)
        ++last;

    const QByteArray before = bytesBefore(decoded, first);
    const qsizetype after = bytes.size() - bytesBefore(decoded, last).size();
    fuzzCheck(bytes.startsWith(before), "a place of the text is a place of the file");
    fuzzCheck(saved.bytes.startsWith(before), "the bytes before an edit stay as they were");
    fuzzCheck(saved.bytes.size() >= before.size() + after &&
                  saved.bytes.endsWith(QByteArrayView(bytes).last(after)),
              "the bytes after an edit stay as they were");
    return 0;
}
