#include "platform/qtshell.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

namespace platform {

namespace {

// xdg-open ends at once with a failing status when no program takes the document, and with
// success when the desktop has handed it on; without a desktop it runs the program itself and
// stays, which counts as started. A detached start would report success in every case.
bool openThroughDesktop(const QString& target, const QString& workingDir) {
    constexpr int HandOffMs = 1500;
    auto opener = std::make_unique<QProcess>();
    opener->setWorkingDirectory(workingDir);
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    opener->start(QStringLiteral("xdg-open"), {target});
    if (!opener->waitForStarted())
        return false;
    if (opener->waitForFinished(HandOffMs))
        return opener->exitStatus() == QProcess::NormalExit && opener->exitCode() == 0;
    // Still running the program: let it go. Destroying a running QProcess would kill it, and the
    // program may quit before it does.
    QProcess* running = opener.release();
    QObject::connect(running, &QProcess::finished, running, &QObject::deleteLater);
    return true;
}

bool startDetached(const QString& program, const QStringList& arguments,
                   const QString& workingDir) {
    return QProcess::startDetached(program, arguments, workingDir);
}

QString findOnPath(const QString& program) {
    return QStandardPaths::findExecutable(program);
}

} // namespace

QtShell::QtShell() : QtShell(startDetached, findOnPath, {}, openThroughDesktop) {}

QtShell::QtShell(Starter start, Finder find, Asker ask, Opener open)
    : start_(std::move(start)), find_(std::move(find)), ask_(std::move(ask)),
      open_(std::move(open)), questions_(std::make_unique<QObject>()) {
    if (!open_)
        open_ = [this](const QString& target, const QString& workingDir) {
            return start_(QStringLiteral("xdg-open"), {target}, workingDir);
        };
    if (!ask_)
        ask_ = [this](const QString& program, const QStringList& arguments,
                      std::function<void(const QString&)> done) {
            askProcess(program, arguments, std::move(done));
        };
}

QtShell::~QtShell() = default;

void QtShell::askProcess(const QString& program, const QStringList& arguments,
                         std::function<void(const QString&)> done) {
    auto* process = new QProcess(questions_.get());
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process,
                     [process, done](int exitCode, QProcess::ExitStatus status) {
                         const bool ok = status == QProcess::NormalExit && exitCode == 0;
                         done(ok ? QString::fromLocal8Bit(process->readAllStandardOutput())
                                 : QString());
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, done](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;
                         done(QString());
                         process->deleteLater();
                     });
    // Started a moment later: forking a child while the window is first shown delays its paint.
    constexpr int QuestionDelayMs = 250;
    QTimer::singleShot(QuestionDelayMs, process, [process, program, arguments] {
        process->start(program, arguments, QIODevice::ReadOnly);
    });
}

#ifdef Q_OS_WIN

bool QtShell::launchWordProcessor(const QString& path, const QString& workingDir) {
    // write.exe is in the system folder on every Windows and starts WordPad.
    return start_(QStringLiteral("write.exe"), {QDir::toNativeSeparators(path)}, workingDir);
}

void QtShell::findDialer(std::function<void(bool)> answer) {
    const QString windows = qEnvironmentVariable("SystemRoot", QStringLiteral("C:\\Windows"));
    answer(QFileInfo::exists(QDir(windows).filePath(QStringLiteral("dialer.exe"))));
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
    return open_(document, dir);
}

// The desktop names the program that opens tel: links; with none there is no dialer.
void QtShell::findDialer(std::function<void(bool)> answer) {
    ask_(QStringLiteral("xdg-mime"),
         {QStringLiteral("query"), QStringLiteral("default"),
          QStringLiteral("x-scheme-handler/tel")},
         [answer = std::move(answer)](const QString& handler) {
             answer(!handler.trimmed().isEmpty());
         });
}

bool QtShell::launchDialer() {
    return start_(QStringLiteral("xdg-open"), {QStringLiteral("tel:")}, QString());
}

bool QtShell::launchFileManager() {
    return start_(QStringLiteral("xdg-open"), {QDir::homePath()}, QString());
}

#endif

} // namespace platform
