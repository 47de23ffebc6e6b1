/*
 * Settles what happens to the open text when its file changes on disk. Reports from the watch
 * arrive in changed(), which defers them, marks the file as gone, reloads the text or shows the
 * bar; the bar's signals lead to keepMine, takeTheirs and keepBoth. The gone and deferred flags
 * carry state from one report to the next, and documentSettled() clears them once text and file
 * are matched again.
 */
#include "app/diskchanges.h"

#include "app/changenotice.h"
#include "app/documents.h"
#include "app/keptcopy.h"
#include "platform/core/editcontrol.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace app {

using document::FileError;
using document::RecoveryRecord;
using document::writeFileBytes;

QString conflictCopyPath(const QString& documentPath, const QDateTime& when) {
    const QFileInfo entry(documentPath);
    const QString name = entry.fileName();
    // A leading dot starts a hidden name, not an extension.
    const qsizetype dot = name.lastIndexOf('.');
    // The last dot counts: "a.tar.gz" has the stem "a.tar" and the extension ".gz".
    const bool hasExtension = dot > 0;
    const QString stem = hasExtension ? name.left(dot) : name;
    const QString extension = hasExtension ? name.mid(dot) : QString();
    const QString stamp = when.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
    const QDir folder = entry.dir();
    QString copy = QStringLiteral("%1 (conflict %2)%3").arg(stem, stamp, extension);
    // A second copy within the same second gets a number, as in "notes (conflict 2026-12-31
    // 19-05-12 2).txt".
    for (int n = 2; folder.exists(copy); ++n)
        copy = QStringLiteral("%1 (conflict %2 %3)%4").arg(stem, stamp).arg(n).arg(extension);
    return folder.filePath(copy);
}

DiskChanges::DiskChanges(Documents& documents, platform::EditControl& memo,
                         const Services& services, const QString& keptFolder, Notice notice,
                         ChangeNotice& bar)
    : documents_(documents), memo_(memo), services_(services), keptFolder_(keptFolder),
      notice_(std::move(notice)), bar_(bar) {
    watch_.setObjectName(QStringLiteral("DocumentWatch"));
    watch_.setParent(this);
    connect(&watch_, &FileWatch::changed, this, &DiskChanges::changed);
    connect(&bar_, &ChangeNotice::keepMine, this, &DiskChanges::keepMine);
    connect(&bar_, &ChangeNotice::takeTheirs, this, &DiskChanges::takeTheirs);
    connect(&bar_, &ChangeNotice::keepBoth, this, &DiskChanges::keepBoth);
}

void DiskChanges::documentSettled() {
    gone_ = false;
    deferred_ = false;
    hideBar();
    // The comparison below reads watch_.known(), so the watch must be on the current path first.
    watch_.follow(documents_.CurrentFilePath());
    // A restored text whose file changed since its window last read it.
    const Documents::DiskStamp known = documents_.documentStamp();
    const FileStamp& now = watch_.known();
    // A negative size means there is no stamp to compare. The watch's nanoseconds are divided down
    // to the milliseconds of QDateTime, so finer digits do not count as a change.
    if (known.size >= 0 && now.exists &&
        (known.size != now.size ||
         known.modified.toMSecsSinceEpoch() != now.modifiedNs / 1000000) &&
        memo_.isModified())
        bar_.showFor(documents_.CurrentFileName());
}

void DiskChanges::checkNow() {
    if (deferred_) {
        // Cleared before the call, because changed() sets it again if a box is still open.
        deferred_ = false;
        changed(FileStamp::of(watch_.path()));
        return;
    }
    watch_.check();
}

bool DiskChanges::mayBackUp() {
    checkNow();
    return !bar_.isVisible() && !deferred_;
}

bool DiskChanges::textIsTheFiles() const {
    if (!memo_.isModified())
        return true;
    // fileGone() sets the modified mark itself, so the mark alone does not prove an edit. An
    // unchanged revision does: lost at 12 and still 12 is the file's text, while 13 holds an edit.
    return gone_ && cleanWhenGone_ && memo_.revision() == goneRevision_;
}

void DiskChanges::changed(const FileStamp& stamp) {
    if (documents_.CurrentFilePath().isEmpty())
        return;
    // A box waits for an answer about this text, or a load is under way: not now.
    if (QApplication::activeModalWidget() || documents_.isLoading()) {
        // Only the fact is kept, not the stamp; checkNow() reads the file afresh.
        deferred_ = true;
        return;
    }
    if (!stamp.exists) {
        fileGone();
        return;
    }
    // Must be read before gone_ is cleared, since textIsTheFiles() depends on it.
    const bool wasFiles = textIsTheFiles();
    const bool cameBack = gone_;
    gone_ = false;
    if (stamp == watch_.known()) {
        // Back as the text knows it: only the mark the loss put on it goes.
        if (cameBack && wasFiles)
            memo_.setModified(false);
        hideBar();
        return;
    }
    if (wasFiles) {
        if (reload(Asked::No))
            notice_(QStringLiteral("Reloaded: %1 was changed by another program."),
                    documents_.CurrentFileName());
        return;
    }
    bar_.showFor(documents_.CurrentFileName());
}

void DiskChanges::fileGone() {
    hideBar();
    // Only the first report records the state. On a repeat the text already carries the mark set
    // here, and cleanWhenGone_ would wrongly become false.
    if (!gone_) {
        gone_ = true;
        cleanWhenGone_ = !memo_.isModified();
        // The text is now the only copy: Save writes it back, and closing asks first.
        memo_.setModified(true);
        goneRevision_ = memo_.revision();
    }
    notice_(QStringLiteral("%1 is gone from its folder. Save writes it back."),
            documents_.CurrentFileName());
}

bool DiskChanges::reload(Asked asked) {
    try {
        documents_.reloadFromDisk();
        return true;
    } catch (const FileError& error) {
        // The text stays; the save asks before it replaces the file.
        if (asked == Asked::Yes)
            documents_.showError(error);
        else
            notice_(error.message(), {});
        return false;
    }
}

void DiskChanges::hideBar() {
    if (bar_.isVisible())
        bar_.hide();
}

void DiskChanges::keepMine() {
    hideBar();
    documents_.acceptDiskVersion();
    watch_.acceptPresent();
}

void DiskChanges::takeTheirs() {
    // The user's text is stored before the reload replaces it. If storing fails, the function
    // returns and the text stays in the window.
    RecoveryRecord mine;
    mine.text = memo_.text();
    mine.documentPath = documents_.CurrentFilePath();
    mine.format = documents_.format();
    mine.caret = memo_.selection().end;
    mine.written = services_.system.now();
    const Documents::DiskStamp stamp = documents_.documentStamp();
    mine.diskSize = stamp.size;
    mine.diskModified = stamp.modified;
    try {
        keepReplacedText(keptFolder_, mine);
    } catch (const FileError& error) {
        documents_.showError(error);
        return;
    }
    if (!reload(Asked::Yes))
        return;
    notice_(QStringLiteral("%1 reloaded; Undo brings your text back (a copy is kept)."),
            documents_.CurrentFileName());
}

void DiskChanges::keepBoth() {
    const QString copy = conflictCopyPath(documents_.CurrentFilePath(), services_.system.now());
    try {
        // Written before the reload for the same reason: a failed write must leave the user's text
        // in place.
        writeFileBytes(copy, documents_.encodedText().bytes);
    } catch (const FileError& error) {
        documents_.showError(error);
        return;
    }
    if (!reload(Asked::Yes))
        return;
    notice_(QStringLiteral("Your text is saved as %1."), documentNameOf(copy));
}

} // namespace app
