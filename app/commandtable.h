#pragma once

#include <QString>
#include <span>

namespace app {

// The window's commands as data: every menu, menu item, separator, popup item and toolbar button
// with its caption, shortcut, hint and design-time state. Building widgets from it is
// CommandBar's job; this file is the one place where a caption or a shortcut is written.

enum class InitState { Normal, Checked, Disabled };

struct ItemDef {
    // Object name of the item; nullptr for a separator.
    const char* name;
    const char* caption = "";
    // Portable key sequence text ("Ctrl+N", "F2"); empty for none.
    const char* shortcut = "";
    // Short part, "|", long part; a hint without "|" is both.
    const char* hint = "";
    InitState init = InitState::Normal;
    bool checkable = false;
    // The checkable items of one submenu marked so form a group with one item ticked.
    bool radio = false;
    // The items of the submenu this item opens; empty for a command.
    std::span<const ItemDef> submenu = {};
};

struct MenuDef {
    const char* name;
    const char* caption;
    std::span<const ItemDef> items;
};

struct ButtonDef {
    const char* name = nullptr;
    const char* hint = nullptr;
    // Freedesktop icon name tried first, then our own glyph in the resources.
    const char* themeIcon = nullptr;
    const char* glyph = nullptr;
    InitState init = InitState::Normal;
};

std::span<const MenuDef> mainMenuTable();
std::span<const ItemDef> popupMenuTable();
std::span<const ButtonDef> toolbarTable();

// The two parts of a hint text, split at the first "|".
struct HintParts {
    QString tip;
    QString status;
};
HintParts splitHint(const QString& hint);

} // namespace app
