#pragma once

#include <QString>

namespace platform {

// An exclusive lock on the file at `path` (made when missing, never through a link) for as long
// as the object lives; the constructor waits while another process holds it. Programs that
// read, merge and replace a shared file hold it around all three steps, so that no save is lost
// between another's read and rename. isLocked() is false where no lock file can be made (a
// read-only folder); the caller then goes on unlocked.
class FileLock {
public:
    explicit FileLock(const QString& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool isLocked() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

} // namespace platform
