#include "app/mainwindow.h"
#include "app/program.h"
#include "app/qtservices.h"
#include "app/quelmapplication.h"
#include "app/splash.h"
#include "app/version.h"
#include "document/commandline.h"
#include "edit/abortprint.h"
#include "platform/helpwindow.h"

#include <cstdio>
#include <memory>

#ifdef Q_OS_WIN
#include <windows.h>

#include <shellapi.h>
#endif

using namespace app;
using document::CommandLine;
using document::parseCommandLine;
using document::usageText;

namespace {

// The arguments without the program's name. Windows hands argv over in the ANSI code page, which
// cannot spell every file name; its own UTF-16 command line can. Elsewhere a name is its bytes.
#ifdef Q_OS_WIN
QStringList programArguments(int, char**) {
    QStringList arguments;
    int count = 0;
    if (LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 1; i < count; ++i)
            arguments.append(QString::fromWCharArray(wide[i]));
        LocalFree(wide);
    }
    return arguments;
}
#else
QList<QByteArray> programArguments(int argc, char** argv) {
    QList<QByteArray> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QByteArray(argv[i]));
    return arguments;
}
#endif

} // namespace

int main(int argc, char** argv) {
    const auto arguments = programArguments(argc, argv);
    const CommandLine commandLine = parseCommandLine(arguments);
    if (commandLine.action != CommandLine::Action::Run) {
        const QString text =
            commandLine.action == CommandLine::Action::Help ? usageText() : versionText();
        std::fputs(qPrintable(text), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    for (const QByteArray& name : commandLine.unusableNames)
        std::fprintf(stderr, "quelm97: cannot open %s: the name is not UTF-8\n", name.constData());
    setStartupFiles(commandLine.files);
    // Qt sees no argument of ours, so none of its own options (-style, -platform) can take a
    // file name as its value; its settings come from the environment instead.
    int qtArgc = 1;
    QuelmApplication app(qtArgc, argv);
    QCoreApplication::setApplicationName(ProgramTitle);
    setApplicationTitle(ProgramTitle);

    QtServices qt;
    Services services = qt.services();
    app.setPrompts(&qt.prompts);

    auto splash = std::make_unique<TSplash>();
    TMainQuelm95 window(services, splash.get());
    splash.reset();
    if (!window.startupCompleted())
        return 0;
    qt.prompts.setParentWidget(&window);
    qt.dialogs.setParentWidget(&window);
    edit::TAbortPrint abortPrint(qt.events, &window);
    window.setAbortPrint(&abortPrint);

    window.show();
    return app.exec();
}
