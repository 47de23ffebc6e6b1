/*
 * Checks the state of the main window right after it is built, and how the first tick of its
 * MinimizeTimer changes it. Each test sets up the fake system, shell or settings first and calls
 * start() after that, because the window reads them while it is being built. The cases cover
 * default and stored size and place, font and colours, the widths of the clock and count panels,
 * and the ways to start minimized or maximized. The tick is fired by hand through
 * fireMinimizeTimer, so no test waits for it.
 */
#include "app/appearance.h"
#include "mainwindow_fixture.h"
#include "platform/memoedit.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>

using namespace app;

namespace {

using platform::ShowMaximized;
using platform::ShowMinimized;
using platform::ShowMinNoActive;
using platform::ShowNormal;

TEST_F(MainWindowTest, FirstRunUsesTheDefaultsAndCentresTheWindow) {
    struct Case {
        const char* name;
        QSize screen;
        QSize window;
        int statusBarHeight, dateTimeWidth, charsWidth;
    };
    // The small layout needs a low screen and not just a narrow one: 640 by 600 still gets the
    // full 675 by 475 window.
    const Case cases[] = {
        {"normalScreen", {1024, 768}, {675, 475}, 23, 130, 58},
        {"smallScreen", {640, 480}, {575, 375}, 25, 138, 64},
        {"narrowButTallScreen", {640, 600}, {675, 475}, 23, 130, 58},
    };
    for (const Case& c : cases) {
        system.setScreenSize(c.screen);
        auto w = start();
        SCOPED_TRACE(c.name);
        EXPECT_EQ(w->size(), c.window);
        // Integer division drops the half: on the normal screen the place is (174, 146). On the
        // 640 by 600 screen the window is wider than the screen, and -35 / 2 gives a left edge of
        // -17.
        EXPECT_EQ(w->pos(), QPoint((c.screen.width() - c.window.width()) / 2,
                                   (c.screen.height() - c.window.height()) / 2));
        EXPECT_EQ(w->layout().pnlStatusBar->height(), c.statusBarHeight);
        // At least the design widths; wider where the font needs it.
        EXPECT_GE(w->layout().pnlDateTime->width(), c.dateTimeWidth);
        EXPECT_GE(w->layout().pnlChars->width(), c.charsWidth);
        EXPECT_EQ(w->windowTitle(), "Quelm97 - QUELM97.TXT");

        const QFont font = w->MainMemo()->font();
        EXPECT_EQ(font.family(), "Arial");
        EXPECT_EQ(font.pointSize(), 10);
        EXPECT_TRUE(font.bold());
        EXPECT_FALSE(font.italic());
        EXPECT_EQ(textColor(*w->MainMemo()), QColor(Qt::black));
        EXPECT_EQ(textBackground(*w->MainMemo()), QColor(Qt::white));
        EXPECT_EQ(textBackground(*w->layout().SwitchMemo), QColor(Qt::white));

        // Word wrap is off by default, and the indent and the horizontal scroll bar go with it;
        // the test of stored settings below checks the other setting of all three.
        EXPECT_FALSE(w->MainMemo()->wordWrap());
        EXPECT_EQ(w->MainMemo()->textIndent(), NoWrapIndent);
        EXPECT_EQ(w->MainMemo()->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        EXPECT_TRUE(w->layout().pnlSpeedBar->isVisibleTo(w.get()));
        EXPECT_TRUE(w->layout().pnlChars->isVisibleTo(w.get()));
        EXPECT_TRUE(w->layout().pnlStatusBar->isVisibleTo(w.get()));
        EXPECT_FALSE(w->MainMemo()->isModified());
        EXPECT_EQ(w->windowState(), Qt::WindowNoState);
        EXPECT_FALSE(w->isParked());
        EXPECT_TRUE(w->MinimizeTimer->isActive());
    }
    // Starting alone, three times over, must not store the defaults.
    EXPECT_TRUE(settings.writes().empty());
}

// Glyphs that overlap the bevel or a count missing its first digit.
TEST_F(MainWindowTest, ClockAndCountPanelsClippedTheirWidestTexts) {
    // Texts chosen to be wide: two digits in month, day and hour, wider separators, and counts of
    // six and seven digits.
    const struct {
        const char* name;
        QDateTime now;
        const char* separators;
        int count;
    } cases[] = {
        {"twoDigitHourAndMonth", QDateTime(QDate(2026, 12, 22), QTime(12, 59)), "/:", 888800},
        {"elevenPm", QDateTime(QDate(2026, 11, 30), QTime(23, 58)), "/:", 1000000},
        {"wideSeparators", QDateTime(QDate(2026, 10, 28), QTime(10, 48)), "-.", 999999},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        system.setNow(c.now);
        // The first character separates the parts of the date, the second those of the time.
        system.setSeparators(QString(QLatin1Char(c.separators[0])),
                             QString(QLatin1Char(c.separators[1])));
        auto w = start();
        w->show();
        QLabel* clock = w->layout().pnlDateTime;
        EXPECT_LE(clock->fontMetrics().horizontalAdvance(clock->text()),
                  clock->contentsRect().width())
            << clock->text().toStdString();
        // QRect::right() is x + width - 1, so one is added to get the edge that must meet the end
        // of the bar.
        EXPECT_EQ(clock->geometry().right() + 1, w->layout().pnlStatusBar->width());

        QLabel* chars = w->layout().pnlChars;
        // The count is shown with a space after it, which needs room in the panel too.
        const QString count = QString::number(c.count) + QLatin1Char(' ');
        EXPECT_LE(chars->fontMetrics().horizontalAdvance(count), chars->contentsRect().width());
        // The count panel ends two pixels short of the speed bar's edge, unlike the clock, which
        // reaches the end of its bar.
        EXPECT_EQ(chars->geometry().right() + 1, w->layout().pnlSpeedBar->width() - 2);
    }
}

TEST_F(MainWindowTest, TopWithoutLeftKeepsTheDefaultLeftAndIsNotCentred) {
    // One stored coordinate is enough to turn centring off; the missing Left then falls back to
    // 50.
    seed("Top", "120");
    auto w = start();
    EXPECT_EQ(w->pos(), QPoint(50, 120));
}

TEST_F(MainWindowTest, StoredGeometryAndChecksAreApplied) {
    // The values differ from the defaults where that can show, so that an entry that was not read
    // is noticed. Width is in hexadecimal to show that this form is accepted: 0x1F4 is 500.
    for (const auto& [entry, value] : {std::pair{"Height", "300"},
                                       {"Width", "0x1F4"},
                                       {"Top", "7"},
                                       {"Left", "9"},
                                       {"WordWrap", "1"},
                                       {"Autoload", "0"},
                                       {"Toolbar", "0"},
                                       {"Statusbar", "0"},
                                       {"HeaderFooter", "0"},
                                       {"LaunchMinimized", "0"},
                                       {"OpenAllFiles", "2"},
                                       {"Fontstyle", "2"},
                                       {"Backcolor", "255"},
                                       {"Forecolor", "16711680"},
                                       {"Fontsize", "14"},
                                       {"Fontname", "Courier New"}})
        seed(entry, value);
    auto w = start();
    EXPECT_EQ(w->geometry().size(), QSize(500, 300));
    EXPECT_EQ(w->pos(), QPoint(9, 7));
    EXPECT_TRUE(item(*w, "mnuWordWrap")->isChecked());
    EXPECT_FALSE(item(*w, "mnuAutoloadNotes")->isChecked());
    EXPECT_FALSE(item(*w, "mnuToolbar")->isChecked());
    EXPECT_FALSE(item(*w, "mnuStatusbar")->isChecked());
    EXPECT_FALSE(item(*w, "mnuHeaderFooter")->isChecked());
    EXPECT_TRUE(item(*w, "mnuOpenAllFiles")->isChecked());
    EXPECT_FALSE(w->layout().pnlSpeedBar->isVisibleTo(w.get()));
    EXPECT_FALSE(w->layout().pnlChars->isVisibleTo(w.get()));
    EXPECT_FALSE(w->layout().pnlStatusBar->isVisibleTo(w.get()));
    EXPECT_TRUE(w->MainMemo()->wordWrap());
    // With word wrap on, the indent goes to 0 and the horizontal scroll bar is off for good, as no
    // line runs past the edge.
    EXPECT_EQ(w->MainMemo()->textIndent(), 0);
    EXPECT_EQ(w->MainMemo()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    const QFont font = w->MainMemo()->font();
    EXPECT_EQ(font.family(), "Courier New");
    EXPECT_EQ(font.pointSize(), 14);
    EXPECT_TRUE(font.italic() && !font.bold());
    // Colours are stored with red in the lowest byte: 255 is 0x0000FF and gives pure red, 16711680
    // is 0xFF0000 and gives pure blue. Reading them as RGB would swap the two.
    EXPECT_EQ(textBackground(*w->MainMemo()), QColor(255, 0, 0));
    EXPECT_EQ(textBackground(*w->layout().SwitchMemo), QColor(255, 0, 0));
    EXPECT_EQ(textColor(*w->MainMemo()), QColor(0, 0, 255));
}

TEST_F(MainWindowTest, FontstyleOutsideTheCodesReadsAsBold) {
    // 7 is no known style code, so it must give the default, bold and upright, and not a mix of
    // its bits.
    seed("Fontstyle", "7");
    auto w = start();
    EXPECT_TRUE(w->MainMemo()->font().bold());
    EXPECT_FALSE(w->MainMemo()->font().italic());
}

TEST_F(MainWindowTest, HandSetVariablesAreRead) {
    seed("PrintButtonSwap", "1");
    seed("ForceMonoColor", "1");
    seed("BackupInterval", "300");
    auto w = start();
    EXPECT_TRUE(w->settings().printButtonSwap);
    EXPECT_TRUE(w->settings().forceMonoColor);
    // Just the low byte of the stored number is kept: 300 - 256 = 44.
    EXPECT_EQ(w->settings().backupInterval, 44);
}

TEST_F(MainWindowTest, MinimizedStartIsMinimizedBeforeTheFirstShowAndKeepsItsPlace) {
    struct Case {
        const char* name;
        int showState;
        bool launchMinimized;
    };
    // Either cause is enough by itself: the checked setting with a normal launch, or a launcher
    // asking for a minimized window with the setting off.
    for (const Case& c : {Case{"startMinimizedChecked", ShowNormal, true},
                          Case{"launcherAskedMinimized", ShowMinNoActive, false}}) {
        SCOPED_TRACE(c.name);
        system.setStartShowState(c.showState);
        // The settings are shared by both rows, so the second has to put LaunchMinimized back to
        // "0".
        seed("Top", "80");
        seed("LaunchMinimized", c.launchMinimized ? "1" : "0");
        auto w = start();
        EXPECT_TRUE(w->isParked());
        EXPECT_TRUE(w->isMinimized());
        // Never parked off-screen: the place stays the stored one (give or take the frame).
        const QPoint place = w->pos();
        // The window's frame may shift the reported place a little, hence the margin of 8 pixels.
        EXPECT_NEAR(place.y(), 80, 8);
        // show() must not bring a parked window up as a normal one.
        w->show();
        EXPECT_TRUE(w->isMinimized());
        // The tick ends the parked state but leaves the window minimized and in its place, and the
        // timer stops after it.
        fireMinimizeTimer(*w);
        EXPECT_TRUE(w->isMinimized());
        EXPECT_FALSE(w->isParked());
        EXPECT_EQ(w->pos(), place);
        EXPECT_FALSE(w->MinimizeTimer->isActive());
    }
}

TEST_F(MainWindowTest, MaximizedLaunchStaysMaximizedThoughStartMinimizedIsChecked) {
    // The launcher's request to maximize wins over the stored setting, both at the start and when
    // the tick comes.
    system.setStartShowState(ShowMaximized);
    seed("LaunchMinimized", "1");
    auto w = start();
    w->show();
    EXPECT_TRUE(w->isMaximized());
    fireMinimizeTimer(*w);
    EXPECT_TRUE(w->isMaximized());
    EXPECT_FALSE(w->isMinimized());
    EXPECT_FALSE(w->MinimizeTimer->isActive());
}

TEST_F(MainWindowTest, MaximizedOnExitStartsMaximized) {
    seed("MaximizedOnExit", "1");
    auto w = start();
    w->show();
    EXPECT_TRUE(w->isMaximized());
}

// Ticking Start Minimized after a normal start must not move the window to a top never saved.
TEST_F(MainWindowTest, MinimizeTickAfterCheckingStartMinimizedKeepsTheWindowsTop) {
    seed("Top", "80");
    auto w = start();
    w->show();
    // The window started normally, so it is the tick that finds the item checked and minimizes it.
    // The top of 80 must survive that.
    item(*w, "mnuLaunchMinimized")->trigger();
    fireMinimizeTimer(*w);
    EXPECT_TRUE(w->isMinimized());
    EXPECT_EQ(w->y(), 80);
}

TEST_F(MainWindowTest, DialerItemIsHiddenWhenThereIsNoDialer) {
    shell.setDialerAvailable(false);
    auto w = start();
    EXPECT_FALSE(item(*w, "mnuDialer")->isVisible());
    // The window already open is not asked again; a new one finds the dialer and shows the item.
    shell.setDialerAvailable(true);
    EXPECT_TRUE(item(*start(), "mnuDialer")->isVisible());
}

TEST_F(MainWindowTest, StatusBarLabelsAreCentredAndTheClockIsFilled) {
    system.setNow(QDateTime(QDate(1997, 7, 7), QTime(15, 5)));
    auto w = start();
    const WindowLayout& l = w->layout();
    // The bar is 23 pixels high on the normal layout. The label is centred by its own height; the
    // clock panel counts as 19 high and sits one pixel lower: (23 - 19) / 2 + 1 = 3.
    EXPECT_EQ(l.lblStatusBar->y(), (23 - l.lblStatusBar->height()) / 2);
    EXPECT_EQ(l.pnlDateTime->y(), (23 - 19) / 2 + 1);
    // Month and hour have no leading zero while day and minute do, and 15:05 becomes 3:05 PM.
    EXPECT_EQ(l.pnlDateTime->text(), "7/07/97   3:05 PM");
}

TEST_F(MainWindowTest, RightAlignedPanelsFollowTheWindowWidth) {
    auto w = start();
    w->show();
    w->resize(800, 500);
    // Lets the resize reach the panels before their places are read.
    QCoreApplication::processEvents();
    const WindowLayout& l = w->layout();
    const int width = l.pnlStatusBar->width();
    EXPECT_EQ(width, w->centralWidget()->width());
    EXPECT_EQ(l.pnlDateTime->x() + l.pnlDateTime->width(), width);
    EXPECT_EQ(l.pnlChars->x() + l.pnlChars->width(), l.pnlSpeedBar->width() - 2);
}

TEST_F(MainWindowTest, HelpFileLiesBesideTheProgram) {
    auto w = start();
    EXPECT_TRUE(w->programDir().endsWith('/'));
    // The folder already ends in a slash, so the file name is simply added to it.
    EXPECT_EQ(w->helpFilePath(), w->programDir() + "QUELM97.HLP");
}

} // namespace
