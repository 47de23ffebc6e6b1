/*
 * Moves the program's settings between a QuelmSettings value and its section in the settings
 * store, and converts font styles and colours to and from the integers kept there. Each entry
 * couples a name with a member pointer, and the member's type picks the overload of read or write
 * that reaches the store. Reading starts from the given defaults; writing follows a fixed order
 * that lets pending events run in the middle.
 */
#include "app/quelmsettings.h"

#include "app/program.h"

namespace app {

using document::SettingsStore;

namespace {

constexpr int MaxFontNameLength = 255;
constexpr int SpellLanguageCount = 5;
constexpr int SpellDialogStyleCount = 3;

// The field's present value goes in as the fallback, so a missing entry keeps the default.
void read(const SettingsStore& store, QuelmSettings& s, const SettingEntry<int>& e) {
    s.*e.field = store.readInteger(ProgramTitle, e.name, s.*e.field);
}

void read(const SettingsStore& store, QuelmSettings& s, const SettingEntry<bool>& e) {
    s.*e.field = store.readBoolean(ProgramTitle, e.name, s.*e.field);
}

// A code out of 0 to count - 1 reads as 0.
void readCode(const SettingsStore& store, QuelmSettings& s, const SettingEntry<int>& e, int count) {
    read(store, s, e);
    if (s.*e.field < 0 || s.*e.field >= count)
        s.*e.field = 0;
}

// An 8-bit number: only the value modulo 256 counts.
void read(const SettingsStore& store, QuelmSettings& s, const SettingEntry<quint8>& e) {
    // For example, 266 becomes 10 and -1 becomes 255.
    s.*e.field = quint8(store.readInteger(ProgramTitle, e.name, s.*e.field));
}

void read(const SettingsStore& store, QuelmSettings& s, const SettingEntry<QString>& e) {
    s.*e.field = store.readText(ProgramTitle, e.name, s.*e.field).left(MaxFontNameLength);
}

void write(SettingsStore& store, const QuelmSettings& s, const SettingEntry<int>& e) {
    store.writeInteger(ProgramTitle, e.name, s.*e.field);
}

void write(SettingsStore& store, const QuelmSettings& s, const SettingEntry<bool>& e) {
    store.writeBoolean(ProgramTitle, e.name, s.*e.field);
}

void write(SettingsStore& store, const QuelmSettings& s, const SettingEntry<QString>& e) {
    store.writeText(ProgramTitle, e.name, s.*e.field);
}

template <typename... Entries>
void writeAll(SettingsStore& store, const QuelmSettings& s, const Entries&... e) {
    (write(store, s, e), ...);
}

} // namespace

QuelmSettings QuelmSettings::defaults(bool smallScreen) {
    QuelmSettings s;
    if (smallScreen) {
        s.height = 375;
        s.width = 575;
        s.top = 25;
        s.left = 25;
    }
    return s;
}

QuelmSettings readQuelmSettings(const SettingsStore& store, const QuelmSettings& defaults,
                                bool* sectionFound) {
    using namespace entries;
    QuelmSettings s = defaults;
    const bool found = store.sectionExists(ProgramTitle);
    read(store, s, Height);
    read(store, s, Width);
    if (found) {
        read(store, s, Top);
        read(store, s, Left);
    }
    for (const auto& e :
         {WordWrap, Autoload, Toolbar, Statusbar, HeaderFooter, LaunchMinimized, MaximizedOnExit})
        read(store, s, e);
    for (const auto& e : {OpenAllFiles, Fontstyle, Backcolor, Forecolor, Fontsize})
        read(store, s, e);
    read(store, s, Fontname);
    read(store, s, RecoverUnsaved);
    read(store, s, PrintButtonSwap);
    read(store, s, ForceMonoColor);
    read(store, s, BackupInterval);
    read(store, s, BackupHistory);
    readCode(store, s, SpellLanguage, SpellLanguageCount);
    readCode(store, s, SpellDialogStyle, SpellDialogStyleCount);
    read(store, s, SpellAsYouType);
    read(store, s, SpellLanguage2);
    // Unlike SpellLanguage, a code out of range does not fall back to 0, which is a language of
    // its own: 5 becomes -1, no second language.
    if (s.spellLanguage2 < 0 || s.spellLanguage2 >= SpellLanguageCount)
        s.spellLanguage2 = QuelmSettings::NoSecondLanguage;
    read(store, s, SpellSkipAddresses);
    if (sectionFound)
        *sectionFound = found;
    return s;
}

void writeQuelmSettings(SettingsStore& store, const QuelmSettings& values,
                        const ClosingWindow& window, platform::EventPump& events) {
    using namespace entries;
    // A copy taken before processPending(), so a handler that runs there and changes the caller's
    // values cannot alter what is still to be written.
    QuelmSettings s = values;
    // A maximized or minimized window writes no geometry, so the normal size and place stored
    // earlier survive. A top of -2000 is left out alone; height, width and left are still written.
    if (!window.maximized && !window.minimized) {
        writeAll(store, s, Height, Width);
        if (s.top != OffscreenTop)
            write(store, s, Top);
        write(store, s, Left);
    }
    s.maximizedOnExit = window.maximized;
    writeAll(store, s, WordWrap, Autoload, Toolbar, Statusbar, HeaderFooter);
    events.processPending();
    writeAll(store, s, LaunchMinimized, MaximizedOnExit, Backcolor, Forecolor, Fontsize, Fontname,
             OpenAllFiles, Fontstyle, RecoverUnsaved);
    writeAll(store, s, SpellLanguage, SpellDialogStyle);
    write(store, s, SpellAsYouType);
    writeAll(store, s, SpellLanguage2, SpellSkipAddresses);
    store.close();
}

int fontStyleCode(const QFont& font) {
    // Underline and strike-out win over the rest: an underlined italic font gives 1, not 2.
    // Otherwise bold and italic add up, 1 + 2 = 3 for both.
    if (font.underline() || font.strikeOut())
        return 1;
    return (font.bold() ? 1 : 0) + (font.italic() ? 2 : 0);
}

void applyFontStyleCode(QFont& font, int code) {
    // Code 2 gives italic without bold; code 7 is unknown and gives bold without italic.
    const bool known = code >= 0 && code <= 3;
    font.setBold(known ? (code & 1) != 0 : true);
    font.setItalic(known && (code & 2) != 0);
    font.setUnderline(false);
    font.setStrikeOut(false);
}

QColor colorFromWindowsRgb(int rgb) {
    // Red is the lowest byte: 0x00030201 gives red 1, green 2, blue 3. The top byte is ignored.
    const uint v = uint(rgb);
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

int windowsRgbFromColor(const QColor& color) {
    const QColor c = color.toRgb();
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

} // namespace app
