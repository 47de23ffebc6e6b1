#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

namespace app {

// What tells one state of a file from another: size, modification time to the nanosecond and the
// file's identity (device and inode where the system has them), so a file replaced by another
// of the same size and time still counts as changed.
struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    quint64 device = 0;
    quint64 inode = 0;
    bool operator==(const FileStamp&) const = default;

    static FileStamp of(const QString& path);
};

// Watches one file for changes made by anyone else. The file and its folder are watched through
// the system's notifications, so a writer that replaces the file by a rename is seen too; the
// file is watched again after every replace. Events come in bursts (a writer's several writes, a
// sync tool's delete and rename): the file is looked at once the burst has been quiet for
// QuietMs, or LongestWaitMs after its first event. Nothing runs while nothing happens: no timer,
// no polling.
class FileWatch : public QObject {
    Q_OBJECT
public:
    static constexpr int QuietMs = 100;
    static constexpr int LongestWaitMs = 500;

    explicit FileWatch(QObject* parent = nullptr);

    // Starts watching `path` as it is now (none when empty); its present state is the known one.
    void follow(const QString& path);
    const QString& path() const { return path_; }
    // The file's state when it was last known (followed or accepted).
    const FileStamp& known() const { return known_; }
    // The present state becomes the known one: the change has been dealt with.
    void acceptPresent();
    // Looks at the file at once, as after a burst of events (the window was activated: some file
    // systems send no events).
    void check();

signals:
    // The file is not as it was at the last report (or as it was known); `stamp` is its state
    // now, which may be the known one again. A file that keeps a state is reported once.
    void changed(const FileStamp& stamp);

private:
    void eventArrived();
    void watchPaths();

    QFileSystemWatcher watcher_;
    QTimer quiet_;
    QTimer longest_;
    QString path_;
    QString folder_;
    FileStamp known_;
    FileStamp reported_;
};

} // namespace app
