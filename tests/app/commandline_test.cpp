/*
 * Checks how arguments become an action, a list of files and a list of unusable names, first
 * through parseCommandLine itself and then by running the built program. The tables pass either
 * decoded strings or raw bytes, because only raw bytes can carry a name that is not UTF-8. The
 * last test ties the usage text and the manual page to the menu table, so renaming the setting
 * means changing all of them together.
 */
#include "app/commandline.h"
#include "app/commandtable.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

using namespace app;

namespace {

using Action = CommandLine::Action;

TEST(CommandLineTest, OnlyHelpAndVersionAreOptionsAndDoubleDashEndsThem) {
    // Traced for the row with two double dashes: the first is consumed and ends the options, so
    // the second and "-v" are both files and the action stays Run.
    const struct {
        const char* name;
        QStringList arguments;
        Action action;
        QStringList files;
    } rows[] = {
        {"nothing", {}, Action::Run, {}},
        {"a file", {"notes.txt"}, Action::Run, {"notes.txt"}},
        {"long help", {"--help"}, Action::Help, {}},
        {"short help", {"-h"}, Action::Help, {}},
        {"long version", {"--version"}, Action::Version, {}},
        {"short version", {"-v"}, Action::Version, {}},
        {"help wins over version", {"-v", "-h"}, Action::Help, {}},
        {"dash name is a file", {"-x.txt"}, Action::Run, {"-x.txt"}},
        {"Qt's option is a file", {"-style", "a.txt"}, Action::Run, {"-style", "a.txt"}},
        {"double dash ends options", {"--", "--help"}, Action::Run, {"--help"}},
        {"only the first double dash", {"--", "--", "-v"}, Action::Run, {"--", "-v"}},
        {"empty argument kept", {""}, Action::Run, {""}},
    };
    for (const auto& row : rows) {
        const CommandLine line = parseCommandLine(row.arguments);
        EXPECT_EQ(line.action, row.action) << row.name;
        EXPECT_EQ(line.files, row.files) << row.name;
    }
}

// Qt names files in UTF-8: a name of other bytes would open another file, or none.
TEST(CommandLineTest, ANameThatIsNotUtf8IsRefusedByNameNeverOpenedAsAnother) {
    // The surrogate row holds the three-byte form of U+D800, which UTF-8 forbids. In the order row
    // "-h" follows "--", so it is a file, while the bad name goes to its own list without
    // disturbing the others. A decoder that dropped the byte-order mark would turn the last row
    // into a request for help.
    const struct {
        const char* name;
        QList<QByteArray> arguments;
        QStringList files;
        QList<QByteArray> unusable;
    } rows[] = {
        {"UTF-8 name", {"caf\xC3\xA9.txt"}, {QStringLiteral("caf\u00E9.txt")}, {}},
        {"Latin-1 name", {"caf\xE9.txt"}, {}, {"caf\xE9.txt"}},
        {"encoded surrogate", {"\xED\xA0\x80"}, {}, {"\xED\xA0\x80"}},
        {"order kept", {"a", "\xFF", "--", "-h", "b"}, {"a", "-h", "b"}, {"\xFF"}},
        {"byte-order mark before an option", {"\xEF\xBB\xBF-h"}, {}, {"\xEF\xBB\xBF-h"}},
    };
    for (const auto& row : rows) {
        const CommandLine line = parseCommandLine(row.arguments);
        EXPECT_EQ(line.action, Action::Run) << row.name;
        EXPECT_EQ(line.files, row.files) << row.name;
        EXPECT_EQ(line.unusableNames, row.unusable) << row.name;
    }
}

TEST(CommandLineTest, HelpAndVersionPrintToStandardOutputAndExitZeroWithoutADisplay) {
    for (const QString& option : {QStringLiteral("--help"), QStringLiteral("-v")}) {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // With neither variable set the program has no X display or chosen platform to start on,
        // so the option has to be answered before any window system is needed.
        environment.remove("DISPLAY");
        environment.remove("QT_QPA_PLATFORM");
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(QUELM_BIN_DIR "/quelm97"), {option});
        ASSERT_TRUE(program.waitForFinished(30000)) << option.toStdString();
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << option.toStdString();
        EXPECT_EQ(program.exitCode(), 0) << option.toStdString();
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        EXPECT_TRUE(out.startsWith(option == "-v" ? "Quelm97 " : "Usage: quelm97"))
            << out.toStdString();
    }
}

// The usage text and the manual page call the setting what its menu item calls it.
TEST(CommandLineTest, UsageAndManualNameTheAutoloadSettingAsTheMenuDoes) {
    QString caption;
    // The caption is looked up by item name and loses its mnemonic mark: "Autoload &QuelmFile"
    // becomes "Autoload QuelmFile". Items may have a null name, hence the test before the
    // comparison.
    for (const MenuDef& menu : mainMenuTable())
        for (const ItemDef& item : menu.items)
            if (item.name && QLatin1String(item.name) == QLatin1String("mnuAutoloadNotes"))
                caption = QString::fromUtf8(item.caption).remove('&');
    // An empty caption would reduce the search below to " is on", which other text could satisfy.
    ASSERT_FALSE(caption.isEmpty());
    QFile page(QStringLiteral(QUELM_FIXTURES "/../../desktop/quelm97.1"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString manual = QString::fromUtf8(page.readAll());
    for (const QString& text : {usageText(), manual}) {
        EXPECT_TRUE(text.contains(caption + " is on")) << text.toStdString();
        EXPECT_FALSE(text.contains("Autoload Notes")) << text.toStdString();
    }
}

} // namespace
