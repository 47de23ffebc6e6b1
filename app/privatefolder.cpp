/*
 * Makes a folder and creates or reads files meant for the current user alone. On Unix each step
 * goes through system calls, so that modes, ownership and links are handled explicitly; elsewhere
 * Qt's file classes do the work and no mode is set.
 */
#include "app/privatefolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace app {

#ifdef Q_OS_UNIX

bool ensurePrivateFolder(const QString& folder) {
    // A trailing slash would make lstat() follow a link to its target; cleanPath() removes it, so
    // the link itself is examined.
    const QByteArray name = QFile::encodeName(QDir::cleanPath(folder));
    if (::mkdir(name.constData(), 0700) == 0)
        return true;
    if (errno != EEXIST)
        return false;
    struct stat facts {};
    if (::lstat(name.constData(), &facts) != 0 || !S_ISDIR(facts.st_mode) ||
        facts.st_uid != ::geteuid())
        return false;
    return (facts.st_mode & 077) == 0 || ::chmod(name.constData(), 0700) == 0;
}

bool createPrivateFile(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // The mode asked for is narrowed by the umask only, never widened; make it exact.
    const bool exact = ::fchmod(fd, 0600) == 0;
    ::close(fd);
    return exact;
}

std::optional<QByteArray> readPrivateFile(const QString& path, qint64 maxBytes) {
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat facts {};
    QFile file;
    // The checks look at the open descriptor, not the path, so the file tested is the file read.
    // O_NONBLOCK keeps the open() above from waiting on a pipe without a writer.
    if (::fstat(fd, &facts) != 0 || !S_ISREG(facts.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
    // A longer file is cut at maxBytes; an empty one gives an empty array, not nullopt.
    QByteArray bytes = file.read(maxBytes);
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

#else

bool ensurePrivateFolder(const QString& folder) {
    return QDir().mkpath(folder);
}

bool createPrivateFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
}

std::optional<QByteArray> readPrivateFile(const QString& path, qint64 maxBytes) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || QFileInfo(path).isSymLink() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.read(maxBytes);
}

#endif

} // namespace app
