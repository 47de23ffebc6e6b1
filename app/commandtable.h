#pragma once

#include <QString>
#include <cstddef>
#include <span>

namespace app {

class TMainQuelm95;

// The window's commands as data: every menu, menu item, separator, popup item and toolbar button
// with its caption, shortcut, hint, design-time state and the window's handler it runs. Building
// widgets from it is Commands' job; this file is the one place where a caption, a shortcut or the
// handler of a command is written. The table checks at compile time that every row that acts
// names a handler, and a misspelt handler is no member of the window.

// A command's handler: a member of the window that hands the work to the collaborator owning it.
// A menu item and its toolbar button name the same handler.
class Handler {
public:
    using Member = void (TMainQuelm95::*)();

    constexpr Handler() = default;
    // Implicit, so that a row names its handler as `&TMainQuelm95::mnuSaveClick`.
    constexpr Handler(Member member) : member_(member), given_(true) {}
    Handler(std::nullptr_t) = delete;

    constexpr bool given() const { return given_; }
    constexpr Member member() const { return member_; }

private:
    Member member_ = nullptr;
    // Apart from member_: under UBSan, GCC cannot compare a member pointer with null at compile
    // time, where the table's check runs.
    bool given_ = false;
};

enum class InitState { Normal, Checked, Disabled };

// What an item's check mark is. A setting's mark is read or watched where the setting is used, so
// the item names no handler; a switch's handler acts on the flipped mark at once; the radio items
// of one submenu form a group with one item ticked, which the group's owner answers.
enum class CheckMark { None, Setting, Switch, Radio };

struct ItemDef {
    // Object name of the item; nullptr for a separator.
    const char* name;
    const char* caption = "";
    // Portable key sequence text ("Ctrl+N", "F2"); empty for none.
    const char* shortcut = "";
    // Short part, "|", long part; a hint without "|" is both.
    const char* hint = "";
    // None exactly for a separator, a submenu, a setting and a radio item.
    Handler handler = {};
    InitState init = InitState::Normal;
    CheckMark checkMark = CheckMark::None;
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
    Handler handler = {};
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
