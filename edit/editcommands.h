#pragma once

#include <QString>

namespace platform {
class Clipboard;
class EditControl;
class Prompts;
class System;
} // namespace platform

namespace edit {

class CommandState;

inline const QString PasteRefusedMessage = QStringLiteral("Cannot paste while text selected.");

// The clipboard and edit commands on MainMemo, alike from the menu, the popup and the toolbar.
// Each ends with UpdateSpeedButtons; the text control's change event does the rest.
class EditCommands {
public:
    EditCommands(CommandState& state, platform::Clipboard& clipboard, platform::Prompts& prompts,
                 platform::System& system);

    void Cut();
    void Copy();
    // Refused with an information box while text is selected: a paste never replaces a selection.
    void Paste();
    void Delete();
    void Undo();
    // Empties every format, pictures included.
    void ClearClipboard();
    void SelectAll();
    // "M/DD/YY " and "H:MM AM/PM " in place of the selection, with the user's separators, each
    // one step for Undo.
    void InsertDate();
    void InsertTime();

private:
    void insert(const QString& text);

    CommandState& state_;
    platform::EditControl& memo_;
    platform::Clipboard& clipboard_;
    platform::Prompts& prompts_;
    platform::System& system_;
};

} // namespace edit
