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

QString normalizeLineBreaks(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!isBreakChar(c)) {
            out += c;
            continue;
        }
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        out += u'\n';
    }
    return out;
}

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
    lastStart = qMin(lastStart, text.size() - what.size());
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

qsizetype longestUnbrokenRun(QStringView text) {
    qsizetype longest = 0;
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    return longest;
}

} // namespace platform
