#include "backup.h"

#include "app/documents.h"

#include <QFileInfo>

namespace app {

using document::FileError;
using document::writeFileBytes;

namespace {

bool isSeparator(QChar c) {
    return c == '/' || c == '\\' || c == ':';
}

qsizetype nameLength(const QString& path) {
    qsizetype start = path.size();
    while (start > 0 && !isSeparator(path[start - 1]))
        --start;
    return path.size() - start;
}

bool hasExtension(const QString& path) {
    for (qsizetype i = path.size() - 1; i >= 0; --i) {
        const QChar c = path[i];
        if (c == '.')
            return true;
        if (isSeparator(c))
            return false;
    }
    return false;
}

bool sameFile(const QString& a, const QString& b) {
    if (a == b)
        return true;
    const QFileInfo first(a);
    const QFileInfo second(b);
    return first.exists() && second.exists() &&
           first.canonicalFilePath() == second.canonicalFilePath();
}

} // namespace

AutoBackup::AutoBackup(Documents& documents, quint8 interval)
    : documents_(documents), interval_(interval) {}

QString AutoBackup::backupPathOf(const QString& documentPath) {
    // Replacing three characters of a shorter name would reach into the folder's name, or give
    // every such name in a folder the same backup.
    if (nameLength(documentPath) < 4)
        return documentPath + QStringLiteral("~bk");
    if (hasExtension(documentPath))
        return documentPath.chopped(qMin<qsizetype>(3, documentPath.size())) +
               QStringLiteral("~bk");
    return documentPath + QStringLiteral(".~bk");
}

void AutoBackup::BackupTimerTimer() {
    if (interval_ == 0)
        return;
    if (interval_ > MaxInterval)
        interval_ = MaxInterval;
    if (documents_.CurrentFileName().isEmpty() || documents_.isLoading())
        return;
    if (++counter_ < interval_)
        return;
    writeBackup();
    counter_ = 0;
    if (backedUp_)
        backedUp_();
}

void AutoBackup::writeBackup() {
    const QString& documentPath = documents_.CurrentFilePath();
    const QString backupPath = backupPathOf(documentPath);
    // A document whose own name ends in "~bk" is its own backup path: never overwrite it.
    if (sameFile(backupPath, documentPath))
        return;
    try {
        writeFileBytes(backupPath, documents_.encodedText().bytes, platform::WriteTarget::Backup);
    } catch (const FileError&) {
        // Skipped silently; the next attempt comes a full interval later.
    }
}

} // namespace app
