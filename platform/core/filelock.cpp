/*
 * Holds a flock() on the opened file from the constructor until the destructor closes the
 * descriptor; fd_ stays -1 when the open or the lock fails.
 */
#include "platform/core/filelock.h"

#include <QFile>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace platform {

FileLock::FileLock(const QString& path) {
#ifdef Q_OS_UNIX
    fd_ = ::open(QFile::encodeName(path).constData(),
                 O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd_ < 0)
        return;
    int locked = -1;
    // A signal can interrupt the wait, so EINTR tries again.
    do
        locked = ::flock(fd_, LOCK_EX);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        ::close(fd_);
        fd_ = -1;
    }
#else
    Q_UNUSED(path);
#endif
}

FileLock::~FileLock() {
#ifdef Q_OS_UNIX
    if (fd_ >= 0)
        ::close(fd_);
#endif
}

} // namespace platform
