#include "edit/editcommands.h"

#include "edit/commandstate.h"
#include "edit/datetimetext.h"
#include "platform/core/clipboard.h"
#include "platform/core/prompts.h"
#include "platform/core/system.h"
#include "platform/memoedit.h"

namespace edit {

// Keeps references only, so the state, its text control, the clipboard, the prompts and the system
// must all outlive this object.
EditCommands::EditCommands(CommandState& state, platform::Clipboard& clipboard,
                           platform::Prompts& prompts, platform::System& system)
    : state_(state), memo_(state.memo()), clipboard_(clipboard), prompts_(prompts),
      system_(system) {}

void EditCommands::Cut() {
    memo_.cut();
    state_.UpdateSpeedButtons();
}

void EditCommands::Copy() {
    memo_.copy();
    state_.UpdateSpeedButtons();
}

void EditCommands::Paste() {
    if (memo_.selection().length() > 0) {
        prompts_.message(platform::MessageKind::Information, PasteRefusedMessage,
                         platform::Buttons::Ok);
        // Nothing has changed at this point, so the count and the buttons need no refresh.
        return;
    }
    memo_.paste();
    state_.showCharCount();
    state_.UpdateSpeedButtons();
}

void EditCommands::Delete() {
    memo_.clearSelection();
    state_.UpdateSpeedButtons();
}

void EditCommands::Undo() {
    memo_.undo();
    state_.UpdateSpeedButtons();
}

void EditCommands::ClearClipboard() {
    clipboard_.clear();
    state_.UpdateSpeedButtons();
}

void EditCommands::SelectAll() {
    memo_.setSelection(0, -1);
    state_.UpdateSpeedButtons();
}

void EditCommands::insert(const QString& text) {
    memo_.replaceSelection(text, platform::Undoable::Yes);
    state_.UpdateSpeedButtons();
}

void EditCommands::InsertDate() {
    // With "/" as separator, 5 March 2024 goes in as "3/05/24 ", the closing space included.
    insert(dateText(system_.now().date(), system_.dateSeparator()) + QLatin1Char(' '));
}

void EditCommands::InsertTime() {
    insert(timeText(system_.now().time(), system_.timeSeparator()) + QLatin1Char(' '));
}

} // namespace edit
