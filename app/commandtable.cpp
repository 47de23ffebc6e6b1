/*
 * Holds the menus, popup and toolbar as constexpr arrays, with submenus nested through spans.
 * Three accessors hand the arrays out as spans over static storage, so the spans and the literals
 * in them stay valid for the life of the program. Rows point at members of TMainQuelm95, so the
 * window's full definition has to be included here. At compile time the static_asserts walk the
 * arrays and stop the build when a row and its handler disagree. splitHint works at run time and
 * cuts a hint text into its two parts.
 */
#include "app/commandtable.h"

#include "app/mainwindow.h"

namespace app {

namespace {

// The null name alone marks a separator. All other fields keep their defaults, so the row has no
// handler, and handledAsItActs accepts it because a row without a name does not act.
constexpr ItemDef Separator{nullptr};

// Rows without field names follow the member order of ItemDef: name, caption, shortcut, hint,
// handler. An item without a shortcut must therefore still write "" before its hint. Rows with
// field names may skip members but must keep the declared order. In a caption "&" marks the access
// key and "&&" shows one ampersand, so "Add &Title && PgNum" reads "Add Title & PgNum" with T as
// its key.
constexpr ItemDef fileItems[] = {
    {"mnuNew", "&New", "Ctrl+N", "Clear screen to start new text", &TMainQuelm95::mnuNewClick},
    {"mnuOpen", "&Open...", "Ctrl+O", "Open existing file", &TMainQuelm95::mnuOpenClick},
    {"OpenQuelmFile", "Open &QuelmFile", "F2", "Load default Quelmfile",
     &TMainQuelm95::OpenQuelmFileClick},
    Separator,
    {"mnuSave", "&Save", "Ctrl+S", "Save text under current filename", &TMainQuelm95::mnuSaveClick},
    {"mnuSaveAs", "Save &As...", "Ctrl+A", "Save text as new filename",
     &TMainQuelm95::mnuSaveAsClick},
    {"mnuRestoreBackup", "Restore from &Backup...", "",
     "Bring back an earlier version of the text from its backup history",
     &TMainQuelm95::mnuRestoreBackupClick},
    Separator,
    {"mnuPrint", "&Print", "Ctrl+P", "Print all text with preset margins",
     &TMainQuelm95::mnuPrintClick},
    {"mnuPrintPreview", "Print Pre&view...", "", "Show the pages as Print will print them",
     &TMainQuelm95::mnuPrintPreviewClick},
    {.name = "mnuHeaderFooter",
     .caption = "Add &Title && PgNum",
     .hint = "Add title and page number when printing text",
     .init = InitState::Checked,
     .checkMark = CheckMark::Setting},
    {"EjectPrinterPage1", "&Eject Page", "Ctrl+E", "Eject one page from printer",
     &TMainQuelm95::EjectPrinterPage1Click},
    Separator,
    {"mnuPrintQuick", "P&rint Quick", "Ctrl+R",
     "Print all text with long lines wrapped and no formatting", &TMainQuelm95::mnuPrintQuickClick},
    {"mnuPrintSelected", "Print Se&lected", "Ctrl+L", "Print highlighted text without formatting",
     &TMainQuelm95::mnuPrintSelectedClick},
    {"mnuPrintSetup", "Print Set&up...", "", "Set up printer for printing",
     &TMainQuelm95::mnuPrintSetupClick},
    Separator,
    {"mnuExitSave", "&Quit && Save", "F12", "Exit and automatically save file",
     &TMainQuelm95::mnuExitSaveClick},
    {"mnuExit", "E&xit", "", "|Exit program with option to save changed file",
     &TMainQuelm95::mnuExitClick},
};

// Select All carries no shortcut because Ctrl+A already belongs to Save As in fileItems. Qt treats
// a key shared by two actions of one window as ambiguous and triggers neither, so check the other
// main menu tables before giving a row a new key.
constexpr ItemDef editItems[] = {
    {"mnuUndo", "&Undo", "Ctrl+Z", "Undo last change to text", &TMainQuelm95::mnuUndoClick},
    Separator,
    {"mnuClearClipboard", "Clear Clip&board", "", "Clear Windows clipboard",
     &TMainQuelm95::mnuClearClipboardClick},
    {"mnuSelectAll", "Select &All", "", "Highlight all text in window",
     &TMainQuelm95::mnuSelectAllClick},
    Separator,
    {"mnuCut", "C&ut", "Ctrl+X", "Delete selected text and copy to clipboard",
     &TMainQuelm95::mnuCutClick},
    {"mnuCopy", "&Copy", "Ctrl+C", "Copy selected text to clipboard", &TMainQuelm95::mnuCopyClick},
    {"mnuPaste", "&Paste", "Ctrl+V", "Paste contents of clipboard to screen",
     &TMainQuelm95::mnuPasteClick},
    {"mnuDelete", "De&lete", "Ctrl+Del", "Delete selected text", &TMainQuelm95::mnuDeleteClick},
    Separator,
    {"mnuInsertDate", "Insert &Date", "F5", "Insert today's date into text",
     &TMainQuelm95::mnuInsertDateClick},
    {"mnuInsertTime", "Insert &Time", "F6", "Insert present time into text",
     &TMainQuelm95::mnuInsertTimeClick},
};

// With F3, F4 and F7 to F9 here, F1 in the help table, F2 and F12 in the file table and F5 and F6
// in the edit table, only F10 and F11 of the first twelve function keys are unused in the main
// menu.
constexpr ItemDef toolsItems[] = {
    {"mnuFind", "&Find...", "F3", "Find text string in window", &TMainQuelm95::mnuFindClick},
    {"mnuReplace", "&Replace...", "F4", "Replace text string with another string",
     &TMainQuelm95::mnuReplaceClick},
    {"mnuSpellCheck", "&Spell Check...", "F7", "Check for spelling errors in text",
     &TMainQuelm95::mnuSpellCheckClick},
    {"mnuWordCount", "Word &Count", "", "Count the words and the different words in text",
     &TMainQuelm95::mnuWordCountClick},
    {"mnuDialer", "&Dialer...", "F8", "Launch Windows 95 Dialer", &TMainQuelm95::mnuDialerClick},
    {"mnuExplorer", "&Explorer...", "F9", "Launch Windows 95 Explorer",
     &TMainQuelm95::mnuExplorerClick},
};

// Defined before spellLanguageItems, whose last row takes a span of this array. The "(None)" row
// starts ticked, so the group has its one tick from the table itself. Being radio items, the rows
// must not name handlers, or the build stops.
constexpr ItemDef secondLanguageItems[] = {
    {.name = "mnuSecondEnglish",
     .caption = "&English",
     .hint = "Also accept words of American English",
     .checkMark = CheckMark::Radio},
    {.name = "mnuSecondBritish",
     .caption = "&British",
     .hint = "Also accept words of British English",
     .checkMark = CheckMark::Radio},
    {.name = "mnuSecondSpanish",
     .caption = "&Spanish",
     .hint = "Also accept words of Spanish",
     .checkMark = CheckMark::Radio},
    {.name = "mnuSecondItalian",
     .caption = "&Italian",
     .hint = "Also accept words of Italian",
     .checkMark = CheckMark::Radio},
    {.name = "mnuSecondDutch",
     .caption = "&Dutch",
     .hint = "Also accept words of Dutch",
     .checkMark = CheckMark::Radio},
    {.name = "mnuSecondNone",
     .caption = "(&None)",
     .hint = "Check with the spelling language alone",
     .init = InitState::Checked,
     .checkMark = CheckMark::Radio},
};

// Unlike the second language list, no row here starts ticked, so the first tick has to come from
// code outside the table. The captions repeat those of secondLanguageItems, and the names differ
// by prefix (mnuSpell against mnuSecond) because items are looked up by name. The last row is no
// radio item: it opens a submenu, and its check mark stays None.
constexpr ItemDef spellLanguageItems[] = {
    {.name = "mnuSpellEnglish",
     .caption = "&English",
     .hint = "Check spelling in American English",
     .checkMark = CheckMark::Radio},
    {.name = "mnuSpellBritish",
     .caption = "&British",
     .hint = "Check spelling in British English",
     .checkMark = CheckMark::Radio},
    {.name = "mnuSpellSpanish",
     .caption = "&Spanish",
     .hint = "Check spelling in Spanish, with buttons for the accented letters",
     .checkMark = CheckMark::Radio},
    {.name = "mnuSpellItalian",
     .caption = "&Italian",
     .hint = "Check spelling in Italian",
     .checkMark = CheckMark::Radio},
    {.name = "mnuSpellDutch",
     .caption = "&Dutch",
     .hint = "Check spelling in Dutch",
     .checkMark = CheckMark::Radio},
    Separator,
    {.name = "mnuSpellSecond",
     .caption = "Also &Accept",
     .hint = "Choose a second language whose words the spell check knows too",
     .submenu = secondLanguageItems},
};

// No row starts ticked here either; the table only offers the choices. settingsItems opens this
// list as a submenu, so it must be defined before that table.
constexpr ItemDef spellDialogItems[] = {
    {.name = "mnuDialogWordPerfect",
     .caption = "&WordPerfect",
     .hint = "Spell checker with a column of buttons beside the suggestions",
     .checkMark = CheckMark::Radio},
    {.name = "mnuDialogMSWord",
     .caption = "&MS Word",
     .hint = "Spell checker showing the word in question above two columns of buttons",
     .checkMark = CheckMark::Radio},
    {.name = "mnuDialogWordPro96",
     .caption = "Word&Pro 96",
     .hint = "Spell checker as a slim bar without a title, moved by dragging",
     .checkMark = CheckMark::Radio},
};

// Mixes rows of different kinds. Setting rows, such as mnuLaunchMinimized, carry a mark and no
// handler. Switch rows, such as mnuWordWrap, need both. Because checkMark comes after init in
// ItemDef, a switch row written without field names must spell out its InitState even when it is
// Normal. The last two rows only open submenus.
constexpr ItemDef settingsItems[] = {
    {"mnuFont", "&Font && Forecolor...", "", "Select screen font and color",
     &TMainQuelm95::mnuFontClick},
    Separator,
    {"mnuBackcolor", "&Backcolor...", "", "Set background color for text area",
     &TMainQuelm95::mnuBackcolorClick},
    {"mnuColorHints", "Back&color Tips", "", "Tips on selecting a good backcolor",
     &TMainQuelm95::mnuColorHintsClick},
    Separator,
    {.name = "mnuAutoloadNotes",
     .caption = "Autoload &QuelmFile",
     .hint = "Load default Quelmfile automatically when program launched",
     .init = InitState::Checked,
     .checkMark = CheckMark::Setting},
    {.name = "mnuLaunchMinimized",
     .caption = "Start &Minimized",
     .hint = "Launch program in minimized state",
     .checkMark = CheckMark::Setting},
    {"mnuRecoverUnsaved", "&Recover Unsaved Text", "",
     "Keep unsaved text safe to restore after a crash", &TMainQuelm95::mnuRecoverUnsavedClick,
     InitState::Checked, CheckMark::Switch},
    {"mnuOpenAllFiles", "Open &Any File", "", "Set open dialog to display all file extensions",
     &TMainQuelm95::mnuOpenAllFilesClick, InitState::Normal, CheckMark::Switch},
    {"mnuWordWrap", "&Word Wrap", "Ctrl+W", "Activate word wrap for all screen text",
     &TMainQuelm95::mnuWordWrapClick, InitState::Normal, CheckMark::Switch},
    {"mnuSpellAsYouType", "Check Spelling As &You Type", "",
     "Underline words the dictionary does not know while you type",
     &TMainQuelm95::mnuSpellAsYouTypeClick, InitState::Normal, CheckMark::Switch},
    {.name = "mnuSkipAddresses",
     .caption = "Skip Web and &E-mail Addresses",
     .hint = "Leave web and e-mail addresses, file paths and words with digits unchecked",
     .init = InitState::Checked,
     .checkMark = CheckMark::Setting},
    Separator,
    {"mnuToolbar", "&Toolbar", "", "Add or remove toolbar at top of screen",
     &TMainQuelm95::mnuToolbarClick, InitState::Checked, CheckMark::Switch},
    {"mnuStatusbar", "&Statusbar", "", "Add or remove status bar at bottom of screen",
     &TMainQuelm95::mnuStatusbarClick, InitState::Checked, CheckMark::Switch},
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

// The Contents row shares its handler with Help1 in the popup and SpeedButtonHelp on the toolbar,
// so a change to mnuContentsClick affects all three.
constexpr ItemDef helpItems[] = {
    {"mnuContents", "&Contents", "F1", "Table of contents for program help",
     &TMainQuelm95::mnuContentsClick},
    {"SearchforHelpOn1", "&Search for Help On...", "", "Search help index by topic",
     &TMainQuelm95::SearchforHelpOn1Click},
    {"HowtouseHelp1", "&How to Use Help...", "", "Tips on using help files",
     &TMainQuelm95::HowtouseHelp1Click},
    Separator,
    {"mnuAbout", "&About...", "", "Information about program's developer",
     &TMainQuelm95::mnuAboutClick},
};

// Each span takes its length from the array it is made from, so a row added to a table needs no
// count changed here. A new menu's array must be defined above this one, and it is checked only
// once it is listed here.
constexpr MenuDef mainMenus[] = {
    {"mnuFile", "&File ", fileItems},   {"mnuEdit", "&Edit ", editItems},
    {"mnuTools", "&Tools", toolsItems}, {"mnuSettings", "&Settings ", settingsItems},
    {"mnuHelp", "&Help ", helpItems},
};

// The editing rows name pop... handlers of their own, not the mnu... handlers of the Edit menu, so
// changing a command may mean looking at both. Help1 is the exception and runs the main menu's
// mnuContentsClick. No row has a check mark or a submenu, so each one except the separators must
// name a handler.
constexpr ItemDef popupItems[] = {
    {.name = "popUndo", .caption = "Undo", .handler = &TMainQuelm95::popUndoClick},
    Separator,
    {.name = "ClearClipboard1",
     .caption = "ClearClipboard",
     .handler = &TMainQuelm95::ClearClipboard1Click},
    Separator,
    {.name = "popCut", .caption = "Cut", .handler = &TMainQuelm95::popCutClick},
    {.name = "popCopy", .caption = "Copy", .handler = &TMainQuelm95::popCopyClick},
    {.name = "popPaste", .caption = "Paste", .handler = &TMainQuelm95::popPasteClick},
    {.name = "popDelete", .caption = "Delete", .handler = &TMainQuelm95::popDeleteClick},
    Separator,
    {.name = "Help1",
     .caption = "Help",
     .shortcut = "F1",
     .handler = &TMainQuelm95::mnuContentsClick},
};

// The hints end in "|", so splitHint gives "New File" as the tip and an empty status part for the
// first button. Undo, Cut and Copy start disabled, while Paste does not. SpeedButtonPrint has a
// handler of its own; the other buttons share the one of their menu item.
constexpr ButtonDef toolbarButtons[] = {
    {"SpeedButtonNew", "New File|", "document-new", "new", &TMainQuelm95::mnuNewClick},
    {"SpeedButtonOpen", "Open File|", "document-open", "open", &TMainQuelm95::mnuOpenClick},
    {"SpeedButtonSave", "Save File|", "document-save", "save", &TMainQuelm95::mnuSaveClick},
    {"SpeedButtonFind", "Find Text|", "edit-find", "find", &TMainQuelm95::mnuFindClick},
    {"SpeedButtonUndo", "Undo|", "edit-undo", "undo", &TMainQuelm95::mnuUndoClick,
     InitState::Disabled},
    {"SpeedButtonCut", "Cut|", "edit-cut", "cut", &TMainQuelm95::mnuCutClick, InitState::Disabled},
    {"SpeedButtonCopy", "Copy|", "edit-copy", "copy", &TMainQuelm95::mnuCopyClick,
     InitState::Disabled},
    {"SpeedButtonPaste", "Paste|", "edit-paste", "paste", &TMainQuelm95::mnuPasteClick},
    {"SpeedButtonDate", "Insert Date|", "x-office-calendar", "date",
     &TMainQuelm95::mnuInsertDateClick},
    {"SpeedButtonTime", "Insert Time|", "appointment-soon", "time",
     &TMainQuelm95::mnuInsertTimeClick},
    {"SpeedButtonFont", "Fonts|", "preferences-desktop-font", "font", &TMainQuelm95::mnuFontClick},
    {"SpeedButtonColor", "Backcolor|", "format-fill-color", "color",
     &TMainQuelm95::mnuBackcolorClick},
    {"SpeedButtonSpell", "Spell Check|", "tools-check-spelling", "spell",
     &TMainQuelm95::mnuSpellCheckClick},
    {"SpeedButtonPrint", "Print|", "document-print", "print", &TMainQuelm95::SpeedButtonPrintClick},
    {"SpeedButtonHelp", "Help|", "help-contents", "help", &TMainQuelm95::mnuContentsClick},
};

// A row acts when chosen unless it is a separator, opens a submenu, or is a setting or a radio
// item, whose marks their owners read; a row that acts names a handler and no other row does.
constexpr bool handledAsItActs(std::span<const ItemDef> items) {
    // An empty span skips the loop and passes, which ends the recursion at rows without a submenu.
    for (const ItemDef& item : items) {
        // For mnuWordWrap, a switch, this is true. It is false for mnuLaunchMinimized because of
        // its Setting mark, for mnuSpellLanguage because of its submenu, and for a separator
        // because of its null name.
        const bool acts =
            item.name && item.submenu.empty() &&
            (item.checkMark == CheckMark::None || item.checkMark == CheckMark::Switch);
        // The inequality catches both mistakes: an acting row without a handler, and a handler on
        // a row that would have no use for it. The recursion then applies the same rule to the
        // submenu's rows.
        if (acts != item.handler.given() || !handledAsItActs(item.submenu))
            return false;
    }
    return true;
}

// Overload for whole menus. The inner call picks the ItemDef version by its argument's type, so
// that version must be declared first.
constexpr bool handledAsItActs(std::span<const MenuDef> menus) {
    for (const MenuDef& menu : menus)
        if (!handledAsItActs(menu.items))
            return false;
    return true;
}

// Buttons have no separators, submenus or check marks, so there is no exemption. Even a button
// that starts disabled, such as SpeedButtonUndo, must name its handler.
constexpr bool everyButtonHandled(std::span<const ButtonDef> buttons) {
    for (const ButtonDef& button : buttons)
        if (!button.handler.given())
            return false;
    return true;
}

// The check goes down through the submenus, from settingsItems to spellLanguageItems to
// secondLanguageItems, so those arrays need no assertion of their own.
static_assert(handledAsItActs(mainMenus), "a main menu row's handler is missing or has no use");
// The popup's rows are not reachable from mainMenus and need their own check.
static_assert(handledAsItActs(popupItems), "a popup row's handler is missing or has no use");
static_assert(everyButtonHandled(toolbarButtons), "a toolbar button names no handler");

} // namespace

// Returns a view, not a copy. The array is initialized at compile time, so the table can be read
// even while other static objects are still being constructed.
std::span<const MenuDef> mainMenuTable() {
    return mainMenus;
}

std::span<const ItemDef> popupMenuTable() {
    return popupItems;
}

std::span<const ButtonDef> toolbarTable() {
    return toolbarButtons;
}

// Only the first bar splits; a later one stays in the status part. An empty hint has no bar and
// gives two empty parts.
HintParts splitHint(const QString& hint) {
    const qsizetype bar = hint.indexOf('|');
    // The test is for below zero because a bar at position 0 is valid: mnuExit's hint starts with
    // "|" and gives an empty tip with the whole sentence as status.
    if (bar < 0)
        return {hint, hint};
    // For "Cut|" the bar is at 3, so left(3) is "Cut" and mid(4) is empty.
    return {hint.left(bar), hint.mid(bar + 1)};
}

} // namespace app
