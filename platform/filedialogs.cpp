/*
 * Turns a file request into a set-up Qt file dialog, and an accepted dialog back into a name and a
 * filter index. Both kinds of dialog pass through the same helpers for filters and file name;
 * opening adds a menu of earlier files to the name box. Saving has its own dialog class, whose
 * accept step checks the chosen path before Qt may close the dialog. Filter indexes count from 1
 * on the way in and out.
 */
#include "platform/filedialogs.h"

#include "platform/core/readonlyfile.h"
#include "platform/filefilter.h"
#include "platform/qtprompts.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>

namespace platform {

namespace {

// An index outside the list falls back to the first filter: with three filters, 3 selects
// filters[2], while 0 or 4 selects filters[0].
void setFilters(QFileDialog& dialog, const QString& filter, int filterIndex) {
    const QStringList filters = qtNameFilters(filter);
    if (filters.isEmpty())
        return;
    dialog.setNameFilters(filters);
    const int index = filterIndex >= 1 && filterIndex <= filters.size() ? filterIndex : 1;
    dialog.selectNameFilter(filters[index - 1]);
}

// Puts the name in the name box, or the folder of a full path in the folder view.
void setFileName(QFileDialog& dialog, const QString& fileName) {
    if (fileName.isEmpty())
        return;
    const QFileInfo info(fileName);
    // For /docs/a.txt the view moves to /docs and the box gets a.txt. If /docs is missing, the
    // view stays where it was and the box still gets a.txt. A relative name goes into the box
    // whole.
    if (info.isAbsolute() && info.dir().exists())
        dialog.setDirectory(info.dir());
    dialog.selectFile(info.isAbsolute() ? info.fileName() : fileName);
}

// Finds the name box by the object name Qt gives it in its widget dialog, so the non-native option
// must be set first. Without that box or without history, no menu is made.
void addHistory(QFileDialog& dialog, const QStringList& history) {
    auto* nameEdit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!nameEdit || history.isEmpty())
        return;
    auto* menu = new QMenu(nameEdit);
    menu->setObjectName(QStringLiteral("historyMenu"));
    for (const QString& path : history) {
        QAction* item = menu->addAction(path);
        // Picking an entry just fills the box; the user still has to accept. The path is captured
        // by value because the request may be gone by then.
        QObject::connect(item, &QAction::triggered, nameEdit,
                         [nameEdit, path] { nameEdit->setText(path); });
    }
    QAction* drop = nameEdit->addAction(dialog.style()->standardIcon(QStyle::SP_ArrowDown),
                                        QLineEdit::TrailingPosition);
    // The button shows only its arrow: its text is the hint, which screen readers read.
    drop->setText(QObject::tr("Files opened before"));
    drop->setToolTip(drop->text());
    QObject::connect(drop, &QAction::triggered, menu, [nameEdit, menu] {
        // Measured at each opening, since the box can change width with the dialog.
        menu->setMinimumWidth(nameEdit->width());
        menu->popup(nameEdit->mapToGlobal(QPoint(0, nameEdit->height())));
    });
}

void refuse(QWidget* parent, const QString& text) {
    buildMessageBox(MessageKind::Warning, text, Buttons::Ok, parent)->exec();
}

} // namespace

void configureOpenDialog(QFileDialog& dialog, const OpenFileRequest& request) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setWindowTitle(request.title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(request.defaultExt);
    setFilters(dialog, request.filter, request.filterIndex);
    setFileName(dialog, request.fileName);
    addHistory(dialog, request.history);
}

// Relies on the object name set in addHistory; the search reaches the menu although it is a child
// of the name box, not of the dialog.
QMenu* historyMenu(const QFileDialog& dialog) {
    return dialog.findChild<QMenu*>(QStringLiteral("historyMenu"));
}

SaveFileDialog::SaveFileDialog(const SaveFileRequest& request, QWidget* parent)
    : QFileDialog(parent) {
    setOption(QFileDialog::DontUseNativeDialog);
    if (!request.title.isEmpty())
        setWindowTitle(request.title);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setDefaultSuffix(request.defaultExt);
    setFilters(*this, request.filter, request.filterIndex);
    setFileName(*this, request.fileName);
}

// Returning before QFileDialog::accept keeps the dialog open, so the user can correct the name
// after the warning. A folder or an empty path skips both checks and is left to Qt.
void SaveFileDialog::accept() {
    const QString path = selectedFiles().value(0);
    const QFileInfo info(path);
    if (!path.isEmpty() && !info.isDir()) {
        if (!info.dir().exists()) {
            refuse(this, tr("%1\nPath does not exist.\nCheck the path and try again.")
                             .arg(QDir::toNativeSeparators(path)));
            return;
        }
        if (isReadOnlyFile(path)) {
            refuse(this, tr("%1\nThis file is set to read-only.\nTry again with a different "
                            "file name.")
                             .arg(QDir::toNativeSeparators(path)));
            return;
        }
    }
    QFileDialog::accept();
}

// With nothing selected, value(0) gives an empty name instead of failing.
FileChoice fileChoiceOf(const QFileDialog& dialog) {
    return {dialog.selectedFiles().value(0),
            filterIndexOf(dialog.nameFilters(), dialog.selectedNameFilter())};
}

} // namespace platform
