#pragma once

class TSpellDlg;

// The main window's spell-check settings, applied in their fixed order when it is made.
void applySpellDlg1Settings(TSpellDlg& spell);
