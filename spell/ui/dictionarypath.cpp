/*
 * Turns the dictionary path setting into a folder ready to be joined with a file name, replacing a
 * placeholder by the folder looked up for the named dictionary.
 */
#include "spell/ui/dictionarypath.h"

#include "platform/core/datapaths.h"

#include <QDir>
#include <QFileInfo>

namespace spell::ui {

QString resolveDictionaryPath(const QString& dictionaryPath, const QString& executablePath,
                              const QString& dictionaryName) {
    QString path = dictionaryPath;
    if (path.compare(QLatin1String("APPLICATIONPATH"), Qt::CaseInsensitive) == 0) {
        const QString programDir = QFileInfo(executablePath).absolutePath() + QLatin1Char('/');
        const QString file = platform::dictionaryPath(programDir, dictionaryName);
        path = QDir::toNativeSeparators(QFileInfo(file).absolutePath());
    }
#ifdef Q_OS_WIN
    path = path.toUpper();
#endif
    // An empty path stays empty, since a lone separator would name the root folder.
    if (!path.isEmpty() && !path.endsWith(u'/') && !path.endsWith(u'\\'))
        path += QDir::separator();
    return path;
}

} // namespace spell::ui
