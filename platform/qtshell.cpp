#include "platform/qtshell.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace platform {

namespace {

bool startDetached(const QString& program, const QStringList& arguments,
                   const QString& workingDir) {
    return QProcess::startDetached(program, arguments, workingDir);
}

QString findOnPath(const QString& program) {
    return QStandardPaths::findExecutable(program);
}

} // namespace

QtShell::QtShell() : QtShell(startDetached, findOnPath) {}

QtShell::QtShell(Starter start, Finder find) : start_(std::move(start)), find_(std::move(find)) {}

#ifdef Q_OS_WIN

bool QtShell::launchWordProcessor(const QString& path, const QString& workingDir) {
    // write.exe is in the system folder on every Windows and starts WordPad.
    return start_(QStringLiteral("write.exe"), {QDir::toNativeSeparators(path)}, workingDir);
}

bool QtShell::dialerAvailable() const {
    return !find_(QStringLiteral("dialer.exe")).isEmpty();
}

bool QtShell::launchDialer() {
    return start_(QStringLiteral("dialer.exe"), {}, QString());
}

bool QtShell::launchFileManager() {
    return start_(QStringLiteral("explorer.exe"), {}, QString());
}

#else

namespace {

// An absolute path never starts with "-", so no program can take it for an option.
QString absolutePath(const QString& path, const QString& workingDir) {
    return QDir(workingDir).absoluteFilePath(path);
}

} // namespace

bool QtShell::launchWordProcessor(const QString& path, const QString& workingDir) {
    const QString document = absolutePath(path, workingDir);
    const QString dir = QFileInfo::exists(workingDir) ? workingDir : QString();
    if (const QString office = find_(QStringLiteral("libreoffice")); !office.isEmpty())
        return start_(office, {QStringLiteral("--writer"), document}, dir);
    if (const QString writer = find_(QStringLiteral("lowriter")); !writer.isEmpty())
        return start_(writer, {document}, dir);
    return start_(QStringLiteral("xdg-open"), {document}, dir);
}

bool QtShell::dialerAvailable() const {
    return false;
}

bool QtShell::launchDialer() {
    return false;
}

bool QtShell::launchFileManager() {
    return start_(QStringLiteral("xdg-open"), {QDir::homePath()}, QString());
}

#endif

} // namespace platform
