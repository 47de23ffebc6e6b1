#include "dictionarypaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString UserDictionaryName = QStringLiteral("USERDCT.TXT");

bool hasFolder(const QString& path) {
    return path.contains(QLatin1Char('/')) || path.contains(QLatin1Char('\\')) ||
           path.contains(QLatin1Char(':'));
}

QStringList candidateNames(const QString& name) {
    QStringList names{name};
    if (!name.endsWith(QStringLiteral(".dct"), Qt::CaseInsensitive)) {
        names << name + QStringLiteral(".DCT");
    }
    for (qsizetype i = 0, n = names.size(); i < n; ++i) {
        names << names[i].toUpper();
    }
    names.removeDuplicates();
    return names;
}

} // namespace

QStringList dictionaryFolders() {
    const QDir program(QCoreApplication::applicationDirPath());
    return {program.path(), QDir::cleanPath(program.filePath(QStringLiteral("../share/quelm97")))};
}

QString findDictionary(const QString& given) {
    if (hasFolder(given)) {
        return given;
    }
    QStringList folders = dictionaryFolders();
    folders << QDir::currentPath();
    for (const QString& folder : folders) {
        for (const QString& name : candidateNames(given)) {
            const QString path = QDir(folder).filePath(name);
            if (QFileInfo(path).isFile()) {
                return path;
            }
        }
    }
    return given;
}

QString defaultUserDictionary() {
#ifdef Q_OS_WIN
    return QDir(QCoreApplication::applicationDirPath()).filePath(UserDictionaryName);
#else
    // The editor's data folder is named after the editor, not after this tool.
    const QString tool = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("Quelm97"));
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QCoreApplication::setApplicationName(tool);
    return QDir(folder).filePath(UserDictionaryName);
#endif
}
