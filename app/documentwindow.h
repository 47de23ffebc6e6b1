#pragma once

#include <QString>

namespace platform {
class EditControl;
}

namespace app {

// What the document commands need of the main window. TMainQuelm95 implements it; tests use a
// small window of their own around a real text control.
class DocumentWindow {
public:
    virtual ~DocumentWindow() = default;

    // The control holding the document's text (the window's MainMemo), through its edit-control
    // interface.
    virtual platform::EditControl& documentText() = 0;
    // The window caption and the application title, both set to `caption`.
    virtual void setCaption(const QString& caption) = 0;
    // SpeedButtonSave, mnuSave and mnuExitSave.
    virtual void setSaveControlsEnabled(bool enabled) = 0;
    // False during start-up, until the window has first been shown.
    virtual bool isShowing() const = 0;
    // The "Loading large file" splash window, shown only during start-up.
    virtual void showSplash() = 0;
    virtual void minimizeApplication() = 0;
    // The hourglass cursor over the whole application, or the normal cursor again.
    virtual void setBusyCursor(bool busy) = 0;
    // Hides MainMemo so that SwitchMemo shows in its place, or shows MainMemo again.
    virtual void setMainMemoVisible(bool visible) = 0;
    // Gives MainMemo the keyboard focus when it is showing.
    virtual void focusMainMemo() = 0;
    // Sets the backup minute counter to 0 (the start of every successful file read).
    virtual void resetBackupCounter() = 0;
    // Shows the text length in pnlChars and refreshes the command state.
    virtual void MemoChange() = 0;
    // Asks the window to close; its close query then runs.
    virtual void closeWindow() = 0;
    // The user answered No to a save question: the text goes unsaved.
    virtual void textDiscarded() {}
    // The document now is its file as it is on disk (loaded, saved, renamed, untitled): any
    // change seen before is settled.
    virtual void documentFileSettled() {}
    // The text now in the file at `path`, just saved.
    virtual void textSaved(const QString& path, const QString& text) {
        Q_UNUSED(path);
        Q_UNUSED(text);
    }
};

} // namespace app
