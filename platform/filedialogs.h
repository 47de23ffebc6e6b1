#pragma once

#include "platform/dialogs.h"

#include <QFileDialog>

class QMenu;

namespace platform {

// The open dialog: title, filters and filter index, default suffix, an existing file only, and
// the history list offered from the file name box.
void configureOpenDialog(QFileDialog& dialog, const OpenFileRequest& request);
// The history list shown in the file name box's drop-down menu; null when there is none.
QMenu* historyMenu(const QFileDialog& dialog);

// The save dialog: refuses read-only files and folders that do not exist, and asks before
// overwriting an existing file.
class SaveFileDialog : public QFileDialog {
    Q_OBJECT
public:
    SaveFileDialog(const SaveFileRequest& request, QWidget* parent);
    void accept() override;
};

// What the user chose in an accepted dialog.
FileChoice fileChoiceOf(const QFileDialog& dialog);

} // namespace platform
