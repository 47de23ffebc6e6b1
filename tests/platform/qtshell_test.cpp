#include "platform/qtshell.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

struct Start {
    QString program;
    QStringList arguments;
    QString workingDir;
};

// A shell whose PATH holds exactly `installed`, recording what it would start.
struct RecordingShell {
    explicit RecordingShell(QStringList installed)
        : shell(
              [this](const QString& program, const QStringList& args, const QString& dir) {
                  starts.push_back({program, args, dir});
                  return true;
              },
              [installed](const QString& program) {
                  return installed.contains(program) ? "/usr/bin/" + program : QString();
              }) {}

    std::vector<Start> starts;
    platform::QtShell shell;
};

TEST(QtShell, WordProcessorIsWriterWhenInstalledElseTheDesktopHandler) {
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
    r.shell.launchWordProcessor("-norestore.txt", QDir::tempPath());
    ASSERT_EQ(r.starts.size(), 1u);
    EXPECT_EQ(r.starts[0].arguments,
              QStringList({"--writer", QDir::tempPath() + "/-norestore.txt"}));
    EXPECT_EQ(r.starts[0].workingDir, QDir::tempPath());
}

TEST(QtShell, FileManagerOpensHomeAndThereIsNoDialer) {
    RecordingShell r({});
    EXPECT_TRUE(r.shell.launchFileManager());
    EXPECT_FALSE(r.shell.dialerAvailable());
    EXPECT_FALSE(r.shell.launchDialer());
    ASSERT_EQ(r.starts.size(), 1u);
    EXPECT_EQ(r.starts[0].program, "xdg-open");
    EXPECT_EQ(r.starts[0].arguments, QStringList({QDir::homePath()}));
}

TEST(QtShell, ReportsAProgramThatCannotStart) {
    platform::QtShell shell(
        [](const QString&, const QStringList&, const QString&) { return false; },
        [](const QString&) { return QString(); });
    EXPECT_FALSE(shell.launchWordProcessor("/notes/a.txt", "/notes/"));
}

} // namespace
