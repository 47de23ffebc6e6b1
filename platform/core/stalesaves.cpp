/*
 * Marks a file while it is being saved, takes the mark off once the file is in place, and deletes
 * marked files that were left behind. A save calls markPendingSave() first and clearPendingSave()
 * last; removeStaleSaves() relies on that order, as it unlinks only what still carries the mark.
 * Outside Linux all three do nothing.
 */
#include "platform/core/stalesaves.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_LINUX
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

#ifdef Q_OS_LINUX
const char* const PendingMark = "user.quelm97.pending";
#endif

// Qt names the file NAME.XXXXXX with six ASCII letters.
bool isTemporaryName(const QString& name, const QString& target) {
    // For "a.txt" the length must be 5 + 7 = 12. "a.txt.backup" fits and ends in six letters, so
    // the name alone cannot decide and the mark is checked too.
    if (name.size() != target.size() + 7 || !name.startsWith(target + QLatin1Char('.')))
        return false;
    for (const QChar c : QStringView(name).last(6))
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')))
            return false;
    return true;
}

} // namespace

void markPendingSave(int fd) {
#ifdef Q_OS_LINUX
    if (fd >= 0)
        (void)::fsetxattr(fd, PendingMark, "1", 1, 0);
#else
    Q_UNUSED(fd);
#endif
}

void clearPendingSave(const QString& path) {
#ifdef Q_OS_LINUX
    (void)::removexattr(QFile::encodeName(path).constData(), PendingMark);
#else
    Q_UNUSED(path);
#endif
}

void removeStaleSaves(const QString& path) {
#ifdef Q_OS_LINUX
    const QFileInfo target(path);
    const QDir folder = target.absoluteDir();
    const QString name = target.fileName();
    const QDateTime untouchedSince = QDateTime::currentDateTimeUtc().addSecs(-60);
    const QStringList candidates = folder.entryList({name + QStringLiteral(".??????")},
                                                    QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& candidate : candidates) {
        if (!isTemporaryName(candidate, name))
            continue;
        const QByteArray file = QFile::encodeName(folder.filePath(candidate));
        struct stat facts {};
        // lstat() keeps a symlink from being judged by its target. A link count above 1 means the
        // file also has another name, so it stays.
        if (::lstat(file.constData(), &facts) != 0 || !S_ISREG(facts.st_mode) ||
            facts.st_uid != ::geteuid() || facts.st_nlink != 1 ||
            QDateTime::fromSecsSinceEpoch(facts.st_mtime, Qt::UTC) > untouchedSince)
            continue;
        // Size 0 only asks whether the mark is there; a negative result leaves the file alone.
        if (::lgetxattr(file.constData(), PendingMark, nullptr, 0) >= 0)
            ::unlink(file.constData());
    }
#else
    Q_UNUSED(path);
#endif
}

} // namespace platform
