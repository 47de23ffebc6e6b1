#pragma once

#include "app/commands.h"
#include "app/mainwindow.h"
#include "app/program.h"
#include "platform/core/datapaths.h"
#include "platform/memoedit.h"
#include "support/core/fakeclipboard.h"
#include "support/core/fakeeventpump.h"
#include "support/core/fakehelpviewer.h"
#include "support/core/fakeshell.h"
#include "support/core/fakesystem.h"
#include "support/core/memorysettingsbackend.h"
#include "support/core/scriptedprompts.h"
#include "support/gui/scripteddialogs.h"

#include <QAction>
#include <QFile>
#include <QMetaObject>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

using namespace app;

// A main window over scripted services, with the settings held in memory. The program and the
// user's data folder live in a fresh folder whose data folder holds an empty QuelmFile, so a start
// with Autoload opens it without a word.
class MainWindowTest : public testing::Test {
protected:
    MainWindowTest() : oldDataHome(qgetenv("XDG_DATA_HOME")) {
        qputenv("XDG_DATA_HOME", programFolder.path().toLocal8Bit());
        system.setExecutablePath(programFolder.filePath(QStringLiteral("quelm97")));
        QFile quelmFile(quelmFilePath());
        EXPECT_TRUE(quelmFile.open(QIODevice::WriteOnly));
    }
    ~MainWindowTest() override { qputenv("XDG_DATA_HOME", oldDataHome); }

    // Where this test's program keeps its QuelmFile.
    QString quelmFilePath() const {
        return platform::userDataFolder(programFolder.path() + '/') + QStringLiteral("Quelm97.txt");
    }

    QTemporaryDir programFolder;
    const QByteArray oldDataHome;
    testsupport::ScriptedPrompts prompts;
    testsupport::ScriptedDialogs dialogs;
    testsupport::FakeShell shell;
    testsupport::FakeHelpViewer help;
    testsupport::FakeSystem system;
    testsupport::FakeClipboard clipboard;
    testsupport::MemorySettingsBackend settings;
    testsupport::FakeEventPump events;
    Services services{prompts, dialogs, shell, help, system, clipboard, settings, events};

    std::unique_ptr<TMainQuelm95> start() {
        return std::make_unique<TMainQuelm95>(services, nullptr);
    }
    // Shows `w` active with the keyboard in its text control, so keys reach the shortcuts.
    static void showFocused(TMainQuelm95& w) {
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        w.MainMemo()->setFocus();
    }
    // A run from start to close, as the user would make it.
    void run() {
        auto w = start();
        w->show();
        w->close();
    }
    void seed(const QString& entry, const QString& value) {
        settings.set(ProgramTitle, entry, value);
    }
    std::optional<QString> stored(const QString& entry) const {
        return settings.value(ProgramTitle, entry);
    }
    QStringList writtenEntries() const {
        QStringList names;
        for (const auto& w : settings.writes())
            names << w.entry;
        return names;
    }
    static QAction* item(const TMainQuelm95& w, const char* name) {
        return w.commands().item(QString::fromLatin1(name));
    }
    static void fireMinimizeTimer(TMainQuelm95& w) {
        QMetaObject::invokeMethod(w.MinimizeTimer, "timeout");
    }
};
