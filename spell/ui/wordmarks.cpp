/*
 * Finds unknown words in text blocks and keeps their places in a WordMarks object attached to each
 * block. checkBlock scans a whole block, recheckEdit scans just the words around an edit and
 * shifts the later marks, and dropKnownMarks removes marks after more words have become known. All
 * three ask the UnknownWord callback, which expects words in the OEM character set, and the two
 * scans share findUnknown. The marks stay in ascending order of start, which recheckEdit depends
 * on.
 */
#include "spell/ui/wordmarks.h"

#include "spell/engine/charsets.h"

#include <QString>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

using namespace spell;

namespace {

// The marks of the unknown words wholly inside [from, to) of `text`, which starts at block
// position `offset`; `from` and `to` lie on word boundaries.
void findUnknown(const QString& text, int offset, const UnknownWord& unknown,
                 std::vector<WordMark>& out) {
    // Positions in the converted string are used as positions in `text`, so the marks rely on one
    // byte per character.
    const std::string oem = displayToOemText(text);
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
        // Skips single letters and plain numbers: "a" and "1999" are passed over, "4th" is
        // checked. It also catches the empty run left when the text ends in non-word characters.
        if (i - start < 2 || number)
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

} // namespace

WordMarks* WordMarks::of(const QTextBlock& block) {
    // The cast relies on the blocks' user data being WordMarks and nothing else; a block with no
    // data gives null.
    return static_cast<WordMarks*>(block.userData());
}

bool WordMarks::isCurrent(const QTextBlock& block) const {
    return checkedLength == block.length();
}

bool isSpellWordChar(QChar ch) {
    const char16_t unit = ch.unicode();
    // A document yields the paragraph separator at a block's end and a null character outside its
    // range; neither may join words.
    if (unit == u'\0' || unit == QChar::ParagraphSeparator)
        return false;
    return isWordChar(static_cast<unsigned char>(displayToOemText(QStringView(&unit, 1))[0]));
}

void checkBlock(QTextBlock block, const UnknownWord& unknown) {
    auto* marks = new WordMarks;
    findUnknown(block.text(), 0, unknown, marks->marks);
    marks->checkedLength = block.length();
    // The block takes ownership and deletes the data it held before, so pointers to earlier marks
    // become invalid here.
    block.setUserData(marks);
}

bool recheckEdit(QTextBlock block, int at, int removed, int added, const UnknownWord& unknown) {
    WordMarks* marks = WordMarks::of(block);
    // The old length plus the change must give the present length. Typing one letter into "teh
    // cat" gives 8 + 1 - 0 = 9, counting the block's separator; any other result means the marks
    // describe another text.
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
    // length() counts the separator, so the text itself ends one earlier.
    const int end = block.length() - 1;
    while (to < end && wordCharAt(document, base + to))
        ++to;

    const int shift = added - removed;
    std::vector<WordMark> kept;
    kept.reserve(marks->marks.size() + 1);
    auto next = marks->marks.begin();
    // Marks ending before the rechecked range keep their positions. With "s" typed at 7 after "teh
    // cat", from goes back to 4, the mark on "teh" at 0 stays and just "cats" is looked up.
    for (; next != marks->marks.end() && next->start + next->length <= from; ++next)
        kept.push_back(*next);
    findUnknown(blockText(block, from, to), from, unknown, kept);
    for (; next != marks->marks.end(); ++next) {
        // Marks that do not clear the range are dropped, since the scan above has already found
        // those words afresh. Inserting "a" at 1 in "xx teh" gives a range of 0 to 3; the mark at
        // 3 moves to 4 and is kept.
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
    // Works on existing marks alone: it can remove marks but never finds new ones.
    std::erase_if(marks->marks, [&](const WordMark& mark) {
        return !unknown(displayToOemText(QStringView(text).mid(mark.start, mark.length)));
    });
}
