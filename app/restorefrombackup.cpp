/*
 * Carries a kept copy from the backup history back into the edit control. The menu click stops
 * with a message if the document has no path or no copies; otherwise it opens a RestoreDialog and
 * returns at once. The choice arrives later through the dialog's signal, and putBack then replaces
 * the whole text.
 */
#include "app/restorefrombackup.h"

#include "app/backuphistory.h"
#include "app/documents.h"
#include "app/restoredialog.h"
#include "edit/datetimetext.h"
#include "platform/core/editcontrol.h"
#include "platform/core/prompts.h"
#include "platform/core/system.h"

#include <QFont>
#include <QWidget>

namespace app {

using platform::Buttons;
using platform::MessageKind;

RestoreFromBackup::RestoreFromBackup(Host host, const BackupHistory& history)
    : host_(std::move(host)), history_(history) {}

QString RestoreFromBackup::whenText(const QDateTime& written, const QString& dateSeparator,
                                    const QString& timeSeparator) {
    // For 3:05:07 PM with ":" as separator, timeText gives "3:05 PM"; the space is at 4, so ":07"
    // goes in there and makes "3:05:07 PM". Without a space the seconds go at the end. They are
    // padded to two digits.
    const QDateTime local = written.toLocalTime();
    QString time = edit::timeText(local.time(), timeSeparator);
    // Two saves within a minute must still tell apart: the seconds go before AM/PM.
    const qsizetype space = time.indexOf(' ');
    time.insert(space < 0 ? time.size() : space,
                timeSeparator +
                    QStringLiteral("%1").arg(local.time().second(), 2, 10, QLatin1Char('0')));
    return edit::dateText(local.date(), dateSeparator) + QStringLiteral("  ") + time;
}

void RestoreFromBackup::mnuRestoreBackupClick() {
    const QString& path = host_.documents.CurrentFilePath();
    if (path.isEmpty()) {
        host_.prompts.message(MessageKind::Information,
                              QStringLiteral("An untitled text has no backup history."),
                              Buttons::Ok);
        return;
    }
    std::vector<HistoryCopy> copies = history_.copiesOf(path);
    if (copies.empty()) {
        host_.prompts.message(
            MessageKind::Information,
            QStringLiteral("There is no backup of %1 yet.").arg(host_.documents.CurrentFileName()),
            Buttons::Ok);
        return;
    }
    const QString dateSeparator = host_.system.dateSeparator();
    const QString timeSeparator = host_.system.timeSeparator();
    // The separators are copied into the function, so it does not depend on this method's
    // variables. The dialog compares against the text as it is at this moment.
    dialog_ = new RestoreDialog(
        std::move(copies), host_.memo.text(), host_.documents.CurrentFileName(), host_.textFont(),
        [=](const QDateTime& written) { return whenText(written, dateSeparator, timeSeparator); },
        &host_.window);
    // The dialog deletes itself once closed; dialog_ is a QPointer and turns null then, so
    // dialog() never returns a dangling pointer.
    dialog_->setAttribute(Qt::WA_DeleteOnClose);
    // This class is no QObject, so the dialog is the context of its own connection. The captured
    // `this` must outlive the dialog.
    QObject::connect(dialog_, &RestoreDialog::restoreChosen, dialog_,
                     [this](const QString& text) { putBack(text); });
    // Modal without a loop of its own, so the window's timers and the worker go on.
    dialog_->setModal(true);
    dialog_->show();
}

// The order matters: other work on the text ends first, then everything is selected so that the
// replacement covers the whole text in one undo step. The caret goes to the start, and the
// modified mark is set last.
void RestoreFromBackup::putBack(const QString& text) {
    if (host_.aboutToReplace)
        host_.aboutToReplace();
    platform::EditControl& memo = host_.memo;
    memo.setSelection(0, -1);
    memo.replaceSelection(text, platform::Undoable::Yes);
    memo.setSelection(0, 0);
    memo.setModified(true);
}

} // namespace app
