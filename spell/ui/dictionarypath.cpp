#include "spell/ui/dictionarypath.h"

#include <QDir>
#include <QFileInfo>

QString resolveDictionaryPath(const QString& dictionaryPath, const QString& executablePath) {
    QString path = dictionaryPath;
    if (path.compare(QLatin1String("APPLICATIONPATH"), Qt::CaseInsensitive) == 0)
        path = QDir::toNativeSeparators(QFileInfo(executablePath).absolutePath());
#ifdef Q_OS_WIN
    path = path.toUpper();
#endif
    if (!path.isEmpty() && !path.endsWith(u'/') && !path.endsWith(u'\\'))
        path += QDir::separator();
    return path;
}
