/*
 * Tests how the shell picks and starts outside programs: a word processor, the file manager and a
 * dialer. Most tests replace its three callables, which start a program, find one on PATH and ask
 * one for its output, with recorders, so nothing is really run. The tests then compare the
 * recorded program, arguments and folder. The last ones use the real callables: one waits for an
 * answer from the event loop, another puts a script named xdg-open on PATH and checks how its exit
 * status is read.
 */
#include "platform/qtshell.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace {

struct Start {
    QString program;
    QStringList arguments;
    QString workingDir;
};

// A shell whose PATH holds exactly `installed`, recording what it would start and what it
// asks; every question is answered with `answer`.
struct RecordingShell {
    // The callables capture this, so a copied or moved recorder would still write to the old
    // object. Both lists are declared before the shell and so exist before it does.
    explicit RecordingShell(QStringList installed, QString answer = {})
        : shell(
              [this](const QString& program, const QStringList& args, const QString& dir) {
                  starts.push_back({program, args, dir});
                  return true;
              },
              [installed](const QString& program) {
                  // An empty result means that the program is not installed.
                  return installed.contains(program) ? "/usr/bin/" + program : QString();
              },
              [this, answer](const QString& program, const QStringList& args,
                             std::function<void(const QString&)> done) {
                  // A question has no working folder, so that field stays empty. The answer is
                  // given before the call returns, which lets dialerFound read it at once.
                  questions.push_back({program, args, {}});
                  done(answer);
              }) {}

    std::vector<Start> starts;
    std::vector<Start> questions;
    platform::QtShell shell;
};

bool dialerFound(RecordingShell& r) {
    // The optional tells "no answer came" from "the answer was no"; both return false, but the
    // first also fails the test.
    std::optional<bool> found;
    r.shell.findDialer([&](bool available) { found = available; });
    EXPECT_TRUE(found.has_value());
    return found.value_or(false);
}

TEST(QtShell, WordProcessorIsWriterWhenInstalledElseTheDesktopHandler) {
    // With both programs installed, libreoffice wins and needs --writer to open the text in
    // Writer; lowriter takes the path alone. The file name holds a space and must stay one
    // argument. xdg-open is started by its bare name, even though the lookup finds nothing.
    const struct {
        const char* name;
        QStringList installed;
        QString program;
        QStringList arguments;
    } rows[] = {
        {"libreoffice",
         {"libreoffice", "lowriter"},
         "/usr/bin/libreoffice",
         {"--writer", "/notes/big file.txt"}},
        {"lowriter only", {"lowriter"}, "/usr/bin/lowriter", {"/notes/big file.txt"}},
        {"neither", {}, "xdg-open", {"/notes/big file.txt"}},
    };
    for (const auto& row : rows) {
        RecordingShell r(row.installed);
        EXPECT_TRUE(r.shell.launchWordProcessor("/notes/big file.txt", "/notes/"));
        ASSERT_EQ(r.starts.size(), 1u) << row.name;
        EXPECT_EQ(r.starts[0].program, row.program) << row.name;
        EXPECT_EQ(r.starts[0].arguments, row.arguments) << row.name;
    }
}

TEST(QtShell, DocumentNamedLikeAnOptionIsPassedAsAnAbsolutePath) {
    RecordingShell r({"libreoffice"});
    // Passed as it stands, the name would be read as an option. Joined to the working folder, the
    // argument no longer begins with a dash.
    r.shell.launchWordProcessor("-norestore.txt", QDir::tempPath());
    ASSERT_EQ(r.starts.size(), 1u);
    EXPECT_EQ(r.starts[0].arguments,
              QStringList({"--writer", QDir::tempPath() + "/-norestore.txt"}));
    EXPECT_EQ(r.starts[0].workingDir, QDir::tempPath());
}

TEST(QtShell, FileManagerOpensTheHomeFolder) {
    RecordingShell r({});
    EXPECT_TRUE(r.shell.launchFileManager());
    ASSERT_EQ(r.starts.size(), 1u);
    EXPECT_EQ(r.starts[0].program, "xdg-open");
    EXPECT_EQ(r.starts[0].arguments, QStringList({QDir::homePath()}));
}

TEST(QtShell, DialerIsTheDesktopsHandlerOfTelLinks) {
    // The answer ends in a line break as printed by the tool. A line break alone must not count as
    // a handler, as the loop below checks.
    RecordingShell withHandler({}, "org.gnome.Calls.desktop\n");
    EXPECT_TRUE(dialerFound(withHandler));
    ASSERT_EQ(withHandler.questions.size(), 1u);
    EXPECT_EQ(withHandler.questions[0].program, "xdg-mime");
    EXPECT_EQ(withHandler.questions[0].arguments,
              QStringList({"query", "default", "x-scheme-handler/tel"}));

    EXPECT_TRUE(withHandler.shell.launchDialer());
    ASSERT_EQ(withHandler.starts.size(), 1u);
    EXPECT_EQ(withHandler.starts[0].program, "xdg-open");
    EXPECT_EQ(withHandler.starts[0].arguments, QStringList({"tel:"}));

    // xdg-mime prints an empty line, or fails and prints nothing, when no program is set.
    for (const QString& answer : {QString("\n"), QString()}) {
        RecordingShell without({}, answer);
        EXPECT_FALSE(dialerFound(without)) << answer.toStdString();
    }
}

// The real question runs xdg-mime (or fails to start it) and answers from the event loop, once.
TEST(QtShell, RealDialerQuestionAnswersOnceFromTheEventLoop) {
    platform::QtShell shell;
    int answers = 0;
    shell.findDialer([&](bool) { ++answers; });
    // The callback must not run inside findDialer itself, so the count is still 0 here.
    EXPECT_EQ(answers, 0);
    QElapsedTimer clock;
    clock.start();
    // Gives the real program up to 20 seconds, so that a missing answer fails the test and does
    // not hang it.
    while (answers == 0 && clock.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // One more round lets a second answer that is already waiting arrive and be counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(answers, 1);
}

TEST(QtShell, ReportsAProgramThatCannotStart) {
    // Nothing is found, so the desktop opener is chosen, and the start callable refuses it. That
    // refusal has to reach the caller.
    platform::QtShell shell(
        [](const QString&, const QStringList&, const QString&) { return false; },
        [](const QString&) { return QString(); });
    EXPECT_FALSE(shell.launchWordProcessor("/notes/a.txt", "/notes/"));
}

#ifndef Q_OS_WIN
// xdg-open without a program for the document exits with status 4 at once; a detached start
// took that for success, and the window minimized itself with nothing opened.
TEST(QtShell, TheDesktopOpenersExitStatusSaysWhetherTheWordProcessorStarted) {
    const QTemporaryDir bin;
    // PATH belongs to the whole process, so it is saved here and put back at the end for the tests
    // that follow.
    const QByteArray path = qgetenv("PATH");
    // Neither LibreOffice nor lowriter can be found: the document goes to xdg-open.
    qputenv("PATH", bin.path().toLocal8Bit());
    // The scripts name their programs by full path because PATH holds only the temporary folder.
    // With exec, sleep takes the place of the shell, so the opener is still running after the
    // start, and that counts as launched.
    const struct {
        const char* script;
        bool launched;
    } rows[] = {
        {"exit 4", false},
        {"exit 0", true},
        {"exec /bin/sleep 5", true}, // runs the program itself, without a desktop
    };
    for (const auto& row : rows) {
        QFile opener(bin.filePath("xdg-open"));
        ASSERT_TRUE(opener.open(QIODevice::WriteOnly | QIODevice::Truncate));
        opener.write(QByteArray("#!/bin/sh\n") + row.script + "\n");
        // Closing writes out the buffered script and releases the file, which Linux refuses to
        // execute while it is open for writing.
        opener.close();
        opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        platform::QtShell shell;
        EXPECT_EQ(shell.launchWordProcessor("/notes/big.txt", bin.path()), row.launched)
            << row.script;
    }
    qputenv("PATH", path);
}
#endif

} // namespace
