/*
 * Saves a whole file by one of two routes and turns a failed step into a reason for the user.
 * write() picks the route: replace() fills a temporary file, syncs it and renames it over the
 * target, while writeInPlace() keeps the old bytes in memory and has overwrite() put the new ones
 * over them. replace() also falls back to writing in place when a document's temporary file cannot
 * be made. Each step returns nothing on success, and the first failure stops the steps after it.
 */
#include "platform/core/checkedfilewriter.h"

#include "platform/core/stalesaves.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <cerrno>
#include <system_error>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

// replace() compares a reason with this text to recognise a full disk, so every such failure must
// be reported with this same string.
const QString DiskFull = QStringLiteral("the disk is full");

QString reasonOf(const WriteStepError& error) {
    if (error.kind == QFileDevice::ResourceError)
        return DiskFull;
    return error.text.isEmpty() ? QStringLiteral("unknown error") : error.text;
}

WriteStepError errorOf(const QFileDevice& file) {
    return {file.error(), file.errorString()};
}

// The file a document path names: symlinks followed to their end, as QSaveFile follows them.
QString resolvedPath(const QString& path) {
    QString resolved = path;
    QFileInfo info(path);
    // The limit ends the walk when links form a circle. A path that is no link comes back
    // unchanged.
    for (int hops = 0; info.isSymLink() && hops < 40; ++hops) {
        resolved = info.symLinkTarget();
        info.setFile(resolved);
    }
    return resolved;
}

bool isRegularFileOrNothing(const QString& path) {
    const QFileInfo entry(path);
    // exists() and isFile() look through a symlink, so the link itself needs its own test; without
    // it a link to a missing file would pass as nothing there.
    return !entry.isSymLink() && (!entry.exists() || entry.isFile());
}

// Stays at its defaults for a missing file, for one that is not regular and on systems other than
// Unix; then no owner is copied and no hard links are assumed.
struct Owner {
    bool known = false;
    bool sharedByLinks = false;
#ifdef Q_OS_UNIX
    uid_t uid = 0;
    gid_t gid = 0;
#endif
};

Owner ownerOf(const QString& path) {
    Owner owner;
#ifdef Q_OS_UNIX
    struct stat facts {};
    if (::stat(QFile::encodeName(path).constData(), &facts) == 0 && S_ISREG(facts.st_mode)) {
        owner.known = true;
        // One name gives a count of 1; a second hard link makes it 2.
        owner.sharedByLinks = facts.st_nlink > 1;
        owner.uid = facts.st_uid;
        owner.gid = facts.st_gid;
    }
#else
    Q_UNUSED(path);
#endif
    return owner;
}

// Gives the new file the old one's owner and group, or at least its group, where the system
// lets this user do so; otherwise it stays the writer's own.
void keepOwner(const QFileDevice& file, const Owner& owner) {
#ifdef Q_OS_UNIX
    if (!owner.known || file.handle() < 0)
        return;
    if (::fchown(file.handle(), owner.uid, owner.gid) == 0)
        return;
    // The group alone, then; when that fails too the file stays the writer's own.
    [[maybe_unused]] const int groupKept = ::fchown(file.handle(), uid_t(-1), owner.gid);
#else
    Q_UNUSED(file);
    Q_UNUSED(owner);
#endif
}

// Words for a save that has already failed, so the folder is either missing or taken to be
// unwritable.
QString folderReason(const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    const QString reason = QFileInfo(folder).isDir()
                               ? QStringLiteral("the folder %1 cannot be written to")
                               : QStringLiteral("the folder %1 does not exist");
    return reason.arg(QDir::toNativeSeparators(folder));
}

} // namespace

std::optional<WriteStepError> CheckedFileWriter::openTemporary(QSaveFile& file) const {
    // Without Qt's buffer, write() itself meets a full disk instead of leaving it to a later
    // flush.
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return std::nullopt;
    return errorOf(file);
}

std::optional<WriteStepError> CheckedFileWriter::writeAll(QFileDevice& file,
                                                          const QByteArray& bytes) const {
    const qint64 written = file.write(bytes);
    if (written == bytes.size())
        return std::nullopt;
    // A device error explains a short write best. Without one the counts are given, as in "only
    // 4096 of 10000 bytes were written"; qMax turns the -1 of a failed write into 0.
    if (file.error() != QFileDevice::NoError)
        return errorOf(file);
    return WriteStepError{QFileDevice::WriteError,
                          QStringLiteral("only %1 of %2 bytes were written")
                              .arg(qMax<qint64>(written, 0))
                              .arg(bytes.size())};
}

std::optional<WriteStepError> CheckedFileWriter::flushToDisk(QFileDevice& file) const {
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return errorOf(file);
#ifdef Q_OS_UNIX
    // A file system that allocates late (or a network one) reports a full disk only here.
    if (::fsync(file.handle()) != 0 && errno != EINVAL) {
        // Copied at once, before another call can change errno. A used-up quota (EDQUOT) counts as
        // a full disk. EINVAL, from a file that cannot be synced, does not get here and is no
        // failure.
        const int code = errno;
        const bool full = code == ENOSPC || code == EDQUOT;
        return WriteStepError{full ? QFileDevice::ResourceError : QFileDevice::WriteError,
                              QString::fromStdString(std::generic_category().message(code))};
    }
#endif
    return std::nullopt;
}

std::optional<WriteStepError> CheckedFileWriter::commit(QSaveFile& file) const {
    if (file.commit())
        return std::nullopt;
    return errorOf(file);
}

std::optional<QString> CheckedFileWriter::write(const QString& path, const QByteArray& bytes,
                                                WriteTarget target) const {
    if (target == WriteTarget::Backup) {
        if (!isRegularFileOrNothing(path))
            return QStringLiteral("it is not a regular file");
        // The path is known not to be a link, so it serves as its own final path.
        return replace(path, path, bytes, target);
    }
    const QString finalPath = resolvedPath(path);
    // A FIFO or a device is never replaced by a regular file of the same name.
    const QFileInfo existing(finalPath);
    if (existing.exists() && !existing.isFile())
        return QStringLiteral("it is not a regular file");
    // A rename would give the new content to this name alone and leave the other hard links on the
    // old file.
    if (ownerOf(finalPath).sharedByLinks)
        return writeInPlace(finalPath, bytes);
    return replace(path, finalPath, bytes, target);
}

std::optional<QString> CheckedFileWriter::replace(const QString& path, const QString& finalPath,
                                                  const QByteArray& bytes,
                                                  WriteTarget target) const {
    // Must be read before the commit, after which finalPath names the new file.
    const Owner owner = ownerOf(finalPath);
    removeStaleSaves(finalPath);
    QSaveFile file(path);
    if (const auto failed = openTemporary(file)) {
        if (target == WriteTarget::Backup)
            return reasonOf(*failed);
        // No new file can be made beside the old one (a read-only folder): write in place.
        std::optional<QString> reason = reasonOf(*failed);
        // Only an existing file can be written in place. A full disk is reported as such, since
        // blaming the folder would mislead.
        if (QFileInfo(finalPath).isFile()) {
            reason = writeInPlace(finalPath, bytes);
            if (!reason || *reason == DiskFull)
                return reason;
        }
        if (!QFileInfo(QFileInfo(finalPath).absolutePath()).isWritable())
            return folderReason(finalPath);
        // The latest reason stands: that of the attempt in place if there was one, otherwise that
        // of the temporary file.
        return reason;
    }
    // Both calls need the open descriptor, so they come before the commit closes the file.
    keepOwner(file, owner);
    markPendingSave(file.handle());
    auto failed = writeAll(file, bytes);
    if (!failed)
        failed = flushToDisk(file);
    if (failed) {
        // Drops the temporary file; the target has not been touched yet.
        file.cancelWriting();
        return reasonOf(*failed);
    }
    // A link planted while the backup was being written must not receive it.
    if (target == WriteTarget::Backup && !isRegularFileOrNothing(path)) {
        file.cancelWriting();
        return QStringLiteral("it is not a regular file");
    }
    if (const auto notCommitted = commit(file))
        return reasonOf(*notCommitted);
    // Goes by path, as the descriptor is closed and the file now has its final name.
    clearPendingSave(finalPath);
    syncFolderOf(finalPath);
    const qint64 size = QFileInfo(finalPath).size();
    if (size != bytes.size())
        return QStringLiteral("the saved file holds %1 bytes instead of %2")
            .arg(size)
            .arg(bytes.size());
    return std::nullopt;
}

std::optional<QString> CheckedFileWriter::writeInPlace(const QString& path,
                                                       const QByteArray& bytes) const {
    QFile file(path);
    // ReadWrite does not truncate, so the old bytes are still there to be read and kept for a
    // restore.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return reasonOf(errorOf(file));
    const QByteArray old = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return reasonOf(errorOf(file));
    // Only the growth needs new space: from 1000 to 5000 bytes with 3000 free, 4000 are needed and
    // the save is refused before anything is overwritten. A file that shrinks or keeps its size
    // skips the check.
    const qint64 growth = bytes.size() - old.size();
    const QStorageInfo storage(path);
    if (growth > 0 && storage.isValid() && storage.bytesAvailable() >= 0 &&
        storage.bytesAvailable() < growth)
        return DiskFull;
    return overwrite(file, old, bytes);
}

std::optional<QString> CheckedFileWriter::overwrite(QFile& file, const QByteArray& old,
                                                    const QByteArray& bytes) const {
    std::optional<WriteStepError> failed;
    // Reading the old bytes left the position at the end of the file.
    if (!file.seek(0))
        failed = errorOf(file);
    if (!failed)
        failed = writeAll(file, bytes);
    // Cuts off the tail of a longer old text: 600 bytes written over 1000 would leave 400 old ones
    // behind. Done after the write, so a failed write has not shortened the file.
    if (!failed && !file.resize(bytes.size()))
        failed = errorOf(file);
    if (!failed)
        failed = flushToDisk(file);
    if (!failed)
        return std::nullopt;
    // The old bytes fitted where they were, so they fit again.
    if (file.seek(0) && file.write(old) == old.size())
        file.resize(old.size());
    file.flush();
#ifdef Q_OS_UNIX
    ::fsync(file.handle());
#endif
    // Reports the step that failed first, whatever happened while the old bytes were put back.
    return reasonOf(*failed);
}

void syncFolderOf(const QString& path) {
#ifdef Q_OS_UNIX
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The file already has its new content, so a folder that cannot be opened does not count as a
    // failed save.
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
#else
    Q_UNUSED(path);
#endif
}

std::optional<QString> writeFileChecked(const QString& path, const QByteArray& bytes,
                                        WriteTarget target) {
    // The writer has no state of its own, so all calls can share one.
    static const CheckedFileWriter writer;
    return writer.write(path, bytes, target);
}

} // namespace platform
