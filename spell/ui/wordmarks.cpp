#include "spell/ui/wordmarks.h"

#include "spell/engine/charsets.h"
#include "spell/engine/skippedwords.h"

#include <QString>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

using namespace spell;

namespace {

// Where a piece of a line lies in it, for the address rule: whether the run without a space at
// either end of the piece goes on beyond it for more than MaxAddressLength.
struct PieceEnds {
    bool firstRunLong = false;
    bool lastRunLong = false;
};

// The marks of the unknown words of `text`, which starts at block position `offset` and ends on
// word boundaries (with Skip::Addresses, on run boundaries unless `ends` says otherwise).
void findUnknown(const QString& text, int offset, const UnknownWord& unknown,
                 std::vector<WordMark>& out, Skip skip, PieceEnds ends = {}) {
    const std::string oem = displayToOemText(text);
    SkippedWords skipped(oem, ends.firstRunLong, ends.lastRunLong);
    const int size = int(oem.size());
    int i = 0;
    while (i < size) {
        while (i < size && !isWordChar(static_cast<unsigned char>(oem[size_t(i)])))
            ++i;
        const int start = i;
        bool number = true;
        while (i < size && isWordChar(static_cast<unsigned char>(oem[size_t(i)]))) {
            number = number && isDigitChar(static_cast<unsigned char>(oem[size_t(i)]));
            ++i;
        }
        if (i - start < 2 || number || (skip == Skip::Addresses && skipped.skips(start, i)))
            continue;
        if (unknown(oem.substr(size_t(start), size_t(i - start))))
            out.push_back({offset + start, i - start});
    }
}

QString blockText(const QTextBlock& block, int from, int to) {
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + from);
    cursor.setPosition(block.position() + to, QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

bool wordCharAt(const QTextDocument& document, int position) {
    return isSpellWordChar(document.characterAt(position));
}

bool runBreakAt(const QTextDocument& document, int position) {
    const char16_t unit = document.characterAt(position).unicode();
    return unit == QChar::ParagraphSeparator ||
           isRunBreak(static_cast<unsigned char>(displayToOemText(QStringView(&unit, 1))[0]));
}

} // namespace

WordMarks* WordMarks::of(const QTextBlock& block) {
    return static_cast<WordMarks*>(block.userData());
}

bool WordMarks::isCurrent(const QTextBlock& block) const {
    return checkedLength == block.length();
}

bool isSpellWordChar(QChar ch) {
    const char16_t unit = ch.unicode();
    if (unit == u'\0' || unit == QChar::ParagraphSeparator)
        return false;
    return isWordChar(static_cast<unsigned char>(displayToOemText(QStringView(&unit, 1))[0]));
}

void checkBlock(QTextBlock block, const UnknownWord& unknown, Skip skip) {
    auto* marks = new WordMarks;
    findUnknown(block.text(), 0, unknown, marks->marks, skip);
    marks->checkedLength = block.length();
    block.setUserData(marks);
}

bool recheckEdit(QTextBlock block, int at, int removed, int added, const UnknownWord& unknown,
                 Skip skip) {
    WordMarks* marks = WordMarks::of(block);
    if (!marks || marks->checkedLength + added - removed != block.length())
        return false;
    // Out to the whole words the edit touches, reading the document a character at a time: a
    // line can be the whole text.
    const QTextDocument& document = *block.document();
    const int base = block.position();
    int from = at;
    while (from > 0 && wordCharAt(document, base + from - 1))
        --from;
    int to = at + added;
    const int end = block.length() - 1;
    while (to < end && wordCharAt(document, base + to))
        ++to;
    PieceEnds ends;
    if (skip == Skip::Addresses) {
        // Out to the runs' ends, but no further than a run can be an address.
        const int wordFrom = from;
        while (from > 0 && !runBreakAt(document, base + from - 1) &&
               wordFrom - from <= MaxAddressLength)
            --from;
        ends.firstRunLong = from > 0 && !runBreakAt(document, base + from - 1);
        while (from > 0 && wordCharAt(document, base + from - 1))
            --from;
        const int wordTo = to;
        while (to < end && !runBreakAt(document, base + to) && to - wordTo <= MaxAddressLength)
            ++to;
        ends.lastRunLong = to < end && !runBreakAt(document, base + to);
        while (to < end && wordCharAt(document, base + to))
            ++to;
    }

    const int shift = added - removed;
    std::vector<WordMark> kept;
    kept.reserve(marks->marks.size() + 1);
    auto next = marks->marks.begin();
    for (; next != marks->marks.end() && next->start + next->length <= from; ++next)
        kept.push_back(*next);
    findUnknown(blockText(block, from, to), from, unknown, kept, skip, ends);
    for (; next != marks->marks.end(); ++next) {
        if (next->start + shift >= to)
            kept.push_back({next->start + shift, next->length});
    }
    marks->marks = std::move(kept);
    marks->checkedLength = block.length();
    return true;
}

void dropKnownMarks(const QTextBlock& block, const UnknownWord& unknown) {
    WordMarks* marks = WordMarks::of(block);
    if (!marks || marks->marks.empty())
        return;
    const QString text = block.text();
    std::erase_if(marks->marks, [&](const WordMark& mark) {
        return !unknown(displayToOemText(QStringView(text).mid(mark.start, mark.length)));
    });
}
