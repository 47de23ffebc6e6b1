// The main window's command handlers, which the command table's rows name. Each is one delegation
// to the collaborator that owns the command; until that collaborator is wired a handler does
// nothing. A switch (Open Any File, Word Wrap, Check Spelling As
// You Type, Toolbar, Statusbar, Recover Unsaved Text) is a checkable action: its check mark has
// already flipped when the handler runs.
#include "app/aboutbox.h"
#include "app/appearance.h"
#include "app/commands.h"
#include "app/diskchanges.h"
#include "app/documents.h"
#include "app/mainwindow.h"
#include "app/program.h"
#include "app/quelmfile.h"
#include "app/recovery.h"
#include "app/restorefrombackup.h"
#include "edit/commandstate.h"
#include "edit/editcommands.h"
#include "edit/findreplace.h"
#include "edit/printing.h"
#include "edit/statusline.h"
#include "platform/memoedit.h"
#include "spell/ui/asyoutype.h"
#include "spell/ui/spell32.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace app {

using spell::ui::TSpellDlg;

void TMainQuelm95::connectCommands() {
    for (const auto& [item, handler] : commands_->handledItems())
        connect(item, &QAction::triggered, this, handler);
    for (const auto& [button, handler] : commands_->handledButtons())
        connect(button, &QToolButton::clicked, this, handler);

    edit::CommandState* state = commandState_.get();
    connect(commands_->menu(QStringLiteral("mnuFile")), &QMenu::aboutToShow, state,
            &edit::CommandState::mnuFileClick);
    connect(commands_->menu(QStringLiteral("mnuEdit")), &QMenu::aboutToShow, state,
            &edit::CommandState::mnuEditClick);
    connect(commands_->menu(QStringLiteral("mnuTools")), &QMenu::aboutToShow, state,
            &edit::CommandState::mnuToolsClick);
    connect(commands_->popup(), &QMenu::aboutToShow, state, &edit::CommandState::PopupMenu1Popup);
}

void TMainQuelm95::connectMemo() {
    platform::MemoEdit* memo = MainMemo();
    connect(memo, &platform::MemoEdit::contextMenuRequested, commands_->popup(),
            [this](const QPoint& at) {
                spellAsYouType_->preparePopup(*commands_->popup(), at);
                commands_->popup()->popup(at);
            });
    memo->setWindowShortcuts(Commands::mainMenuShortcuts());
    // Shift+Del, Ctrl+Ins and Shift+Ins are the same commands as the menu's.
    connect(memo, &platform::MemoEdit::cutRequested, this, &TMainQuelm95::mnuCutClick);
    connect(memo, &platform::MemoEdit::copyRequested, this, &TMainQuelm95::mnuCopyClick);
    connect(memo, &platform::MemoEdit::pasteRequested, this, &TMainQuelm95::mnuPasteClick);
    connect(memo, &platform::MemoEdit::inputRefused, this, [this] {
        statusLine_->ShowStatusHint(QStringLiteral(
            "The text is full: it may hold 1000000 characters, a line break counting two."));
    });
    // New, Open, the QuelmFile and drops end a waiting spell check before the text goes.
    connect(memo, &platform::MemoEdit::aboutToReplaceText, SpellDlg1, &TSpellDlg::cancelCheck);
}

// Shut-down: Exit asks the window to close like its close box.
void TMainQuelm95::mnuExitClick() {
    close();
}

// The toolbar's Print runs Print Quick instead when PrintButtonSwap is set by hand.
void TMainQuelm95::SpeedButtonPrintClick() {
    if (settings_.printButtonSwap)
        mnuPrintQuickClick();
    else
        printing_->PrintFormatted(edit::PrintDialog::Skipped);
}

// Documents: New, Open, Save, Save As, Open Any File; the QuelmFile.
void TMainQuelm95::mnuNewClick() {
    documents_->mnuNewClick();
}
void TMainQuelm95::mnuOpenClick() {
    documents_->mnuOpenClick();
}
void TMainQuelm95::OpenQuelmFileClick() {
    // "Already loaded" is said of the file as it is now.
    if (diskChanges_)
        diskChanges_->checkNow();
    quelmFile_->OpenQuelmFileClick();
}
void TMainQuelm95::mnuSaveClick() {
    documents_->mnuSaveClick();
}
void TMainQuelm95::mnuSaveAsClick() {
    documents_->mnuSaveAsClick();
}

void TMainQuelm95::mnuRestoreBackupClick() {
    if (restoreFromBackup_)
        restoreFromBackup_->mnuRestoreBackupClick();
}
void TMainQuelm95::mnuOpenAllFilesClick() {
    documents_->mnuOpenAllFilesClick(checked("mnuOpenAllFiles"));
}

// Automatic backup: Quit & Save.
void TMainQuelm95::mnuExitSaveClick() {
    SpellDlg1->cancelCheck();
    documents_->mnuExitSaveClick();
}

// Printing: formatted, quick, selected; printer commands.
void TMainQuelm95::mnuPrintClick() {
    printing_->PrintFormatted(edit::PrintDialog::Shown);
}
void TMainQuelm95::mnuPrintPreviewClick() {
    printing_->PrintPreview();
}
void TMainQuelm95::mnuPrintQuickClick() {
    printing_->PrintQuick();
}
void TMainQuelm95::mnuPrintSelectedClick() {
    printing_->PrintSelected();
}
void TMainQuelm95::EjectPrinterPage1Click() {
    printing_->EjectPage();
}
void TMainQuelm95::mnuPrintSetupClick() {
    printing_->PrintSetup();
}

// Edit commands, from the menu and the toolbar.
void TMainQuelm95::mnuUndoClick() {
    editCommands_->Undo();
}
void TMainQuelm95::mnuClearClipboardClick() {
    editCommands_->ClearClipboard();
}
void TMainQuelm95::mnuSelectAllClick() {
    editCommands_->SelectAll();
}
void TMainQuelm95::mnuCutClick() {
    editCommands_->Cut();
}
void TMainQuelm95::mnuCopyClick() {
    editCommands_->Copy();
}
void TMainQuelm95::mnuPasteClick() {
    editCommands_->Paste();
}
void TMainQuelm95::mnuDeleteClick() {
    editCommands_->Delete();
}
void TMainQuelm95::mnuInsertDateClick() {
    editCommands_->InsertDate();
}
void TMainQuelm95::mnuInsertTimeClick() {
    editCommands_->InsertTime();
}

// The popup menu's edit items have handlers of their own that do what the menu's do.
void TMainQuelm95::popUndoClick() {
    editCommands_->Undo();
}
void TMainQuelm95::ClearClipboard1Click() {
    editCommands_->ClearClipboard();
}
void TMainQuelm95::popCutClick() {
    editCommands_->Cut();
}
void TMainQuelm95::popCopyClick() {
    editCommands_->Copy();
}
void TMainQuelm95::popPasteClick() {
    editCommands_->Paste();
}
void TMainQuelm95::popDeleteClick() {
    editCommands_->Delete();
}

// Find and replace; spell check and word count.
void TMainQuelm95::mnuFindClick() {
    findReplace_->showFindDialog();
}
void TMainQuelm95::mnuReplaceClick() {
    findReplace_->showReplaceDialog();
}
void TMainQuelm95::mnuSpellCheckClick() {
    SpellDlg1->CheckEdit(MainMemo());
}
void TMainQuelm95::mnuWordCountClick() {
    int words = 0;
    int unique = 0;
    SpellDlg1->CountEditWords(MainMemo(), words, unique);
}

// Appearance: font, colours, word wrap, toolbar and status bar.
void TMainQuelm95::mnuFontClick() {
    appearance_->mnuFontClick();
}
void TMainQuelm95::mnuBackcolorClick() {
    appearance_->mnuBackcolorClick();
}
void TMainQuelm95::mnuColorHintsClick() {
    appearance_->mnuColorHintsClick();
}
void TMainQuelm95::mnuWordWrapClick() {
    appearance_->mnuWordWrapClick();
}
void TMainQuelm95::mnuSpellAsYouTypeClick() {
    if (!spellAsYouType_->setOn(checked("mnuSpellAsYouType")))
        setChecked("mnuSpellAsYouType", false);
}
void TMainQuelm95::mnuToolbarClick() {
    appearance_->mnuToolbarClick();
}
void TMainQuelm95::mnuStatusbarClick() {
    appearance_->mnuStatusbarClick();
}

// Recovery files: off writes nothing more and removes this window's file.
void TMainQuelm95::mnuRecoverUnsavedClick() {
    if (recovery_)
        recovery_->setEnabled(checked("mnuRecoverUnsaved"));
}

// Launchers, help and About. A selected phone number goes to the clipboard for the dialer;
// neither launcher reports a program that fails to start.
void TMainQuelm95::mnuDialerClick() {
    if (MainMemo()->selection().length() > 0)
        MainMemo()->copy();
    services_.shell.launchDialer();
}
void TMainQuelm95::mnuExplorerClick() {
    services_.shell.launchFileManager();
}
void TMainQuelm95::mnuContentsClick() {
    services_.help.showContents(HelpFilePath);
}
void TMainQuelm95::SearchforHelpOn1Click() {
    services_.help.showSearch(HelpFilePath);
}
void TMainQuelm95::HowtouseHelp1Click() {
    services_.help.showHowToUse();
}
void TMainQuelm95::mnuAboutClick() {
    if (!AbtQuelm95)
        AbtQuelm95 = new TAbtQuelm95(IsSmallScreen(services_.system.screenSize()), this);
    AbtQuelm95->setWindowTitle(ProgramTitle);
    AbtQuelm95->exec();
}

// Command state: the text control's change notice, also run by the document commands.
void TMainQuelm95::MemoChange() {
    commandState_->MemoChange();
}

} // namespace app
