/*
 * Finds dictionary files by trying several spellings of a name in a fixed list of folders. Names
 * that contain a folder skip the search.
 */
#include "dictionarypaths.h"

#include "platform/core/datapaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The colon catches drive-relative names such as "C:my.dct", which have no slash.
bool hasFolder(const QString& path) {
    return path.contains(QLatin1Char('/')) || path.contains(QLatin1Char('\\')) ||
           path.contains(QLatin1Char(':'));
}

// "british" gives british, british.DCT, BRITISH and BRITISH.DCT, in that order.
QStringList candidateNames(const QString& name) {
    QStringList names{name};
    if (!name.endsWith(QStringLiteral(".dct"), Qt::CaseInsensitive)) {
        names << name + QStringLiteral(".DCT");
    }
    // The count is fixed beforehand, as the loop appends to the list it reads.
    for (qsizetype i = 0, n = names.size(); i < n; ++i) {
        names << names[i].toUpper();
    }
    names.removeDuplicates();
    return names;
}

// The editor's ProgramDir for a quelm-spell installed beside it.
QString programDir() {
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

} // namespace

QStringList dictionaryFolders() {
    return platform::readOnlyDataFolders(programDir());
}

QString findDictionary(const QString& given) {
    if (hasFolder(given)) {
        return given;
    }
    QStringList folders = dictionaryFolders();
    folders << QDir::currentPath();
    // Folder order outranks spelling: any form in an earlier folder beats an exact match in a
    // later one.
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
    return platform::userDictionaryPath(programDir());
}
