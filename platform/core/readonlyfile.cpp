/*
 * Decides whether an existing file may be changed; a missing path or a folder counts as
 * changeable.
 */
#include "platform/core/readonlyfile.h"

#include <QFileInfo>

namespace platform {

bool isReadOnlyFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        return false;
    return !info.isWritable() || !info.permissions().testFlag(QFileDevice::WriteOwner);
}

} // namespace platform
