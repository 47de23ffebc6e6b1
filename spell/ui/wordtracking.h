#pragma once

#include <optional>
#include <string_view>

namespace spell {
class TAbsBuffer;
}

namespace spell::ui {

// Finding a place of an old text again in the text an edit made of it. The edit is what lies
// between the two texts' common beginning and common end.
class TextChange {
public:
    TextChange(std::string_view before, std::string_view after);

    // Where the word at [start, end) of the old text starts in the new one: moved with the text
    // when the edit lay wholly before or after it and the new text still holds it as a whole
    // word; nullopt when the edit touched it.
    std::optional<int> wordMovedTo(int start, int end) const;
    // A position of the old text in the new one; a position inside the edit goes to its start.
    int positionMovedTo(int position) const;

private:
    std::string_view before_;
    std::string_view after_;
    int prefix_ = 0;
    int suffix_ = 0;
};

// Sets the buffer (already holding `text`) so that its next word is the first one of `text`
// ending after `position`.
void seekWordEndingAfter(spell::TAbsBuffer& buffer, std::string_view text, int position);

} // namespace spell::ui
