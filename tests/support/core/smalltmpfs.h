#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#ifdef Q_OS_LINUX
#include <sys/mount.h>
#endif

namespace testsupport {

// A real small disk: a tmpfs of 64 KiB mounted on a temporary folder while the object lives.
// Mounting needs root (the test machines run as root); mounted() is false where it cannot.
class SmallTmpfs {
public:
    SmallTmpfs() {
#ifdef Q_OS_LINUX
        mounted_ = dir_.isValid() && ::mount("tmpfs", QFile::encodeName(dir_.path()).constData(),
                                             "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") == 0;
#endif
    }
    ~SmallTmpfs() {
#ifdef Q_OS_LINUX
        if (mounted_)
            ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
#endif
    }
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    bool mounted() const {
        return mounted_;
    }
    QString path(const QString& name) const {
        return QDir(dir_.path()).filePath(name);
    }

    // Makes the whole disk read-only, as a read-only folder is even for root.
    bool remountReadOnly() const {
#ifdef Q_OS_LINUX
        return ::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs",
                       MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, "size=64k") == 0;
#else
        return false;
#endif
    }

    // Leaves no byte free: a filler file takes whatever the disk still holds.
    void fill() const {
        QFile filler(path("filler"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) {
        }
        while (filler.write("f", 1) == 1) {
        }
    }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};

} // namespace testsupport
