#pragma once

#include <QObject>
#include <functional>

class QAction;
class QKeyEvent;
class QLabel;
class QWidget;

namespace platform {
class Clipboard;
class MemoEdit;
class System;
} // namespace platform

namespace edit {

// The enabled state of the toolbar's and menus' text commands, the character count and the
// text control's key rules. Every rule reads the live state of MainMemo and the clipboard; the
// controls it sets are looked up by object name once, when it is made.
class CommandState : public QObject {
    Q_OBJECT
public:
    // `window` holds MainMemo, pnlChars, pnlSpeedBar, pnlStatusBar, the seven speed buttons and
    // the menu items by their object names; a name it lacks is a programming error and aborts.
    // Mouse moves over the bare toolbar and the status bar refresh the toolbar by themselves.
    CommandState(QWidget& window, const platform::Clipboard& clipboard, platform::System& system);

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
    // pnlSpeedBarMouseMove, for the toolbar and the status bar panels alike.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool hasText() const;
    bool hasSelection() const;

    const platform::Clipboard& clipboard_;
    platform::System& system_;
    std::function<bool()> keyboardKeeper_;
    bool activationRequested_ = false;

    platform::MemoEdit* MainMemo;
    QLabel* pnlChars;
    QWidget* SpeedButtonFind;
    QWidget* SpeedButtonCut;
    QWidget* SpeedButtonUndo;
    QWidget* SpeedButtonCopy;
    QWidget* SpeedButtonPaste;
    QWidget* SpeedButtonPrint;
    QWidget* SpeedButtonSpell;
    QAction* mnuPrint;
    QAction* mnuPrintQuick;
    QAction* mnuPrintSelected;
    QAction* mnuUndo;
    QAction* mnuCut;
    QAction* mnuCopy;
    QAction* mnuPaste;
    QAction* mnuDelete;
    QAction* mnuClearClipboard;
    QAction* mnuFind;
    QAction* mnuReplace;
    QAction* mnuSpellCheck;
    QAction* popUndo;
    QAction* popCut;
    QAction* popCopy;
    QAction* popPaste;
    QAction* popDelete;
    QAction* ClearClipboard1;
};

} // namespace edit
