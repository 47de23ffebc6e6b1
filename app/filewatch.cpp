/*
 * Turns bursts of file system events about one file into a signal when its state has really
 * changed. Events start two timers that both lead to check, which compares the file's stamp with
 * reported_, the last state told, and emits when they differ. known_ is the state already dealt
 * with and moves in follow and acceptPresent.
 */
#include "app/filewatch.h"

#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace app {

FileStamp FileStamp::of(const QString& path) {
    FileStamp stamp;
    if (path.isEmpty())
        return stamp;
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return stamp;
    stamp.exists = true;
    stamp.size = st.st_size;
    // 5 seconds and 7 nanoseconds give 5000000007; the other branch has milliseconds at best and
    // leaves device and inode at 0.
    stamp.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    stamp.device = st.st_dev;
    stamp.inode = st.st_ino;
#else
    const QFileInfo entry(path);
    if (!entry.exists())
        return stamp;
    stamp.exists = true;
    stamp.size = entry.size();
    stamp.modifiedNs = entry.lastModified().toMSecsSinceEpoch() * 1000000;
#endif
    return stamp;
}

FileWatch::FileWatch(QObject* parent) : QObject(parent) {
    quiet_.setSingleShot(true);
    quiet_.setInterval(QuietMs);
    longest_.setSingleShot(true);
    longest_.setInterval(LongestWaitMs);
    connect(&quiet_, &QTimer::timeout, this, &FileWatch::check);
    connect(&longest_, &QTimer::timeout, this, &FileWatch::check);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &FileWatch::eventArrived);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &FileWatch::eventArrived);
}

void FileWatch::follow(const QString& path) {
    // Stops a burst still waiting, so that events of the former file cause no check of the new
    // one.
    quiet_.stop();
    longest_.stop();
    if (path != path_) {
        const QStringList watched = watcher_.files() + watcher_.directories();
        if (!watched.isEmpty())
            watcher_.removePaths(watched);
        path_ = path;
        folder_ = path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
    }
    known_ = FileStamp::of(path_);
    reported_ = known_;
    watchPaths();
}

void FileWatch::acceptPresent() {
    known_ = FileStamp::of(path_);
    reported_ = known_;
    watchPaths();
}

void FileWatch::eventArrived() {
    // Restarted by each event, unlike longest_: with an event every 60 ms quiet_ never runs out,
    // and longest_ forces the check after 500 ms.
    quiet_.start();
    if (!longest_.isActive())
        longest_.start();
}

void FileWatch::check() {
    quiet_.stop();
    longest_.stop();
    if (path_.isEmpty())
        return;
    const FileStamp now = FileStamp::of(path_);
    // A replaced file is a new one: the old watch went with the old file.
    if (now.exists && (now.inode != reported_.inode || now.device != reported_.device))
        watcher_.removePath(path_);
    watchPaths();
    if (now == reported_)
        return;
    // Set before the signal, because a slot may call acceptPresent or follow, and their newer
    // value must not be overwritten.
    reported_ = now;
    emit changed(now);
}

void FileWatch::watchPaths() {
    if (path_.isEmpty())
        return;
    // A folder or file that is not there now is watched again once it comes back: the folder
    // reports the file's return, the activation check the folder's.
    if (!watcher_.directories().contains(folder_) && QFileInfo(folder_).isDir())
        watcher_.addPath(folder_);
    if (!watcher_.files().contains(path_) && QFileInfo::exists(path_))
        watcher_.addPath(path_);
}

} // namespace app
