/*
 * Checks what the program tells its user about itself. One test runs the built executable with an
 * option and looks at its exit and output; the other compares the usage text and the manual page
 * with the caption in the menu table, so that renaming the menu item makes the test fail until
 * both texts follow.
 */
#include "app/commandtable.h"
#include "document/commandline.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

using namespace app;
using document::usageText;

namespace {

TEST(CommandLineTest, HelpAndVersionPrintToStandardOutputAndExitZeroWithoutADisplay) {
    for (const QString& option : {QStringLiteral("--help"), QStringLiteral("-v")}) {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // With both variables gone, the child can neither inherit the X display nor a Qt platform
        // chosen for the test run.
        environment.remove("DISPLAY");
        environment.remove("QT_QPA_PLATFORM");
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(QUELM_BIN_DIR "/quelm97"), {option});
        ASSERT_TRUE(program.waitForFinished(30000)) << option.toStdString();
        // Checked apart from the exit code, which means nothing after a crash.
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
    for (const MenuDef& menu : mainMenuTable())
        for (const ItemDef& item : menu.items)
            if (item.name && QLatin1String(item.name) == QLatin1String("mnuAutoloadNotes"))
                caption = QString::fromUtf8(item.caption).remove('&');
    // An empty caption would reduce the search below to " is on", which could match by chance.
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
