/*
 * Starts the main window on a settings file that is a FIFO and checks that it comes up with the
 * defaults, says so in the status bar, and leaves the FIFO as it was on closing.
 */
#include "mainwindow_fixture.h"
#include "platform/core/inisettingsbackend.h"

#include <QDir>
#include <QLabel>
#include <QTest>

#include <sys/stat.h>

namespace {

// Orvane.ini as a FIFO held the start in open() for good: no window came.
TEST_F(MainWindowTest, ASettingsFileThatIsAFifoStartsWithTheDefaultsAndANotice) {
    const QString fifo = QDir(programFolder.path()).filePath("Orvane.ini");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    platform::IniSettingsBackend store(fifo);
    Services fromFifo{prompts, dialogs, shell, help, system, clipboard, store, events};
    auto w = std::make_unique<TMainQuelm95>(fromFifo, nullptr);
    w->show();
    // The notice may come after the window is shown, so the test waits up to five seconds and
    // prints the text it found if the wait fails.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return w->layout().lblStatusBar->text().trimmed() ==
                   QDir::toNativeSeparators(fifo) +
                       " is not a regular file: the settings are the defaults and are not saved";
        },
        5000))
        << w->layout().lblStatusBar->text().toStdString();
    EXPECT_EQ(w->width(), 675);
    // Closing writes nothing and says nothing more.
    w->close();
    EXPECT_TRUE(prompts.log().empty());
    struct stat facts {};
    // A save that put a regular file in the FIFO's place would show here.
    ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &facts), 0);
    EXPECT_TRUE(S_ISFIFO(facts.st_mode));
}

} // namespace
