/*
 * Text helpers that make a Qt text document count, break and search text as an edit control does.
 * Text is first brought to LF-only breaks, or found not to need it, and the length and search
 * functions then work on plain string views without changing them. The functions keep no state,
 * and isBreakChar() is the shared notion of a line break.
 */
#include "platform/editcontroltext.h"

#include <algorithm>
#include <limits>

namespace platform {

namespace {

bool isBreakChar(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator || c == QChar(0xfdd0) || c == QChar(0xfdd1);
}

} // namespace

QString normalizeLineBreaks(const QString& text) {
    // A break other than LF: CR, or one of the four above U+2027. One comparison passes most.
    const auto needsChange = [](char16_t c) {
        // LF itself falls in the first branch and needs no change; tabs and ordinary letters are
        // also settled without calling isBreakChar().
        return c <= u'\r' ? c == u'\r' : c >= 0x2028 && isBreakChar(QChar(c));
    };
    const auto* begin = reinterpret_cast<const char16_t*>(text.utf16());
    const char16_t* end = begin + text.size();
    const char16_t* next = std::find_if(begin, end, needsChange);
    if (next == end)
        return text; // shared, not copied: a loaded LF text is the common case
    QString out;
    out.reserve(text.size());
    const char16_t* runStart = begin;
    for (; next != end; next = std::find_if(next, end, needsChange)) {
        out.append(QStringView(runStart, next));
        // CR LF is skipped as a pair so that it yields one LF: "a\r\nb\rc" becomes "a\nb\nc".
        if (*next == u'\r' && next + 1 != end && next[1] == u'\n')
            ++next;
        out.append(u'\n');
        runStart = ++next;
    }
    out.append(QStringView(runStart, end));
    return out;
}

bool plainTextBreaksAsNormalized(QStringView text) {
    constexpr qsizetype Block = 256;
    const auto* units = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype size = text.size();
    // Whole blocks counted without an early exit, which the compiler turns into vector compares.
    qsizetype at = 0;
    // The last, partial block is left to the scan below.
    for (; at + Block <= size; at += Block) {
        unsigned high = 0;
        for (qsizetype i = 0; i < Block; ++i)
            high += units[at + i] >= QChar::LineSeparator;
        if (high != 0)
            return false;
    }
    return std::none_of(units + at, units + size,
                        [](char16_t c) { return c >= QChar::LineSeparator; });
}

// "a\r\nb" and "a\nb" both count 4, so the result does not depend on whether the text was
// normalized first. Lengths beyond the int range are held at its maximum.
int windowsLength(QStringView text) {
    qsizetype length = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isBreakChar(text[i])) {
            ++length;
            continue;
        }
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        length += 2;
    }
    return int(qMin<qsizetype>(length, std::numeric_limits<int>::max()));
}

bool isWordChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

qsizetype findInLine(QStringView text, QStringView what, qsizetype from, qsizetype lastStart,
                     FindOptions options) {
    if (what.isEmpty())
        return -1;
    const Qt::CaseSensitivity cs = options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // A match must also fit in the text. When `what` is longer than the text this goes negative
    // and the loop finds nothing.
    lastStart = qMin(lastStart, text.size() - what.size());
    // A rejected match moves the search on by one character only, so overlapping matches are tried
    // too. Whole word "cat" in "concat cat" is refused at 3, where "n" stands before it, and
    // accepted at 7.
    for (qsizetype at = text.indexOf(what, qMax<qsizetype>(from, 0), cs);
         at >= 0 && at <= lastStart; at = text.indexOf(what, at + 1, cs)) {
        if (!options.wholeWord)
            return at;
        const qsizetype end = at + what.size();
        const bool freeBefore = at == 0 || !isWordChar(text[at - 1]);
        const bool freeAfter = end == text.size() || !isWordChar(text[end]);
        if (freeBefore && freeAfter)
            return at;
    }
    return -1;
}

bool hasUnbrokenRunLongerThan(QStringView text, qsizetype limit) {
    // Any limit + 1 characters in a row hold one whose index is a multiple of limit + 1: only
    // the runs through those need measuring.
    const qsizetype stride = limit + 1;
    // With limit 3 the probes are 0, 4, 8. In "ab cdef" probe 0 measures "ab"; probe 4 walks back
    // to 3 and on to the end, finding 4 characters, which is too long.
    for (qsizetype probe = 0; probe < text.size(); probe += stride) {
        if (text[probe].isSpace())
            continue;
        qsizetype start = probe;
        // This walk stays short: a run reaching back to the previous probe would already have
        // returned true there.
        while (start > 0 && !text[start - 1].isSpace())
            --start;
        qsizetype end = probe + 1;
        // Stops at limit + 1 characters, which is enough to decide, so a huge run is not measured
        // to its end.
        while (end < text.size() && !text[end].isSpace() && end - start <= limit)
            ++end;
        if (end - start > limit)
            return true;
    }
    return false;
}

} // namespace platform
