#pragma once

#include <QString>

namespace edit {

// Where one dialog's next search begins. Fresh (Start 0, LastText empty) at start-up and after
// every failed search; Start is never adjusted for edits made between searches.
struct SearchState {
    // Edit-control position (line breaks count two) at which the next search begins.
    int Start = 0;
    // The text of this dialog's last successful search.
    QString LastText;
};

} // namespace edit
