#pragma once

namespace platform {
class EditControl;
}

namespace spell {

// Where the caret (or the start of the selection) is, both 0-based.
struct CaretPos {
    int column = 0;
    int line = 0;
    bool operator==(const CaretPos&) const = default;
};

CaretPos CaretPosition(const platform::EditControl& control);
// Screen Y of the caret's line, from the first visible line and the control's line height.
int CaretScreenY(const platform::EditControl& control);

} // namespace spell
