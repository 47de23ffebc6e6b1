#pragma once

#include "edit/searchstate.h"
#include "platform/core/editcontrol.h"
#include "platform/core/eventpump.h"
#include "platform/core/prompts.h"
#include "platform/core/system.h"

#include <QString>
#include <functional>

namespace edit {

inline const QString EndOfTextMessage = QStringLiteral("End of text search, resetting at top.");

// The text searched and the services a search talks to.
struct SearchHost {
    platform::EditControl& memo;
    platform::System& system;
    platform::Prompts& prompts;
    // Lets the screen catch up during a search.
    platform::EventPump& events;
    // Runs after every replacement: the host's MemoChange. May be empty when the control's own
    // change notification already runs it.
    std::function<void()> memoChange;
};

// Selects the next occurrence of `text` at or after state.Start; a text other than the last one
// found starts at the top. At the end of the text: beep, collapse the selection, the end box, and
// back to a fresh state.
void FindNextMatch(const QString& text, platform::FindOptions options, SearchState& state,
                   const SearchHost& host);

struct ReplaceRequest {
    QString findWhat;
    QString replaceWith;
    platform::FindOptions options;
    bool replaceAll = false;
};

// Replace and Replace All: replaces the selection when it is exactly findWhat (letter case
// included), otherwise the next occurrence; Replace All repeats that to the end of the text.
// Replace All is one step for Undo, as is each Replace.
void replaceMatches(const ReplaceRequest& request, SearchState& state, const SearchHost& host);

} // namespace edit
