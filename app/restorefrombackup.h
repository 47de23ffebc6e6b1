#pragma once

#include "app/restoredialog.h"

#include <QDateTime>
#include <QPointer>
#include <QString>
#include <functional>

class QFont;
class QWidget;

namespace platform {
class EditControl;
class Prompts;
class System;
} // namespace platform

namespace app {

class BackupHistory;
class Documents;

// File > Restore from Backup: shows the document's kept copies and puts the chosen one into the
// window as one undoable edit. The document becomes modified; the file on disk stays as it is
// until the user saves.
class RestoreFromBackup {
public:
    struct Host {
        QWidget& window;
        Documents& documents;
        platform::EditControl& memo;
        platform::Prompts& prompts;
        platform::System& system;
        // The font of the text, for the preview.
        std::function<QFont()> textFont;
        // Ends whatever still works on the text (a waiting spell check) before it is replaced.
        std::function<void()> aboutToReplace;
    };

    RestoreFromBackup(Host host, const BackupHistory& history);

    void mnuRestoreBackupClick();
    // The dialog while it is open, for tests.
    RestoreDialog* dialog() const { return dialog_; }

    // A copy's time in the list: "M/DD/YY H:MM:SS AM/PM" with the system's separators.
    static QString whenText(const QDateTime& written, const QString& dateSeparator,
                            const QString& timeSeparator);

private:
    void putBack(const QString& text);

    Host host_;
    const BackupHistory& history_;
    QPointer<RestoreDialog> dialog_;
};

} // namespace app
