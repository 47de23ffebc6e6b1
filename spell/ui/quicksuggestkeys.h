#pragma once

#include <Qt>

class QKeyEvent;

namespace spell::ui {

// The Windows virtual-key code of a key, so that the keys the suggestion rule was made for
// refresh the list here too: A-Z 65-90, main-keyboard digits 48-57, keypad digits 96-105 and
// operators 106-111, F1-F24 112-135, the arrows 37-40 and the other editing keys; 0 for a key
// without one.
int virtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers);

// Whether releasing the key refreshes the suggestions while typing: no Shift, Ctrl, Alt or mouse
// button held, and the key's code (low 8 bits) is one of the word characters as a character code.
bool refreshesQuickSuggestions(int virtualKey, Qt::KeyboardModifiers modifiers,
                               Qt::MouseButtons buttons);

} // namespace spell::ui
