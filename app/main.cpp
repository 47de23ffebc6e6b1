#include "app/aboutbox.h"
#include "app/mainwindow.h"
#include "app/program.h"
#include "app/quelmapplication.h"
#include "app/splash.h"
#include "edit/abortprint.h"
#include "platform/core/inisettingsbackend.h"
#include "platform/core/qteventpump.h"
#include "platform/helpwindow.h"
#include "platform/qtclipboard.h"
#include "platform/qtdialogs.h"
#include "platform/qthelpviewer.h"
#include "platform/qtprompts.h"
#include "platform/qtshell.h"
#include "platform/qtsystem.h"

#include <memory>

int main(int argc, char** argv) {
    QuelmApplication app(argc, argv);
    QCoreApplication::setApplicationName(ProgramTitle);
    setApplicationTitle(ProgramTitle);

    platform::QtPrompts prompts;
    platform::QtDialogs dialogs;
    platform::QtShell shell;
    platform::QtHelpViewer help;
    platform::QtSystem system;
    platform::QtClipboard clipboard;
    platform::IniSettingsBackend settings;
    platform::QtEventPump events;
    Services services{prompts, dialogs, shell, help, system, clipboard, settings, events};
    app.setPrompts(&prompts);

    auto splash = std::make_unique<TSplash>();
    TMainQuelm95 window(services, splash.get());
    splash.reset();
    if (!window.startupCompleted())
        return 0;
    prompts.setParentWidget(&window);
    dialogs.setParentWidget(&window);
    edit::TAbortPrint abortPrint(events, &window);
    TAbtQuelm95 about(&window);
    window.setDialogs(&abortPrint, &about);

    window.show();
    return app.exec();
}
