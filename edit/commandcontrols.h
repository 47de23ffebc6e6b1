#pragma once

class QAction;
class QLabel;
class QToolButton;
class QWidget;

namespace platform {
class MemoEdit;
}

namespace edit {

// The controls whose state CommandState keeps: the text, the count, the two panels whose mouse
// moves refresh the toolbar, seven speed buttons and the menu items the enabling rules set.
struct CommandControls {
    platform::MemoEdit* MainMemo;
    QLabel* pnlChars;
    QWidget* pnlSpeedBar;
    QWidget* pnlStatusBar;

    QToolButton* SpeedButtonFind;
    QToolButton* SpeedButtonCut;
    QToolButton* SpeedButtonUndo;
    QToolButton* SpeedButtonCopy;
    QToolButton* SpeedButtonPaste;
    QToolButton* SpeedButtonPrint;
    QToolButton* SpeedButtonSpell;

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
