#include "backup.h"

#include "app/documents.h"

#include <QFileInfo>

namespace {

bool hasExtension(const QString& path) {
    for (qsizetype i = path.size() - 1; i >= 0; --i) {
        const QChar c = path[i];
        if (c == '.')
            return true;
        if (c == '/' || c == '\\' || c == ':')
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
    : m_documents(documents), m_interval(interval) {}

QString AutoBackup::backupPathOf(const QString& documentPath) {
    if (hasExtension(documentPath))
        return documentPath.chopped(qMin<qsizetype>(3, documentPath.size())) +
               QStringLiteral("~bk");
    return documentPath + QStringLiteral(".~bk");
}

void AutoBackup::BackupTimerTimer() {
    if (m_interval == 0)
        return;
    if (m_interval > MaxInterval)
        m_interval = MaxInterval;
    if (m_documents.CurrentFileName().isEmpty() || m_documents.isLoading())
        return;
    if (++m_counter < m_interval)
        return;
    writeBackup();
    m_counter = 0;
}

void AutoBackup::writeBackup() {
    const QString& documentPath = m_documents.CurrentFilePath();
    const QString backupPath = backupPathOf(documentPath);
    // A document whose own name ends in "~bk" is its own backup path: never overwrite it.
    if (sameFile(backupPath, documentPath))
        return;
    try {
        writeFileBytes(backupPath, m_documents.encodedText().bytes);
    } catch (const FileError&) {
        // Skipped silently; the next attempt comes a full interval later.
    }
}
