#pragma once

#include "app/services.h"
#include "document/recoveryfile.h"

#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

class QLockFile;

namespace platform {
class MemoEdit;
}

namespace app {

class Documents;

// Keeps a window's unsaved text in a recovery file of its own, so that a crash, a kill or a power
// cut loses at most the last seconds of typing, and offers the text of a window that died at the
// next start. Each window holds a lock beside its file while it lives: a file whose lock can be
// taken belongs to a window that is gone. Files are written on a worker thread through the
// checked writer, so typing never waits for the disk.
class Recovery : public QObject {
    Q_OBJECT
public:
    // A write follows the last change after this much quiet ...
    static constexpr int IdleMs = 2000;
    // ... the first copy of a change comes this soon even while typing goes on ...
    static constexpr int FirstWriteMs = 2000;
    // ... and the next ones at least this often.
    static constexpr int LongestWaitMs = 5000;

    // `folder`: the recovery folder with its trailing separator. `notice` puts a text on the
    // status line.
    Recovery(Documents& documents, platform::MemoEdit& memo, const Services& services,
             const QString& folder, std::function<void(const QString&)> notice);
    // Finishes the file operation under way and leaves the file: only a normal close removes it.
    ~Recovery() override;

    // `userDataFolder` + "recovery/".
    static QString folderIn(const QString& userDataFolder);

    // Off: nothing is written, and this window's file is removed.
    void setEnabled(bool on);

    // Asks about each text that a dead window left, newest first, until one is restored.
    void offerDeadTexts();
    // The user chose not to save the text (a save question answered No).
    void textDiscarded();
    // The window closed normally: its file goes.
    void windowClosed();
    // No write or removal of the file is under way or waiting.
    bool idle() const { return !busy_ && !pending_; }
    // Runs `task` on the worker thread after the writes before it; the worker finishes it before
    // the window's file goes at close.
    void runOnWorker(std::function<void()> task) { worker_.start(std::move(task)); }

private:
    struct Job {
        // No record: remove the file.
        std::optional<document::RecoveryRecord> record;
    };
    struct DeadText;

    // The text declined at the last offer; removed at the next discard.
    QString discardedPath() const;

    void textChanged();
    void modificationChanged(bool modified);
    void writeNow();
    bool ensureLock();
    void fail(const QString& reason);
    void submit(Job job);
    void start(Job job);
    void finished(const std::optional<QString>& failure);
    static std::optional<QString> run(const QString& path, const Job& job);
    document::RecoveryRecord snapshot() const;
    // Yes: the window takes the text and the file; No: the file is kept as the discarded one.
    bool offer(DeadText& dead);

    Documents& documents_;
    platform::MemoEdit& memo_;
    Services services_;
    QString folder_;
    QString path_;
    std::function<void(const QString&)> notice_;
    std::unique_ptr<QLockFile> lock_;
    QTimer idle_;
    QTimer longest_;
    QThreadPool worker_;
    bool enabled_ = true;
    // A write failed or the folder cannot hold a lock: off until the program ends.
    bool failed_ = false;
    // While a dead text is offered or restored, the window's own changes are not this window's
    // text yet.
    bool offering_ = false;
    bool closed_ = false;
    bool busy_ = false;
    // A copy of the unsaved text has been sent to the file since it was last removed.
    bool copied_ = false;
    std::optional<Job> pending_;
};

} // namespace app
