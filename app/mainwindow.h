#pragma once

#include "app/documentwindow.h"
#include "app/quelmsettings.h"
#include "app/services.h"
#include "app/windowlayout.h"

#include <QMainWindow>
#include <QPointer>
#include <memory>

class QAction;
class QTimer;
namespace edit {
class CommandState;
class Printing;
class TAbortPrint;
class EditCommands;
class FindReplace;
class StatusLine;
} // namespace edit
namespace spell::ui {
class SpellAsYouType;
class TSpellDlg;
} // namespace spell::ui

namespace app {

class Commands;
class TAbtQuelm95;
class TSplash;
class Appearance;
class Documents;
class QuelmFile;
class AutoBackup;
class ChangeNotice;
class DiskChanges;
class Recovery;
class BackupHistory;
class RestoreFromBackup;
class FileDrop;
class SpellChoice;

// The main window. Construction runs the start-up core; closing writes the settings. Command
// handlers are thin: each hands its work to the collaborator that owns it.
class TMainQuelm95 : public QMainWindow, public DocumentWindow {
    Q_OBJECT
public:
    // `splash` (not owned) is the start-up splash window, or null.
    TMainQuelm95(Services& services, TSplash* splash, QWidget* parent = nullptr);
    ~TMainQuelm95() override;

    // The print progress box the program creates hidden after the main window (not owned).
    void setAbortPrint(edit::TAbortPrint* abortPrint);
    // False when start-up handed the document elsewhere and the program is to end unseen.
    bool startupCompleted() const { return startupCompleted_; }

    platform::MemoEdit* MainMemo() const { return layout_->MainMemo; }
    const WindowLayout& layout() const { return *layout_; }
    const Commands& commands() const { return *commands_; }
    edit::Printing& printing() const { return *printing_; }
    const QuelmSettings& settings() const { return settings_; }
    QString programDir() const { return ProgramDir; }
    QString helpFilePath() const { return HelpFilePath; }
    bool isParked() const { return parked_; }
    spell::ui::TSpellDlg* spellDlg1() const { return SpellDlg1; }
    // Null until the start-up document is loaded.
    Recovery* recovery() const { return recovery_.get(); }
    spell::ui::SpellAsYouType& spellAsYouType() const { return *spellAsYouType_; }
    BackupHistory* backupHistory() const { return history_.get(); }
    RestoreFromBackup* restoreFromBackup() const { return restoreFromBackup_.get(); }

    QTimer* ClockTimer;
    QTimer* BackupTimer;
    QTimer* MinimizeTimer;

    DiskChanges& diskChanges() const { return *diskChanges_; }
    ChangeNotice& changeNotice() const { return *changeNotice_; }

    // The commands: the command table names each as the handler of its rows (menu item, popup
    // item, toolbar button). Each hands its work to the collaborator that owns it.
    void mnuNewClick();
    void mnuOpenClick();
    void OpenQuelmFileClick();
    void mnuSaveClick();
    void mnuSaveAsClick();
    void mnuRestoreBackupClick();
    void mnuPrintClick();
    void mnuPrintPreviewClick();
    void EjectPrinterPage1Click();
    void mnuPrintQuickClick();
    void mnuPrintSelectedClick();
    void mnuPrintSetupClick();
    void mnuExitSaveClick();
    void mnuExitClick();
    void mnuUndoClick();
    void mnuClearClipboardClick();
    void mnuSelectAllClick();
    void mnuCutClick();
    void mnuCopyClick();
    void mnuPasteClick();
    void mnuDeleteClick();
    void mnuInsertDateClick();
    void mnuInsertTimeClick();
    void popUndoClick();
    void ClearClipboard1Click();
    void popCutClick();
    void popCopyClick();
    void popPasteClick();
    void popDeleteClick();
    void mnuFindClick();
    void mnuReplaceClick();
    void mnuSpellCheckClick();
    void mnuWordCountClick();
    void mnuDialerClick();
    void mnuExplorerClick();
    void mnuFontClick();
    void mnuBackcolorClick();
    void mnuColorHintsClick();
    void mnuOpenAllFilesClick();
    void mnuWordWrapClick();
    void mnuSpellAsYouTypeClick();
    void mnuToolbarClick();
    void mnuStatusbarClick();
    void mnuRecoverUnsavedClick();
    void mnuContentsClick();
    void SearchforHelpOn1Click();
    void HowtouseHelp1Click();
    void mnuAboutClick();
    void SpeedButtonPrintClick();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    bool FormCloseQuery();
    void FormClose();
    void MinimizeTimerTimer();
    void ClockTimerTimer();
    void BackupTimerTimer();

    void connectCommands();
    void connectMemo();
    void readSettings();
    // Says on the status line that the settings could not be read, when they could not.
    void noticeUnreadSettings();
    void applySettings();
    QuelmSettings settingsAtClose() const;
    void writeSettings();
    void placeFirstWindow(bool centred);
    void chooseFirstWindowState();
    void parkMinimized();
    bool checked(const char* item) const;
    void setChecked(const char* item, bool on);

    // Start-up steps filled by the subsystems that own them.
    void clearDocumentState();
    void computeQuelmFilePaths();
    void findDialer();
    bool openStartupDocument();
    void installStatusHintHandler();
    void acceptDroppedFiles();
    void setPrinterJobTitle();
    void resetBackupCounter() override;
    bool querySaveChangesMayProceed();
    void startRecovery();
    void watchDocument();
    // Puts `notice` on the status line, posted, as a notice during start-up comes before the
    // status line exists.
    void postNotice(const QString& notice);
    // `pattern` with `name` for its "%1", the name shortened in its middle as far as the status
    // line's width needs.
    QString fittedNotice(const QString& pattern, const QString& name) const;
    void startBackupHistory();

    void MemoChange() override;

    // DocumentWindow
    platform::EditControl& documentText() override;
    void setCaption(const QString& caption) override;
    void setSaveControlsEnabled(bool enabled) override;
    bool isShowing() const override { return isVisible(); }
    void showSplash() override;
    void minimizeApplication() override { showMinimized(); }
    void setBusyCursor(bool busy) override;
    void setMainMemoVisible(bool visible) override;
    void focusMainMemo() override;
    void closeWindow() override { close(); }
    void textDiscarded() override;
    void documentFileSettled() override;
    void textSaved(const QString& path, const QString& text) override;

    Services& services_;
    TSplash* splash_;
    QPointer<edit::TAbortPrint> AbortPrint;
    // Made when About is first asked for: nothing at start shows it.
    QPointer<TAbtQuelm95> AbtQuelm95;
    WindowLayout* layout_;
    std::unique_ptr<Commands> commands_;
    std::unique_ptr<edit::CommandState> commandState_;
    std::unique_ptr<edit::EditCommands> editCommands_;
    std::unique_ptr<Appearance> appearance_;
    std::unique_ptr<edit::FindReplace> findReplace_;
    std::unique_ptr<edit::Printing> printing_;
    edit::StatusLine* statusLine_ = nullptr;
    std::unique_ptr<Documents> documents_;
    std::unique_ptr<QuelmFile> quelmFile_;
    std::unique_ptr<AutoBackup> backup_;
    spell::ui::TSpellDlg* SpellDlg1 = nullptr;
    // Declared before recovery_: its worker finishes the history's writes before the history goes.
    std::unique_ptr<BackupHistory> history_;
    std::unique_ptr<RestoreFromBackup> restoreFromBackup_;
    std::unique_ptr<Recovery> recovery_;
    ChangeNotice* changeNotice_ = nullptr;
    std::unique_ptr<DiskChanges> diskChanges_;
    SpellChoice* spellChoice_ = nullptr;
    std::unique_ptr<spell::ui::SpellAsYouType> spellAsYouType_;

    QString ProgramDir;
    QString HelpFilePath;
    // The read settings; the ones without a control of their own are the program's variables.
    QuelmSettings settings_;
    int StartShowState = 0;
    bool parked_ = false;
    bool startupCompleted_ = true;
    bool closing_ = false;
};

} // namespace app
