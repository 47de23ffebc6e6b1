#pragma once

#include "edit/commandcontrols.h"

#include <QObject>
#include <functional>

class QKeyEvent;

namespace platform {
class Clipboard;
class MemoEdit;
class System;
} // namespace platform

namespace edit {

// The enabled state of the toolbar's and menus' text commands, the character count and the
// text control's key rules. Every rule reads the live state of MainMemo and the clipboard.
// A menu item's state is set when its menu opens; its shortcut key sets it again by the live rule
// at the moment of the key, so a key never follows what an earlier opening left.
class CommandState : public QObject {
    Q_OBJECT
public:
    // Listens to MainMemo's changes, keys and mouse moves, and to mouse moves over the bare
    // toolbar and the status bar.
    CommandState(const CommandControls& controls, const platform::Clipboard& clipboard,
                 platform::System& system);

    // Cheap enough for every mouse move: lengths, the undo flag and the cached clipboard answer.
    void UpdateSpeedButtons();
    void MemoChange();
    void MainMemoKeyDown(const QKeyEvent& event);
    void MainMemoKeyUp(const QKeyEvent& event);

    void mnuFileClick();
    void mnuEditClick();
    void mnuToolsClick();
    void PopupMenu1Popup();

    // pnlChars: the text length and one space.
    void showCharCount();

    // While `keeps` answers true, a text change gives MainMemo the focus only within its own
    // window and leaves whichever dialog is active in control of the keyboard (the spell
    // dialog changes the text while it waits for the user).
    void setKeyboardKeeper(std::function<bool()> keeps) { keyboardKeeper_ = std::move(keeps); }

    platform::MemoEdit& memo() const { return *MainMemo; }

protected:
    // pnlSpeedBarMouseMove, for the toolbar and the status bar panels alike; and MainMemo's
    // shortcut keys, before the window's actions see them.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Rule { Text, Selection, Undo, Clipboard };
    bool holds(Rule rule) const;
    void applyShortcutRule(const QKeyEvent& key) const;

    const platform::Clipboard& clipboard_;
    platform::System& system_;
    std::function<bool()> keyboardKeeper_;
    CommandControls c_;
    bool activationRequested_ = false;
    platform::MemoEdit* MainMemo;
};

} // namespace edit
