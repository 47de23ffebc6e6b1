/*
 * Judges a path against ReadRules, then closes the file, reads it whole or leaves it open in the
 * caller's QFile. The three public functions differ in the Then value they pass to judge(), which
 * has one body for Unix, on a raw descriptor, and another for other systems, on QFileInfo and
 * QFile. A refusal comes back as a FileRead holding a failure code, which what() and message()
 * turn into words for the user.
 */
#include "platform/core/regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <limits>
#include <system_error>
#include <utility>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

FileRead failed(ReadFailure failure, QString reason = {}) {
    return {{}, failure, std::move(reason)};
}

#ifdef Q_OS_UNIX

// ENOTDIR counts as Missing as well: when "a.txt" is a plain file, nothing can exist at "a.txt/b".
FileRead fromErrno(int code) {
    switch (code) {
    case ENOENT:
    case ENOTDIR:
        return failed(ReadFailure::Missing);
    case EACCES:
    case EPERM:
        return failed(ReadFailure::PermissionDenied);
    case ELOOP: // O_NOFOLLOW met a symlink
        return failed(ReadFailure::NotRegular);
    default:
        return failed(ReadFailure::Other,
                      QString::fromStdString(std::generic_category().message(code)));
    }
}

// Closes the descriptor on every early return of judge(). After release() it holds -1 and the
// destructor closes nothing.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

enum class Then { Close, Read, HandOver };

FileRead judge(const QString& path, const ReadRules& rules, Then then, QFile* file = nullptr) {
    // O_NOCTTY keeps a terminal at the path from becoming the controlling one before fstat() can
    // refuse it.
    int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    if (!rules.followLinks)
        flags |= O_NOFOLLOW;
    Descriptor fd(::open(QFile::encodeName(path).constData(), flags));
    if (fd.get() < 0)
        return fromErrno(errno);
    // Asks the descriptor, not the path: a file swapped in after the open cannot change what is
    // judged.
    struct stat facts {};
    if (::fstat(fd.get(), &facts) != 0)
        return fromErrno(errno);
    if (!S_ISREG(facts.st_mode))
        return failed(ReadFailure::NotRegular);
    // Write permission for either group or others is enough to refuse: 0644 passes, 0664 does not.
    if (rules.ownOnly && (facts.st_uid != ::geteuid() || (facts.st_mode & (S_IWGRP | S_IWOTH))))
        return failed(ReadFailure::NotPrivate);
    // A maxSize of 0 means no limit, here and below.
    if (rules.maxSize > 0 && facts.st_size > rules.maxSize)
        return failed(ReadFailure::TooLarge);
    FileRead result;
    if (then == Then::Close)
        return result;
    if (then == Then::HandOver) {
        if (!file->open(fd.get(), QIODevice::ReadOnly | QIODevice::Unbuffered,
                        QFileDevice::AutoCloseHandle))
            return failed(ReadFailure::Other, file->errorString());
        // Let go only after open() has succeeded: from then on the QFile closes the descriptor,
        // and a second close could hit another file that had been given the same number.
        fd.release();
        return result;
    }
    // One byte more than allowed tells a file that grew too large from one that fits exactly.
    const qint64 limit = rules.maxSize > 0 ? rules.maxSize + 1 : std::numeric_limits<qint64>::max();
    result.bytes.reserve(qMin<qint64>(qint64(facts.st_size) + 1, limit));
    char chunk[1 << 16];
    // Runs to the end of the file, not to st_size, since the file can change after fstat(). With
    // maxSize 10 the limit is 11: a file that has grown to 15 bytes is read up to 11 and refused
    // below.
    while (result.bytes.size() < limit) {
        const qint64 want = qMin<qint64>(qint64(sizeof chunk), limit - result.bytes.size());
        const ssize_t got = ::read(fd.get(), chunk, size_t(want));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return fromErrno(errno);
        if (got == 0)
            break;
        result.bytes.append(chunk, qsizetype(got));
    }
    if (rules.maxSize > 0 && result.bytes.size() > rules.maxSize)
        return failed(ReadFailure::TooLarge);
    return result;
}

#else

enum class Then { Close, Read, HandOver };

FileRead judge(const QString& path, const ReadRules& rules, Then then, QFile* handOver = nullptr) {
    const QFileInfo info(path);
    if (!info.exists())
        return failed(ReadFailure::Missing);
    if (!info.isFile() || (!rules.followLinks && info.isSymLink()))
        return failed(ReadFailure::NotRegular);
    if (rules.maxSize > 0 && info.size() > rules.maxSize)
        return failed(ReadFailure::TooLarge);
    QFile own(path);
    QFile& file = handOver ? *handOver : own;
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return file.error() == QFileDevice::PermissionsError
                   ? failed(ReadFailure::PermissionDenied)
                   : failed(ReadFailure::Other, file.errorString());
    FileRead result;
    // For HandOver the caller's QFile stays open from here; for Close the local one closes as it
    // goes out of scope.
    if (then != Then::Read)
        return result;
    // The extra byte serves the size check below, as in the Unix body.
    result.bytes = rules.maxSize > 0 ? file.read(rules.maxSize + 1) : file.readAll();
    if (file.error() != QFileDevice::NoError)
        return failed(ReadFailure::Other, file.errorString());
    if (rules.maxSize > 0 && result.bytes.size() > rules.maxSize)
        return failed(ReadFailure::TooLarge);
    return result;
}

#endif

} // namespace

QString FileRead::what() const {
    switch (failure) {
    case ReadFailure::None:
        break;
    case ReadFailure::Missing:
        return QStringLiteral("cannot be read: no such file");
    case ReadFailure::NotRegular:
        return QStringLiteral("is not a regular file");
    case ReadFailure::PermissionDenied:
        return QStringLiteral("cannot be read: permission denied");
    case ReadFailure::NotPrivate:
        return QStringLiteral("is not a private file of this user");
    case ReadFailure::TooLarge:
        return QStringLiteral("is too large");
    case ReadFailure::Other:
        return QStringLiteral("cannot be read: %1").arg(reason);
    }
    // Reached for None: a success has nothing to tell.
    return {};
}

QString FileRead::message(const QString& path) const {
    return QDir::toNativeSeparators(path) + QLatin1Char(' ') + what();
}

FileRead readRegularFile(const QString& path, const ReadRules& rules) {
    return judge(path, rules, Then::Read);
}

FileRead checkRegularFile(const QString& path, const ReadRules& rules) {
    return judge(path, rules, Then::Close);
}

FileRead openRegularFile(QFile& file, const QString& path, const ReadRules& rules) {
    return judge(path, rules, Then::HandOver, &file);
}

} // namespace platform
