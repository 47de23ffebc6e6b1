#include "app/commandtable.h"

namespace app {

namespace {

constexpr ItemDef Separator{nullptr};

constexpr ItemDef fileItems[] = {
    {"mnuNew", "&New", "Ctrl+N", "Clear screen to start new text"},
    {"mnuOpen", "&Open...", "Ctrl+O", "Open existing file"},
    {"OpenQuelmFile", "Open &QuelmFile", "F2", "Load default Quelmfile"},
    Separator,
    {"mnuSave", "&Save", "Ctrl+S", "Save text under current filename"},
    {"mnuSaveAs", "Save &As...", "Ctrl+A", "Save text as new filename"},
    {"mnuRestoreBackup", "Restore from &Backup...", "",
     "Bring back an earlier version of the text from its backup history"},
    Separator,
    {"mnuPrint", "&Print", "Ctrl+P", "Print all text with preset margins"},
    {"mnuPrintPreview", "Print Pre&view...", "", "Show the pages as Print will print them"},
    {"mnuHeaderFooter", "Add &Title && PgNum", "", "Add title and page number when printing text",
     InitState::Checked, true},
    {"EjectPrinterPage1", "&Eject Page", "Ctrl+E", "Eject one page from printer"},
    Separator,
    {"mnuPrintQuick", "P&rint Quick", "Ctrl+R",
     "Print all text with long lines wrapped and no formatting"},
    {"mnuPrintSelected", "Print Se&lected", "Ctrl+L", "Print highlighted text without formatting"},
    {"mnuPrintSetup", "Print Set&up...", "", "Set up printer for printing"},
    Separator,
    {"mnuExitSave", "&Quit && Save", "F12", "Exit and automatically save file"},
    {"mnuExit", "E&xit", "", "|Exit program with option to save changed file"},
};

constexpr ItemDef editItems[] = {
    {"mnuUndo", "&Undo", "Ctrl+Z", "Undo last change to text"},
    Separator,
    {"mnuClearClipboard", "Clear Clip&board", "", "Clear Windows clipboard"},
    {"mnuSelectAll", "Select &All", "", "Highlight all text in window"},
    Separator,
    {"mnuCut", "C&ut", "Ctrl+X", "Delete selected text and copy to clipboard"},
    {"mnuCopy", "&Copy", "Ctrl+C", "Copy selected text to clipboard"},
    {"mnuPaste", "&Paste", "Ctrl+V", "Paste contents of clipboard to screen"},
    {"mnuDelete", "De&lete", "Ctrl+Del", "Delete selected text"},
    Separator,
    {"mnuInsertDate", "Insert &Date", "F5", "Insert today's date into text"},
    {"mnuInsertTime", "Insert &Time", "F6", "Insert present time into text"},
};

constexpr ItemDef toolsItems[] = {
    {"mnuFind", "&Find...", "F3", "Find text string in window"},
    {"mnuReplace", "&Replace...", "F4", "Replace text string with another string"},
    {"mnuSpellCheck", "&Spell Check...", "F7", "Check for spelling errors in text"},
    {"mnuWordCount", "Word &Count", "", "Count the words and the different words in text"},
    {"mnuDialer", "&Dialer...", "F8", "Launch Windows 95 Dialer"},
    {"mnuExplorer", "&Explorer...", "F9", "Launch Windows 95 Explorer"},
};

constexpr ItemDef secondLanguageItems[] = {
    {.name = "mnuSecondEnglish",
     .caption = "&English",
     .hint = "Also accept words of American English",
     .checkable = true,
     .radio = true},
    {.name = "mnuSecondBritish",
     .caption = "&British",
     .hint = "Also accept words of British English",
     .checkable = true,
     .radio = true},
    {.name = "mnuSecondSpanish",
     .caption = "&Spanish",
     .hint = "Also accept words of Spanish",
     .checkable = true,
     .radio = true},
    {.name = "mnuSecondItalian",
     .caption = "&Italian",
     .hint = "Also accept words of Italian",
     .checkable = true,
     .radio = true},
    {.name = "mnuSecondDutch",
     .caption = "&Dutch",
     .hint = "Also accept words of Dutch",
     .checkable = true,
     .radio = true},
    {.name = "mnuSecondNone",
     .caption = "(&None)",
     .hint = "Check with the spelling language alone",
     .init = InitState::Checked,
     .checkable = true,
     .radio = true},
};

constexpr ItemDef spellLanguageItems[] = {
    {.name = "mnuSpellEnglish",
     .caption = "&English",
     .hint = "Check spelling in American English",
     .checkable = true,
     .radio = true},
    {.name = "mnuSpellBritish",
     .caption = "&British",
     .hint = "Check spelling in British English",
     .checkable = true,
     .radio = true},
    {.name = "mnuSpellSpanish",
     .caption = "&Spanish",
     .hint = "Check spelling in Spanish, with buttons for the accented letters",
     .checkable = true,
     .radio = true},
    {.name = "mnuSpellItalian",
     .caption = "&Italian",
     .hint = "Check spelling in Italian",
     .checkable = true,
     .radio = true},
    {.name = "mnuSpellDutch",
     .caption = "&Dutch",
     .hint = "Check spelling in Dutch",
     .checkable = true,
     .radio = true},
    Separator,
    {.name = "mnuSpellSecond",
     .caption = "Also &Accept",
     .hint = "Choose a second language whose words the spell check knows too",
     .submenu = secondLanguageItems},
};

constexpr ItemDef spellDialogItems[] = {
    {.name = "mnuDialogWordPerfect",
     .caption = "&WordPerfect",
     .hint = "Spell checker with a column of buttons beside the suggestions",
     .checkable = true,
     .radio = true},
    {.name = "mnuDialogMSWord",
     .caption = "&MS Word",
     .hint = "Spell checker showing the word in question above two columns of buttons",
     .checkable = true,
     .radio = true},
    {.name = "mnuDialogWordPro96",
     .caption = "Word&Pro 96",
     .hint = "Spell checker as a slim bar without a title, moved by dragging",
     .checkable = true,
     .radio = true},
};

constexpr ItemDef settingsItems[] = {
    {"mnuFont", "&Font && Forecolor...", "", "Select screen font and color"},
    Separator,
    {"mnuBackcolor", "&Backcolor...", "", "Set background color for text area"},
    {"mnuColorHints", "Back&color Tips", "", "Tips on selecting a good backcolor"},
    Separator,
    {"mnuAutoloadNotes", "Autoload &QuelmFile", "",
     "Load default Quelmfile automatically when program launched", InitState::Checked, true},
    {"mnuLaunchMinimized", "Start &Minimized", "", "Launch program in minimized state",
     InitState::Normal, true},
    {"mnuRecoverUnsaved", "&Recover Unsaved Text", "",
     "Keep unsaved text safe to restore after a crash", InitState::Checked, true},
    {"mnuOpenAllFiles", "Open &Any File", "", "Set open dialog to display all file extensions",
     InitState::Normal, true},
    {"mnuWordWrap", "&Word Wrap", "Ctrl+W", "Activate word wrap for all screen text",
     InitState::Normal, true},
    {"mnuSpellAsYouType", "Check Spelling As &You Type", "",
     "Underline words the dictionary does not know while you type", InitState::Normal, true},
    {"mnuSkipAddresses", "Skip Web and &E-mail Addresses", "",
     "Leave web and e-mail addresses, file paths and words with digits unchecked",
     InitState::Checked, true},
    Separator,
    {"mnuToolbar", "&Toolbar", "", "Add or remove toolbar at top of screen", InitState::Checked,
     true},
    {"mnuStatusbar", "&Statusbar", "", "Add or remove status bar at bottom of screen",
     InitState::Checked, true},
    Separator,
    {.name = "mnuSpellLanguage",
     .caption = "Spelling &Language",
     .hint = "Choose the language the spell check uses",
     .submenu = spellLanguageItems},
    {.name = "mnuSpellDialog",
     .caption = "Spell &Dialog",
     .hint = "Choose the look of the spell check window",
     .submenu = spellDialogItems},
};

constexpr ItemDef helpItems[] = {
    {"mnuContents", "&Contents", "F1", "Table of contents for program help"},
    {"SearchforHelpOn1", "&Search for Help On...", "", "Search help index by topic"},
    {"HowtouseHelp1", "&How to Use Help...", "", "Tips on using help files"},
    Separator,
    {"mnuAbout", "&About...", "", "Information about program's developer"},
};

constexpr MenuDef mainMenus[] = {
    {"mnuFile", "&File ", fileItems},   {"mnuEdit", "&Edit ", editItems},
    {"mnuTools", "&Tools", toolsItems}, {"mnuSettings", "&Settings ", settingsItems},
    {"mnuHelp", "&Help ", helpItems},
};

constexpr ItemDef popupItems[] = {
    {"popUndo", "Undo"},
    Separator,
    {"ClearClipboard1", "ClearClipboard"},
    Separator,
    {"popCut", "Cut"},
    {"popCopy", "Copy"},
    {"popPaste", "Paste"},
    {"popDelete", "Delete"},
    Separator,
    {"Help1", "Help", "F1"},
};

constexpr ButtonDef toolbarButtons[] = {
    {"SpeedButtonNew", "New File|", "document-new", "new"},
    {"SpeedButtonOpen", "Open File|", "document-open", "open"},
    {"SpeedButtonSave", "Save File|", "document-save", "save"},
    {"SpeedButtonFind", "Find Text|", "edit-find", "find"},
    {"SpeedButtonUndo", "Undo|", "edit-undo", "undo", InitState::Disabled},
    {"SpeedButtonCut", "Cut|", "edit-cut", "cut", InitState::Disabled},
    {"SpeedButtonCopy", "Copy|", "edit-copy", "copy", InitState::Disabled},
    {"SpeedButtonPaste", "Paste|", "edit-paste", "paste"},
    {"SpeedButtonDate", "Insert Date|", "x-office-calendar", "date"},
    {"SpeedButtonTime", "Insert Time|", "appointment-soon", "time"},
    {"SpeedButtonFont", "Fonts|", "preferences-desktop-font", "font"},
    {"SpeedButtonColor", "Backcolor|", "format-fill-color", "color"},
    {"SpeedButtonSpell", "Spell Check|", "tools-check-spelling", "spell"},
    {"SpeedButtonPrint", "Print|", "document-print", "print"},
    {"SpeedButtonHelp", "Help|", "help-contents", "help"},
};

} // namespace

std::span<const MenuDef> mainMenuTable() {
    return mainMenus;
}

std::span<const ItemDef> popupMenuTable() {
    return popupItems;
}

std::span<const ButtonDef> toolbarTable() {
    return toolbarButtons;
}

HintParts splitHint(const QString& hint) {
    const qsizetype bar = hint.indexOf('|');
    if (bar < 0)
        return {hint, hint};
    return {hint.left(bar), hint.mid(bar + 1)};
}

} // namespace app
