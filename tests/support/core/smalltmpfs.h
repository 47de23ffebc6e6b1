#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace testsupport {

// Called first in a test program's main(), while it has one thread: a user who is not root gets a
// user and mount namespace of the process's own, in which it may mount a small tmpfs that no other
// process sees. The process keeps its own user and group ids, and the namespace's capabilities
// stay lowered except while a SmallTmpfs mounts or unmounts, so every other check is as before.
void enterSmallDiskNamespace();

// A real small disk: a tmpfs of 64 KiB mounted on a temporary folder while the object lives, as
// root or in the namespace above; mounted() is false where neither works, and whyNotMounted()
// names what is missing.
class SmallTmpfs {
public:
    SmallTmpfs();
    ~SmallTmpfs();
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    bool mounted() const { return mounted_; }
    const QString& whyNotMounted() const { return whyNot_; }
    QString path(const QString& name) const { return QDir(dir_.path()).filePath(name); }

    // Makes the whole disk read-only, as a read-only folder is even for root.
    bool remountReadOnly() const;
    // Leaves no byte free: a filler file takes whatever the disk still holds.
    void fill() const;

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
    QString whyNot_;
};

} // namespace testsupport

// Skips the test when no small disk can be had, saying why; as root, where nothing stops the
// mount (the CI machines), that is a failure instead.
#define QUELM_REQUIRE_SMALL_DISK(disk)                                                             \
    do {                                                                                           \
        if (!(disk).mounted()) {                                                                   \
            if (::geteuid() == 0)                                                                  \
                FAIL() << "no small disk as root: " << (disk).whyNotMounted().toStdString();       \
            else                                                                                   \
                GTEST_SKIP() << "no small disk: " << (disk).whyNotMounted().toStdString();         \
        }                                                                                          \
    } while (false)
