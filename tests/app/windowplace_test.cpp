/*
 * Seeds an unusable window placement, starts the main window and checks that it is fitted to the
 * screen, then that closing stores the place actually shown.
 */
#include "mainwindow_fixture.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

TEST_F(MainWindowTest, WindowRestoredOffScreenAndHugeIsShownOnScreenAndWrittenBackAsShown) {
    seed("Top", "5000");
    seed("Left", "-3000");
    // The largest 32-bit int: adding the stored Top of 5000 to it would overflow.
    seed("Height", "2147483647");
    seed("Width", "2147483647");
    auto w = start();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(area.contains(w->pos())) << w->x() << "," << w->y();
    EXPECT_LE(w->width(), area.width());
    EXPECT_LE(w->height(), area.height());
    w->show();
    // Taken before closing, for comparison with what closing stores.
    const QRect shown(w->pos(), w->size());
    w->close();
    EXPECT_EQ(stored("Top"), QString::number(shown.y()));
    EXPECT_EQ(stored("Left"), QString::number(shown.x()));
    EXPECT_EQ(stored("Height"), QString::number(shown.height()));
    EXPECT_EQ(stored("Width"), QString::number(shown.width()));
}

} // namespace
