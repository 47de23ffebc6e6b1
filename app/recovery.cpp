/*
 * Keeps a copy of the unsaved text in a file of the window's own, and at a later start offers
 * copies whose owner is gone. Changes to the text start two timers; when one fires, writeNow()
 * takes a snapshot on the window's thread and submit() hands it to a single worker thread. A Job
 * with a record writes the file, one without removes it. A lock beside each file shows that its
 * window is alive. The first failure switches writing off, while removal still works.
 */
#include "app/recovery.h"

#include "app/documents.h"
#include "app/privatefolder.h"
#include "app/program.h"
#include "edit/datetimetext.h"
#include "platform/core/checkedfilewriter.h"
#include "platform/core/regularfile.h"
#include "platform/memoedit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QScopedValueRollback>
#include <algorithm>
#include <cstdio>

namespace app {

using document::decodeRecovery;
using document::encodeRecovery;
using document::MaxRecoveryFileSize;
using document::RecoveryReading;
using document::RecoveryRecord;
using platform::Answer;
using platform::Buttons;
using platform::MessageKind;

namespace {

const QString Suffix = QStringLiteral(".recovery");
const QString DiscardedName = QStringLiteral("discarded") + Suffix;

QString lockPathOf(const QString& path) {
    return path + QStringLiteral(".lock");
}

std::unique_ptr<QLockFile> lockOf(const QString& path) {
    auto lock = std::make_unique<QLockFile>(lockPathOf(path));
    // Only a dead owner makes a lock stale, however long a window has been open.
    lock->setStaleLockTime(0);
    return lock;
}

// The folder holds unsaved text: this user's alone, never a link to somewhere else.
bool makePrivateFolder(const QString& folder) {
    // folderIn() ends the name in a slash, which would make the link test look at the target;
    // cleanPath() removes it.
    const QFileInfo entry(QDir::cleanPath(folder));
    if (entry.isSymLink() || !QDir().mkpath(folder))
        return false;
    return QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                             QFileDevice::ExeOwner);
}

void skipped(const QString& path, const QString& why) {
    std::fprintf(stderr, "%s: skipped the recovery file %s: %s\n", qPrintable(ProgramTitle),
                 qPrintable(QDir::toNativeSeparators(path)), qPrintable(why));
}

} // namespace

// A readable copy left by a window that is gone. Holding its lock keeps another starting window
// from offering the same text.
struct Recovery::DeadText {
    QString path;
    std::unique_ptr<QLockFile> lock;
    RecoveryRecord record;
};

Recovery::Recovery(Documents& documents, platform::MemoEdit& memo, const Services& services,
                   const QString& folder, std::function<void(const QString&)> notice)
    : documents_(documents), memo_(memo), services_(services), folder_(folder),
      notice_(std::move(notice)) {
    // For process 1234 and random number 0xab the name is 1234-000000ab.recovery; the random part
    // keeps it apart from a leftover of an earlier process with the same number.
    path_ = folder_ +
            QStringLiteral("%1-%2")
                .arg(QCoreApplication::applicationPid())
                .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')) +
            Suffix;
    // Children by name, so that a test can fire them.
    for (QTimer* timer : {&idle_, &longest_})
        timer->setParent(this);
    idle_.setObjectName(QStringLiteral("RecoveryIdleTimer"));
    longest_.setObjectName(QStringLiteral("RecoveryLongestTimer"));
    idle_.setSingleShot(true);
    idle_.setInterval(IdleMs);
    longest_.setSingleShot(true);
    longest_.setInterval(LongestWaitMs);
    connect(&idle_, &QTimer::timeout, this, &Recovery::writeNow);
    connect(&longest_, &QTimer::timeout, this, &Recovery::writeNow);
    worker_.setMaxThreadCount(1);
    connect(&memo_, &QPlainTextEdit::textChanged, this, &Recovery::textChanged);
    connect(memo_.document(), &QTextDocument::modificationChanged, this,
            &Recovery::modificationChanged);
}

Recovery::~Recovery() {
    // finished() will not run any more, so a job still waiting is carried out here, on this
    // thread, after the worker's.
    worker_.waitForDone();
    if (pending_)
        run(path_, *pending_);
}

QString Recovery::folderIn(const QString& userDataFolder) {
    return userDataFolder + QStringLiteral("recovery/");
}

QString Recovery::discardedPath() const {
    return folder_ + DiscardedName;
}

void Recovery::setEnabled(bool on) {
    enabled_ = on;
    if (on) {
        if (memo_.isModified())
            writeNow();
        return;
    }
    idle_.stop();
    longest_.stop();
    submit({});
}

void Recovery::textChanged() {
    if (offering_ || closed_ || !enabled_ || failed_)
        return;
    // Each change restarts idle_, but longest_ runs on, so steady typing cannot put a write off
    // for ever. FirstWriteMs applies while the last submitted job held no text.
    idle_.start();
    if (!longest_.isActive())
        longest_.start(copied_ ? LongestWaitMs : FirstWriteMs);
}

void Recovery::modificationChanged(bool modified) {
    // Saved, loaded or emptied: nothing is left to lose.
    if (!modified && !offering_ && !closed_)
        writeNow();
}

void Recovery::writeNow() {
    idle_.stop();
    longest_.stop();
    // Removal comes before the checks of enabled_ and failed_, so the copy of a text since saved
    // goes away even when writing is off.
    if (!memo_.isModified()) {
        submit({});
        return;
    }
    if (!enabled_ || failed_ || !ensureLock())
        return;
    submit({snapshot()});
}

// Gathers by value everything the worker needs, as the memo belongs to the window's thread. The
// disk stamp goes back to restoreUnsaved() if the text is restored.
RecoveryRecord Recovery::snapshot() const {
    RecoveryRecord record;
    record.text = memo_.text();
    record.documentPath = documents_.CurrentFilePath();
    record.format = documents_.format();
    record.caret = memo_.selection().end;
    record.written = services_.system.now();
    const Documents::DiskStamp stamp = documents_.documentStamp();
    record.diskSize = stamp.size;
    record.diskModified = stamp.modified;
    return record;
}

bool Recovery::ensureLock() {
    if (lock_)
        return true;
    auto lock = lockOf(path_);
    // The folder is made first, because the lock file lies in it. tryLock(0) does not wait, so the
    // window is not held up.
    if (!makePrivateFolder(folder_) || !lock->tryLock(0)) {
        fail(QStringLiteral("the folder %1 cannot be written to")
                 .arg(QDir::toNativeSeparators(folder_)));
        return false;
    }
    lock_ = std::move(lock);
    return true;
}

// Only the first reason is reported. The status line's wording depends on finding "disk is full"
// in the reason, so a failure text must keep that phrase to be shown as such.
void Recovery::fail(const QString& reason) {
    if (failed_)
        return;
    failed_ = true;
    idle_.stop();
    longest_.stop();
    std::fprintf(stderr, "%s: recovery is off: %s\n", qPrintable(ProgramTitle), qPrintable(reason));
    // Short enough for the status line; the whole reason went to standard error.
    const QString why = reason.contains(QStringLiteral("disk is full"))
                            ? QStringLiteral("the disk is full")
                            : QStringLiteral("its folder cannot be written");
    if (notice_)
        notice_(QStringLiteral("Recovery off until %1 ends: %2").arg(ProgramTitle, why));
}

// At most one job runs and one waits. If a second write and then a removal arrive during a write,
// the removal replaces the second write and is the only one to follow.
void Recovery::submit(Job job) {
    copied_ = job.record.has_value();
    if (busy_) {
        // Only the newest state of the file matters.
        pending_ = std::move(job);
        return;
    }
    start(std::move(job));
}

void Recovery::start(Job job) {
    busy_ = true;
    // The worker gets its own path and job. The result returns through a queued call, so busy_ and
    // pending_ are touched only on this object's thread.
    worker_.start([this, path = path_, job = std::move(job)] {
        const std::optional<QString> failure = run(path, job);
        QMetaObject::invokeMethod(
            this, [this, failure] { finished(failure); }, Qt::QueuedConnection);
    });
}

void Recovery::finished(const std::optional<QString>& failure) {
    busy_ = false;
    if (failure)
        fail(*failure);
    if (!pending_)
        return;
    Job next = std::move(*pending_);
    pending_.reset();
    // After a failure a waiting write is dropped, but a waiting removal is still carried out.
    if (!next.record || !failed_)
        start(std::move(next));
}

std::optional<QString> Recovery::run(const QString& path, const Job& job) {
    if (!job.record) {
        QFile::remove(path);
        return std::nullopt;
    }
    // The copy holds unsaved text, whatever the document's own mode: private before the text is
    // in it (a write that replaces a file keeps its mode), and made so again after.
    if (!QFileInfo::exists(path))
        createPrivateFile(path);
    const auto failure = platform::writeFileChecked(path, encodeRecovery(*job.record),
                                                    platform::WriteTarget::Backup);
    if (!failure && !QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return QStringLiteral("the recovery file cannot be made private");
    return failure;
}

void Recovery::textDiscarded() {
    QFile::remove(discardedPath());
}

// closed_ keeps late change signals from starting new work. The worker must be done before the
// file is removed, or it could write it again; the lock goes last, so no other window takes the
// file for a dead one's.
void Recovery::windowClosed() {
    closed_ = true;
    idle_.stop();
    longest_.stop();
    worker_.waitForDone();
    pending_.reset();
    QFile::remove(path_);
    lock_.reset();
}

// Gathers the readable copies first, then asks about them newest first until one is accepted.
// Older ones not asked about stay in the folder for a later start, as do skipped files.
void Recovery::offerDeadTexts() {
    std::vector<DeadText> dead;
    const QFileInfoList files = QDir(folder_).entryInfoList({QStringLiteral("*") + Suffix},
                                                            QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo& file : files) {
        const QString path = file.filePath();
        if (file.fileName() == DiscardedName || path == path_)
            continue;
        auto lock = lockOf(path);
        // A live window's text, or one that another starting window is offering.
        if (!lock->tryLock(0))
            continue;
        // Only a private regular file of this user's: a link or a file someone else could have
        // written would put their text, and the path it names, into this window.
        const platform::FileRead read =
            platform::readRegularFile(path, {MaxRecoveryFileSize, false, true});
        if (!read.ok()) {
            skipped(path, QStringLiteral("it ") + read.what());
            continue;
        }
        RecoveryReading reading = decodeRecovery(read.bytes);
        if (!reading.record) {
            skipped(path, reading.error);
            continue;
        }
        dead.push_back({path, std::move(lock), std::move(*reading.record)});
    }
    std::stable_sort(dead.begin(), dead.end(), [](const DeadText& a, const DeadText& b) {
        return a.record.written > b.record.written;
    });
    // Restoring changes the memo; offering_ keeps the change signals from starting a write or a
    // removal meanwhile.
    QScopedValueRollback guard(offering_, true);
    for (DeadText& text : dead)
        if (offer(text))
            break;
}

// Returns true when the text was restored. The window then takes over the file: it gets its own
// lock before the rename, so that the file does not lie at path_ unlocked. If the rename fails,
// writeNow() makes a fresh copy of a modified text instead.
bool Recovery::offer(DeadText& dead) {
    const RecoveryRecord& r = dead.record;
    const QDateTime written = r.written.toLocalTime();
    const QString when = QStringLiteral("%1 on %2")
                             .arg(edit::timeText(written.time(), services_.system.timeSeparator()),
                                  edit::dateText(written.date(), services_.system.dateSeparator()));
    QString question =
        r.documentPath.isEmpty()
            ? QStringLiteral("%1 ended before an untitled text was saved.").arg(ProgramTitle)
            : QStringLiteral("%1 ended before the changes to %2 were saved.")
                  .arg(ProgramTitle, QDir::toNativeSeparators(r.documentPath));
    question += QStringLiteral("\n\nRestore the unsaved text as it was at %1?").arg(when);
    if (!r.documentPath.isEmpty())
        question += QStringLiteral(" The file on disk stays as it is until you save.");
    if (services_.prompts.message(MessageKind::Confirmation, question, Buttons::YesNo) !=
        Answer::Yes) {
        // QFile::rename() does not replace an existing file, so the earlier discarded text goes
        // first; only the last one declined is kept.
        QFile::remove(discardedPath());
        QFile::rename(dead.path, discardedPath());
        return false;
    }
    documents_.restoreUnsaved(r.text, r.documentPath, r.format, {r.diskSize, r.diskModified});
    memo_.setSelection(r.caret, r.caret);
    // The window now holds the text, so the file becomes its own.
    if (!enabled_)
        QFile::remove(dead.path);
    else if (!ensureLock() || !QFile::rename(dead.path, path_))
        writeNow();
    else
        platform::syncFolderOf(path_);
    return true;
}

} // namespace app
