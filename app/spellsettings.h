#pragma once

#include <QString>

namespace spell::ui {
class TSpellDlg;
}

namespace app {

// The main window's spell-check settings, applied in their fixed order when it is made.
// `userFolder` is where this platform keeps the user's writable files, USERDCT.TXT among them.
void applySpellDlg1Settings(spell::ui::TSpellDlg& spell, const QString& userFolder);

} // namespace app
