/*
 * Compares two versions of a text to find where an old word or position now lies, and steps a
 * buffer to the word ending after a given position.
 */
#include "spell/ui/wordtracking.h"

#include "spell/engine/buffer.h"
#include "spell/engine/charsets.h"

#include <algorithm>

namespace spell::ui {

namespace {

bool wordCharAt(std::string_view text, int i) {
    return i >= 0 && i < int(text.size()) && isWordChar(static_cast<unsigned char>(text[i]));
}

} // namespace

// Keeps views, not copies, so both texts must outlive the object.
TextChange::TextChange(std::string_view before, std::string_view after)
    : before_(before), after_(after) {
    const int shorter = int(std::min(before.size(), after.size()));
    while (prefix_ < shorter && before[prefix_] == after[prefix_])
        ++prefix_;
    // The suffix may not reach into the prefix: from "aa" to "aaa" the prefix is 2 and the suffix
    // 0.
    while (suffix_ < shorter - prefix_ &&
           before[before.size() - 1 - suffix_] == after[after.size() - 1 - suffix_])
        ++suffix_;
}

// From "a cat" to "the cat" the suffix is 4 and oldTail 1, so the word at 2 moves to 2 + 7 - 5 =
// 4.
std::optional<int> TextChange::wordMovedTo(int start, int end) const {
    const int oldTail = int(before_.size()) - suffix_;
    int moved;
    if (end <= prefix_)
        moved = start;
    else if (start >= oldTail)
        moved = start + int(after_.size()) - int(before_.size());
    else
        return std::nullopt;
    const int movedEnd = moved + (end - start);
    // Letters typed against the word make it another word.
    if (wordCharAt(after_, moved - 1) || wordCharAt(after_, movedEnd))
        return std::nullopt;
    return moved;
}

int TextChange::positionMovedTo(int position) const {
    const int oldTail = int(before_.size()) - suffix_;
    if (position <= prefix_)
        return position;
    if (position >= oldTail)
        return position + int(after_.size()) - int(before_.size());
    return prefix_;
}

// In "the cat sat" with position 5 only "the" has ended, so one NextWord call is made and "cat"
// comes next; a word ending exactly at position counts as passed.
void seekWordEndingAfter(TAbsBuffer& buffer, std::string_view text, int position) {
    int wordsBefore = 0;
    for (int end = 1; end <= std::min(position, int(text.size())); ++end) {
        if (wordCharAt(text, end - 1) && !wordCharAt(text, end))
            ++wordsBefore;
    }
    buffer.ResetPosition();
    for (int i = 0; i < wordsBefore; ++i)
        buffer.NextWord();
}

} // namespace spell::ui
