/*
 * Checks pieces used around start-up: the folder and help file paths taken from the executable's
 * path, the splash window, the wrapper that turns an escaped exception into an error box, and the
 * test whether an icon theme has a whole list of names. The splash cases need a running
 * QApplication, since they create widgets and one spins a modal event loop.
 */
#include "app/glyphs.h"
#include "app/program.h"
#include "app/quelmapplication.h"
#include "app/splash.h"
#include "platform/core/qteventpump.h"
#include "support/core/scriptedprompts.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace app;

namespace {

TEST(ProgramTest, ProgramDirIsTheExecutablesFolderWithItsSeparator) {
    const std::pair<const char*, const char*> cases[] = {
        {"/usr/local/bin/quelm97", "/usr/local/bin/"},
        {"/home/Ann/Tools/quelm97", "/home/Ann/Tools/"},
        {"quelm97", ""},
    };
    // The folder keeps its last slash, so a file name can follow directly:
    // "/usr/local/bin/quelm97" gives "/usr/local/bin/". A bare "quelm97" has no slash and gives an
    // empty folder.
    for (const auto& [exe, dir] : cases)
        EXPECT_EQ(programDirOf(exe), dir) << exe;
    EXPECT_EQ(helpFilePathIn("/opt/Quelm/"), "/opt/Quelm/QUELM97.HLP");
}

TEST(SplashTest, SmallFramelessWindowCaptionedWithTheApplicationTitle) {
    setApplicationTitle("Quelm97");
    TSplash splash;
    EXPECT_EQ(splash.size(), QSize(292, 78));
    EXPECT_EQ(splash.windowTitle(), "Quelm97");
    EXPECT_EQ(splash.windowType(), Qt::SplashScreen);
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(splash.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    const QLabel* text = splash.findChild<QLabel*>("Label1");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "Loading large file,  please wait...");
    EXPECT_EQ(text->geometry(), QRect(55, 27, 223, 23));
    EXPECT_FALSE(splash.isVisible());
}

// The offer to recover a text came up under the splash of a large start-up file, its buttons
// out of sight.
TEST(SplashTest, StepsAsideForABoxAskedWhileItIsUp) {
    TSplash splash;
    platform::QtEventPump events;
    splash.showPainted(events);
    ASSERT_TRUE(splash.isVisible());
    // A tool window is not modal, so showing it has to leave the splash up; the message box below
    // has to hide it.
    QWidget tool(nullptr, Qt::Tool);
    tool.show();
    EXPECT_TRUE(splash.isVisible());
    bool hiddenWhenAsked = false;
    // exec() blocks until the box closes, so the check and the closing are queued first and run
    // inside the box's own event loop. Without the close() the test would hang.
    QTimer::singleShot(0, [&] {
        hiddenWhenAsked = !splash.isVisible();
        QApplication::activeModalWidget()->close();
    });
    QMessageBox box(QMessageBox::Question, "Confirm", "Restore the unsaved text?");
    box.exec();
    EXPECT_TRUE(hiddenWhenAsked);
}

TEST(GeneralHandlerTest, FailureReachingTheTopIsShownWithItsOwnText) {
    testsupport::ScriptedPrompts prompts;
    prompts.expect(platform::MessageKind::Error, "Cannot write C:\\NOTES.TXT",
                   platform::Buttons::Ok, platform::Answer::Ok);
    // The exception becomes one error box with its what() text and a false result. The second call
    // passes on the callable's own true, and no box is scripted for it.
    EXPECT_FALSE(deliverReportingFailures(
        &prompts, []() -> bool { throw std::runtime_error("Cannot write C:\\NOTES.TXT"); }));
    EXPECT_TRUE(deliverReportingFailures(&prompts, [] { return true; }));
}

TEST(GlyphsTest, ToolbarMixesNoLooksTheThemeIsUsedOnlyWithEveryIcon) {
    const QStringList names = {"document-new", "format-fill-color"};
    const auto theme = [](QStringList has) {
        return [has](const QString& name) { return has.contains(name); };
    };
    EXPECT_TRUE(themeHasAll(names, theme({"document-new", "format-fill-color", "other"})));
    EXPECT_FALSE(themeHasAll(names, theme({"document-new"}))) << "Adwaita lacks format-fill-color";
    EXPECT_FALSE(themeHasAll(names, theme({})));
}

} // namespace
