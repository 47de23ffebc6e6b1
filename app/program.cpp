/*
 * Works out program paths and holds two process-wide values, the title and the start-up files,
 * behind getter and setter pairs.
 */
#include "app/program.h"

#include "platform/core/datapaths.h"

namespace app {

namespace {

// Made at the first call, so it is ready even for a caller that runs during static initialisation.
QString& titleStore() {
    static QString title;
    return title;
}

QStringList& filesStore() {
    static QStringList files;
    return files;
}

bool isSeparator(QChar c) {
#ifdef Q_OS_WIN
    return c == '\\' || c == ':' || c == '/';
#else
    return c == '/' || c == '\\' || c == ':';
#endif
}

} // namespace

QString programDirOf(const QString& exePath) {
#ifdef Q_OS_WIN
    const QString path = exePath.toUpper();
#else
    const QString& path = exePath;
#endif
    // cut stops just after the last separator: "/opt/q/app" gives 7 and "/opt/q/". With no
    // separator it reaches 0 and the result is empty.
    int cut = path.size();
    while (cut > 0 && !isSeparator(path[cut - 1]))
        --cut;
    return path.left(cut);
}

QString helpFilePathIn(const QString& programDir) {
    return platform::readOnlyDataFile(programDir,
                                      (ProgramTitle + QStringLiteral(".HLP")).toUpper());
}

QString applicationTitle() {
    return titleStore();
}

void setApplicationTitle(const QString& title) {
    titleStore() = title;
}

QStringList startupFiles() {
    return filesStore();
}

void setStartupFiles(const QStringList& files) {
    filesStore() = files;
}

} // namespace app
