#include "spell/ui/wordmarks.h"

#include "spell/engine/charsets.h"
#include "spell/engine/skippedwords.h"

#include <QString>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <tuple>

namespace spell::ui {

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
    // The cast relies on the blocks' user data being WordMarks and nothing else; a block with no
    // data gives null.
    return static_cast<WordMarks*>(block.userData());
}

bool WordMarks::isCurrent(const QTextBlock& block) const {
    return whole && checkedLength == block.length();
}

bool isSpellWordChar(QChar ch) {
    const char16_t unit = ch.unicode();
    // A document yields the paragraph separator at a block's end and a null character outside its
    // range; neither may join words.
    if (unit == u'\0' || unit == QChar::ParagraphSeparator)
        return false;
    return isWordChar(static_cast<unsigned char>(displayToOemText(QStringView(&unit, 1))[0]));
}

void checkBlock(QTextBlock block, const UnknownWord& unknown, Skip skip) {
    auto* marks = new WordMarks;
    findUnknown(block.text(), 0, unknown, marks->marks, skip);
    marks->checkedLength = block.length();
    marks->whole = true;
    block.setUserData(marks);
}

namespace {

// Joins spans that meet; a block checked from end to end is whole.
void settleSpans(WordMarks& marks, int end) {
    auto& spans = marks.spans;
    std::sort(spans.begin(), spans.end());
    std::vector<std::pair<int, int>> joined;
    for (const auto& span : spans) {
        if (span.first >= span.second)
            continue;
        if (!joined.empty() && span.first <= joined.back().second)
            joined.back().second = std::max(joined.back().second, span.second);
        else
            joined.push_back(span);
    }
    spans = std::move(joined);
    if (spans.size() == 1 && spans[0].first == 0 && spans[0].second >= end) {
        marks.whole = true;
        spans.clear();
    }
}

// [from, to) widened to the whole words it touches.
std::pair<int, int> wordsAround(const QTextBlock& block, int from, int to) {
    const QTextDocument& document = *block.document();
    const int base = block.position();
    const int end = block.length() - 1;
    from = std::clamp(from, 0, end);
    to = std::clamp(to, from, end);
    while (from > 0 && wordCharAt(document, base + from - 1))
        --from;
    while (to < end && wordCharAt(document, base + to))
        ++to;
    return {from, to};
}

// With Skip::Addresses, [from, to) (on word boundaries) widened to the runs without a space
// around it, no further than a run can be an address, and whether the runs go on beyond.
PieceEnds widenToRuns(const QTextBlock& block, int& from, int& to) {
    const QTextDocument& document = *block.document();
    const int base = block.position();
    const int end = block.length() - 1;
    PieceEnds ends;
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
    return ends;
}

// The marks of the unknown words inside [from, to) (on word boundaries), read with the runs
// around it when the address rule needs them.
std::vector<WordMark> unknownWordsIn(const QTextBlock& block, int from, int to,
                                     const UnknownWord& unknown, Skip skip) {
    int first = from;
    int last = to;
    PieceEnds ends;
    if (skip == Skip::Addresses)
        ends = widenToRuns(block, first, last);
    std::vector<WordMark> found;
    findUnknown(blockText(block, first, last), first, unknown, found, skip, ends);
    std::erase_if(found,
                  [&](const WordMark& mark) { return mark.start < from || mark.start >= to; });
    return found;
}

} // namespace

void checkSpan(QTextBlock block, int from, int to, const UnknownWord& unknown, Skip skip) {
    WordMarks* marks = WordMarks::of(block);
    if (marks && marks->isCurrent(block))
        return;
    if (!marks || marks->checkedLength != block.length()) {
        marks = new WordMarks;
        marks->checkedLength = block.length();
        block.setUserData(marks);
    }
    std::tie(from, to) = wordsAround(block, from, to);
    // The gaps between the spans already checked, inside [from, to).
    std::vector<std::pair<int, int>> gaps;
    int at = from;
    for (const auto& [start, end] : marks->spans) {
        if (end <= at)
            continue;
        if (start >= to)
            break;
        if (start > at)
            gaps.emplace_back(at, start);
        at = std::max(at, end);
    }
    if (at < to)
        gaps.emplace_back(at, to);
    for (const auto& [start, end] : gaps) {
        const std::vector<WordMark> found = unknownWordsIn(block, start, end, unknown, skip);
        const auto place = std::lower_bound(
            marks->marks.begin(), marks->marks.end(), start,
            [](const WordMark& mark, int position) { return mark.start < position; });
        marks->marks.insert(place, found.begin(), found.end());
        marks->spans.emplace_back(start, end);
    }
    settleSpans(*marks, block.length() - 1);
}

bool checkMore(QTextBlock block, int characters, const UnknownWord& unknown, Skip skip) {
    const WordMarks* marks = WordMarks::of(block);
    int from = 0;
    if (marks && marks->checkedLength == block.length() && !marks->spans.empty() &&
        marks->spans.front().first == 0)
        from = marks->spans.front().second;
    checkSpan(block, from, from + characters, unknown, skip);
    marks = WordMarks::of(block);
    return marks->isCurrent(block);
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
    if (skip == Skip::Addresses)
        ends = widenToRuns(block, from, to);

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
    if (!marks->whole) {
        // The parts checked move with the text; the words the edit touched are checked now.
        const auto moved = [&](int position) {
            if (position <= at)
                return position;
            return position >= at + removed ? position + shift : at + added;
        };
        for (auto& span : marks->spans)
            span = {moved(span.first), moved(span.second)};
        marks->spans.emplace_back(from, to);
        settleSpans(*marks, end);
    }
    return true;
}

void dropKnownMarks(const QTextBlock& block, const UnknownWord& unknown) {
    WordMarks* marks = WordMarks::of(block);
    if (!marks || marks->marks.empty())
        return;
    const QString text = block.text();
    // Works on existing marks alone: it can remove marks but never finds new ones.
    std::erase_if(marks->marks, [&](const WordMark& mark) {
        return !unknown(displayToOemText(QStringView(text).mid(mark.start, mark.length)));
    });
}

} // namespace spell::ui
