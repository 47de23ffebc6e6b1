/*
 * Saves a text under a fresh name in the recovery folder, with folder and file open to the owner
 * alone.
 */
#include "app/keptcopy.h"

#include "app/privatefolder.h"
#include "document/textfile.h"

#include <QDir>
#include <QFileInfo>

namespace app {

using document::encodeRecovery;
using document::FileError;
using document::RecoveryRecord;
using document::writeFileBytes;

QString keepReplacedText(const QString& folder, const RecoveryRecord& record) {
    // mkpath also succeeds for a folder that is already there, so the permissions below are set
    // again at each call.
    if (!QDir().mkpath(folder))
        throw FileError(
            QStringLiteral("Cannot make the folder %1").arg(QDir::toNativeSeparators(folder)));
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The name is appended directly, which is why `folder` must end with its separator.
    const QString stem = folder + QStringLiteral("kept-") +
                         record.written.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString path = stem + QStringLiteral(".kept");
    // Texts kept within the same second must not overwrite each other: the first has no number,
    // the next ones end in "-2.kept" and "-3.kept".
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = stem + QStringLiteral("-%1.kept").arg(n);
    // Private before the text is in it: a write that replaces a file keeps its mode.
    createPrivateFile(path);
    writeFileBytes(path, encodeRecovery(record), platform::WriteTarget::Backup);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return path;
}

} // namespace app
