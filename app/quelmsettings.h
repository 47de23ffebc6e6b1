#pragma once

#include "document/settingsstore.h"
#include "platform/core/eventpump.h"

#include <QColor>
#include <QFont>
#include <QString>

namespace app {

// Every value the program keeps in its settings section, with the first-run defaults.
struct QuelmSettings {
    int height = 475;
    int width = 675;
    int top = 50;
    int left = 50;
    bool wordWrap = false;
    bool autoload = true;
    bool toolbar = true;
    bool statusbar = true;
    bool headerFooter = true;
    bool launchMinimized = false;
    bool maximizedOnExit = false;
    bool spellAsYouType = false;
    // Filter index of the open dialog: 1 text files, 2 all files, 3 HTML files.
    int openAllFiles = 1;
    // 0 regular, 1 bold, 2 italic, 3 bold and italic; other codes read as bold.
    int fontstyle = 1;
    // Windows RGB values, 0x00BBGGRR.
    int backcolor = 16777215;
    int forecolor = 0;
    int fontsize = 10;
    QString fontname = QStringLiteral("Arial");
    // Unsaved text is kept in a recovery file while the window is open.
    bool recoverUnsaved = true;
    // Read, never written: they take effect only when set by hand.
    bool printButtonSwap = false;
    bool forceMonoColor = false;
    quint8 backupInterval = 10;
    // Copies of each document kept in the backup history; 0 keeps none.
    int backupHistory = 20;
    // The spell check's language (0 English, 1 Spanish, 2 British, 3 Italian, 4 Dutch) and dialog
    // style (0 WordPerfect, 1 MS Word, 2 WordPro 96); any other value reads as 0.
    int spellLanguage = 0;
    int spellDialogStyle = 0;
    // The language whose words are known too, coded as spellLanguage; NoSecondLanguage (any
    // other value reads so) for none.
    int spellLanguage2 = NoSecondLanguage;
    // Web and e-mail addresses, file paths and words with digits are not checked.
    bool spellSkipAddresses = true;

    static constexpr int NoSecondLanguage = -1;

    // The defaults, with the smaller window geometry of a small screen.
    static QuelmSettings defaults(bool smallScreen);
};

// One entry of the section: its name and the value it holds; the value's type is its kind.
template <typename T> struct SettingEntry {
    const char* name = nullptr;
    T QuelmSettings::*field = nullptr;
    // Read only when the section exists; otherwise the window is centred.
    bool positional = false;
};

namespace entries {
inline constexpr SettingEntry<int> Height{"Height", &QuelmSettings::height};
inline constexpr SettingEntry<int> Width{"Width", &QuelmSettings::width};
inline constexpr SettingEntry<int> Top{"Top", &QuelmSettings::top, true};
inline constexpr SettingEntry<int> Left{"Left", &QuelmSettings::left, true};
inline constexpr SettingEntry<bool> WordWrap{"WordWrap", &QuelmSettings::wordWrap};
inline constexpr SettingEntry<bool> Autoload{"Autoload", &QuelmSettings::autoload};
inline constexpr SettingEntry<bool> Toolbar{"Toolbar", &QuelmSettings::toolbar};
inline constexpr SettingEntry<bool> Statusbar{"Statusbar", &QuelmSettings::statusbar};
inline constexpr SettingEntry<bool> HeaderFooter{"HeaderFooter", &QuelmSettings::headerFooter};
inline constexpr SettingEntry<bool> LaunchMinimized{"LaunchMinimized",
                                                    &QuelmSettings::launchMinimized};
inline constexpr SettingEntry<bool> MaximizedOnExit{"MaximizedOnExit",
                                                    &QuelmSettings::maximizedOnExit};
inline constexpr SettingEntry<bool> SpellAsYouType{"SpellAsYouType",
                                                   &QuelmSettings::spellAsYouType};
inline constexpr SettingEntry<int> OpenAllFiles{"OpenAllFiles", &QuelmSettings::openAllFiles};
inline constexpr SettingEntry<int> Fontstyle{"Fontstyle", &QuelmSettings::fontstyle};
inline constexpr SettingEntry<int> Backcolor{"Backcolor", &QuelmSettings::backcolor};
inline constexpr SettingEntry<int> Forecolor{"Forecolor", &QuelmSettings::forecolor};
inline constexpr SettingEntry<int> Fontsize{"Fontsize", &QuelmSettings::fontsize};
inline constexpr SettingEntry<QString> Fontname{"Fontname", &QuelmSettings::fontname};
inline constexpr SettingEntry<bool> RecoverUnsaved{"RecoverUnsaved",
                                                   &QuelmSettings::recoverUnsaved};
inline constexpr SettingEntry<bool> PrintButtonSwap{"PrintButtonSwap",
                                                    &QuelmSettings::printButtonSwap};
inline constexpr SettingEntry<bool> ForceMonoColor{"ForceMonoColor",
                                                   &QuelmSettings::forceMonoColor};
inline constexpr SettingEntry<quint8> BackupInterval{"BackupInterval",
                                                     &QuelmSettings::backupInterval};
inline constexpr SettingEntry<int> BackupHistory{"BackupHistory", &QuelmSettings::backupHistory};
inline constexpr SettingEntry<int> SpellLanguage{"SpellLanguage", &QuelmSettings::spellLanguage};
inline constexpr SettingEntry<int> SpellDialogStyle{"SpellDialogStyle",
                                                    &QuelmSettings::spellDialogStyle};
inline constexpr SettingEntry<int> SpellLanguage2{"SpellLanguage2", &QuelmSettings::spellLanguage2};
inline constexpr SettingEntry<bool> SpellSkipAddresses{"SpellSkipAddresses",
                                                       &QuelmSettings::spellSkipAddresses};
} // namespace entries

// How the window stands when it closes; decides which geometry is written.
struct ClosingWindow {
    bool maximized = false;
    bool minimized = false;
};

// Reads the section (`ProgramTitle`) in start-up order. Without the section, Top and Left keep
// their defaults and `sectionFound` is false: the caller centres the window.
QuelmSettings readQuelmSettings(const document::SettingsStore& store, const QuelmSettings& defaults,
                                bool* sectionFound);
// Writes in the close order and closes the store. `events` dispatches pending window messages
// where the close sequence lets them through. Stops at the first failing write by throwing
// platform::SettingsWriteError; what was written before stays written.
void writeQuelmSettings(document::SettingsStore& store, const QuelmSettings& values,
                        const ClosingWindow& window, platform::EventPump& events);

// The style code of `font`: 0 to 3 for exactly regular, bold, italic or both; 1 for anything else
// (underline, strike-out).
int fontStyleCode(const QFont& font);
// Makes `font` regular, bold, italic or both by `code`; any other code makes it bold.
void applyFontStyleCode(QFont& font, int code);

QColor colorFromWindowsRgb(int rgb);
int windowsRgbFromColor(const QColor& color);

// The top at which a window is parked off-screen for a minimized start; never written.
inline constexpr int OffscreenTop = -2000;

} // namespace app
