/*
 * Gives tests a disk that really runs full or read-only, by mounting a 64 KiB tmpfs on a temporary
 * folder. For a user who is not root, enterSmallDiskNamespace() must first have set up a user and
 * mount namespace; its outcome is kept in the string behind namespaceMissing(), which the
 * SmallTmpfs constructor reads. Mount calls go through withMountRight(), which raises the one
 * capability they need and lowers it again. Elsewhere than on Linux nothing is mounted and the
 * object only says why.
 */
#include "support/core/smalltmpfs.h"

#include <QByteArray>
#include <QFile>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#endif

namespace testsupport {

namespace {

// Why this process cannot mount, when it is not root and has no namespace to mount in.
QString& namespaceMissing() {
    // This first text stands until enterSmallDiskNamespace() replaces or clears it, so a program
    // that never calls that function gets a fitting reason. An empty string means that mounting
    // may be tried.
    static QString why = QStringLiteral("not root, and no user namespace was entered");
    return why;
}

// Reads errno, so call it straight after the failing call, before another one can change the
// value.
QString lastError(const char* what) {
    return QStringLiteral("%1: %2").arg(QLatin1String(what),
                                        QString::fromLocal8Bit(std::strerror(errno)));
}

#ifdef Q_OS_LINUX
bool writeProcFile(const char* path, const QByteArray& text) {
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    // The kernel takes an id map in a single write, so a short write counts as failure and is not
    // continued.
    const bool written =
        fd >= 0 && ::write(fd, text.constData(), size_t(text.size())) == text.size();
    if (fd >= 0)
        ::close(fd);
    return written;
}

// Changes the calling thread's effective capabilities.
template <typename Change> bool changeEffective(Change change) {
    // Pid 0 means the calling thread. Version 3 spreads the capability bits over two 32-bit words,
    // hence the array of two.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    // capset replaces the permitted and inheritable sets as well, so the change is made on the
    // values just read to leave those as they were.
    change(data);
    return ::syscall(SYS_capset, &header, data) == 0;
}

bool setMountRight(bool raised) {
    return changeEffective([raised](__user_cap_data_struct* data) {
        auto& effective = data[CAP_TO_INDEX(CAP_SYS_ADMIN)].effective;
        effective = raised ? effective | CAP_TO_MASK(CAP_SYS_ADMIN)
                           : effective & ~CAP_TO_MASK(CAP_SYS_ADMIN);
    });
}

// Calls `call` with the namespace's CAP_SYS_ADMIN raised for it alone; root has it anyway.
template <typename Call> int withMountRight(Call call) {
    const bool raised = ::geteuid() != 0 && setMountRight(true);
    const int result = call();
    // Lowering the right makes another system call that may overwrite errno, and the constructor
    // still reads it through lastError() to explain a failed mount.
    const int error = errno;
    if (raised)
        setMountRight(false);
    errno = error;
    return result;
}
#endif

} // namespace

void enterSmallDiskNamespace() {
#ifdef Q_OS_LINUX
    if (::geteuid() == 0)
        return;
    // Both ids are read before unshare: in the new namespace they would read as the overflow id
    // until the maps are written.
    const QByteArray uid = QByteArray::number(::geteuid());
    const QByteArray gid = QByteArray::number(::getegid());
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
        namespaceMissing() =
            QStringLiteral("not root, and ") + lastError("unshare of a user and mount namespace");
        return;
    }
    // The order matters: an unprivileged process may write gid_map only after setgroups is denied.
    // Each map covers one id and keeps its number, so user 1000 writes "1000 1000 1".
    if (!writeProcFile("/proc/self/setgroups", "deny") ||
        !writeProcFile("/proc/self/uid_map", uid + ' ' + uid + " 1") ||
        !writeProcFile("/proc/self/gid_map", gid + ' ' + gid + " 1")) {
        namespaceMissing() =
            QStringLiteral("not root, and ") + lastError("mapping the user into its namespace");
        return;
    }
    // Clears the effective sets only. The permitted sets stay, which is what lets setMountRight()
    // raise CAP_SYS_ADMIN later.
    if (!changeEffective(
            [](__user_cap_data_struct* data) { data[0].effective = data[1].effective = 0; })) {
        namespaceMissing() = lastError("lowering the namespace's capabilities");
        return;
    }
    namespaceMissing().clear();
#endif
}

SmallTmpfs::SmallTmpfs() {
#ifdef Q_OS_LINUX
    if (!dir_.isValid()) {
        whyNot_ = QStringLiteral("no temporary folder to mount on");
        return;
    }
    if (::geteuid() != 0 && !namespaceMissing().isEmpty()) {
        whyNot_ = namespaceMissing();
        return;
    }
    const QByteArray at = QFile::encodeName(dir_.path());
    mounted_ =
        withMountRight([&] {
            return ::mount("tmpfs", at.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k");
        }) == 0;
    if (!mounted_)
        whyNot_ = lastError("mount of a tmpfs");
#else
    whyNot_ = QStringLiteral("a tmpfs is mounted only on Linux");
#endif
}

SmallTmpfs::~SmallTmpfs() {
#ifdef Q_OS_LINUX
    if (mounted_) {
        const QByteArray at = QFile::encodeName(dir_.path());
        // Runs before dir_ is destroyed, so the folder is no longer a mount point when
        // QTemporaryDir removes it. MNT_DETACH lets the unmount succeed even if a file there is
        // still open.
        withMountRight([&] { return ::umount2(at.constData(), MNT_DETACH); });
    }
#endif
}

bool SmallTmpfs::remountReadOnly() const {
#ifdef Q_OS_LINUX
    const QByteArray at = QFile::encodeName(dir_.path());
    // A remount sets the flags anew, so nosuid and nodev are given again beside the read-only
    // flag.
    return withMountRight([&] {
               return ::mount("tmpfs", at.constData(), "tmpfs",
                              MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, "size=64k");
           }) == 0;
#else
    return false;
#endif
}

void SmallTmpfs::fill() const {
    QFile filler(path(QStringLiteral("filler")));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    // Whole blocks go first for speed, then single bytes use up what is left of less than a block.
    // Being unbuffered, each write reports at once whether it fitted. The loops end only on a
    // write that falls short, so call this only while mounted(); otherwise the path lies on the
    // ordinary disk.
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) {
    }
    while (filler.write("f", 1) == 1) {
    }
}

} // namespace testsupport
