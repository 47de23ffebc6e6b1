#pragma once

#include <QString>

namespace platform {
class EditControl;
}

namespace app {

// Puts `text` (CR LF line breaks) into `memo` as one undoable edit of only the part that differs,
// so the caret, the selection and the lines in view stay where they were as far as the new text
// allows. The Modified flag is left to the caller. False, and nothing changed, when the control
// refuses the edit for its length.
bool replaceTextInPlace(platform::EditControl& memo, const QString& text);

} // namespace app
