#include "platform/core/datapaths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

namespace {

// The per-user folder is named after the program, not after the running executable's
// application name, so quelm-spell finds the same user dictionary as the editor.
const QString DataFolderName = QStringLiteral("Quelm97");
const QString UserDictionaryName = QStringLiteral("USERDCT.TXT");

QString withSeparator(const QString& folder) {
    return folder.endsWith('/') || folder.endsWith('\\') ? folder : folder + '/';
}

} // namespace

DataLayout nativeDataLayout() {
#ifdef Q_OS_WIN
    return DataLayout::BesideProgram;
#else
    return DataLayout::PerUser;
#endif
}

QStringList readOnlyDataFolders(const QString& programDir) {
    QStringList folders{programDir};
#ifndef Q_OS_WIN
    // The installed data folder, relative to the installed program so that a staged (DESTDIR)
    // or moved installation finds its own data.
    if (!programDir.isEmpty())
        folders.append(withSeparator(
            QDir::cleanPath(programDir + QStringLiteral(QUELM_INSTALLED_DATA_FROM_BIN))));
#endif
    return folders;
}

QString readOnlyDataFile(const QString& programDir, const QString& name) {
    for (const QString& folder : readOnlyDataFolders(programDir)) {
        if (QFileInfo(folder + name).isFile())
            return folder + name;
    }
    return programDir + name;
}

QString userDataFolder(const QString& programDir, DataLayout layout) {
    if (layout == DataLayout::BesideProgram)
        return programDir;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                           '/' + DataFolderName;
    QDir().mkpath(folder);
    return folder + '/';
}

QString dictionaryPath(const QString& programDir, const QString& name) {
    return readOnlyDataFile(programDir, name);
}

QString userDictionaryPath(const QString& programDir, DataLayout layout) {
    return userDataFolder(programDir, layout) + UserDictionaryName;
}

} // namespace platform
