#include "platform/core/helpfile.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

QString resolveHelpFile(const QString& path) {
    const QFileInfo info(path);
    if (info.exists())
        return path;
    const QDir dir = info.dir();
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
        if (name.compare(info.fileName(), Qt::CaseInsensitive) == 0)
            // Not dir.filePath(): it takes a name that begins with ':' for a resource path.
            return info.path() + u'/' + name;
    }
    return path;
}

} // namespace platform
