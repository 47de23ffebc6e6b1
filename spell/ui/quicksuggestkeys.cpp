/*
 * Turns Qt key values into Windows virtual-key codes and decides from such a code whether a
 * released key refreshes the suggestions. The first function's result is meant as the second one's
 * input, and both depend only on their arguments.
 */
#include "spell/ui/quicksuggestkeys.h"

#include "spell/engine/charsets.h"

namespace spell::ui {

int virtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers) {
    // Qt gives keypad and main digits the same key value, so only this flag tells them apart:
    // Key_5 becomes 101 with it and 53 without.
    const bool keypad = modifiers & Qt::KeypadModifier;
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return keypad ? 96 + (qtKey - Qt::Key_0) : 48 + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return 65 + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return 112 + (qtKey - Qt::Key_F1);
    // Without the keypad flag these keys fall through to the switch below and end as 0.
    if (keypad) {
        switch (qtKey) {
        case Qt::Key_Asterisk:
            return 106;
        case Qt::Key_Plus:
            return 107;
        case Qt::Key_Minus:
            return 109;
        case Qt::Key_Period:
        case Qt::Key_Comma:
            return 110;
        case Qt::Key_Slash:
            return 111;
        default:
            break;
        }
    }
    // Keypad keys that act as Home or an arrow arrive here too, flag and all, and share the codes
    // of the editing keys.
    switch (qtKey) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    default:
        return 0;
    }
}

bool refreshesQuickSuggestions(int virtualKey, Qt::KeyboardModifiers modifiers,
                               Qt::MouseButtons buttons) {
    if (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return false;
    if (buttons != Qt::NoButton)
        return false;
    // The key code is tested as if it were a character code, so F1, code 112, is judged as the
    // character 112, a lower-case p.
    return isWordChar(static_cast<unsigned char>(virtualKey & 0xFF));
}

} // namespace spell::ui
