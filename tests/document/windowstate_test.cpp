/*
 * Tests two decisions about showing a window: where to put it and in which state it first appears.
 * placeOnScreens fits a stored place to the given screen areas, and chooseFirstWindowState weighs
 * the requested show state against two flags. Both are run over tables of plain values, so no
 * window is created.
 */
#include "document/windowstate.h"
#include "platform/core/system.h"

#include <climits>
#include <gtest/gtest.h>

using namespace document;

namespace {

using platform::ShowMaximized;
using platform::ShowMinimized;
using platform::ShowMinNoActive;
using platform::ShowNormal;

constexpr int TitleBar = 20;
const QRect Primary(0, 0, 1280, 1000);
const QRect Right(1280, 0, 1024, 768);

// Primary is 1000 high and the title bar 20, so a height is cut to 980 at most, and a 475 high
// window from far below lands at 980 - 475 = 505. Hanging off the right is allowed while enough of
// the title shows: 180 pixels at left 1100 are enough, 30 at left 1250 are not, and that window
// goes to 1280 - 675 = 605.
TEST(WindowPlaceTest, TitleBarStaysOnAScreenAndTheSizeWithinIt) {
    const struct {
        const char* name;
        WindowPlace stored;
        QList<QRect> areas;
        WindowPlace shown;
    } rows[] = {
        {"on screen: kept", {50, 50, 675, 475}, {Primary}, {50, 50, 675, 475}},
        {"on the second screen: kept",
         {1400, 100, 600, 400},
         {Primary, Right},
         {1400, 100, 600, 400}},
        {"hanging off the right, title reachable: kept",
         {1100, 100, 600, 400},
         {Primary},
         {1100, 100, 600, 400}},
        {"screen unplugged: onto the nearest",
         {1400, 100, 600, 400},
         {Primary},
         {680, 100, 600, 400}},
        {"far below", {50, 5000, 675, 475}, {Primary}, {50, 505, 675, 475}},
        {"far above", {50, -3000, 675, 475}, {Primary}, {50, 0, 675, 475}},
        {"far left", {-3000, 50, 675, 475}, {Primary}, {0, 50, 675, 475}},
        {"title bar just above the top", {50, -5, 675, 475}, {Primary}, {50, 0, 675, 475}},
        {"only a sliver of title visible", {1250, 50, 675, 475}, {Primary}, {605, 50, 675, 475}},
        {"huge size", {50, 50, INT_MAX, INT_MAX}, {Primary}, {0, 0, 1280, 980}},
        {"taller than the screen", {50, 50, 675, 2000}, {Primary}, {50, 0, 675, 980}},
        {"huge size far away", {INT_MAX, INT_MIN, INT_MAX, INT_MAX}, {Primary}, {0, 0, 1280, 980}},
        {"no screens: kept", {50, 5000, 675, 475}, {}, {50, 5000, 675, 475}},
    };
    for (const auto& row : rows) {
        // With no areas to fit into, the stored place comes back as it is.
        const WindowPlace shown = placeOnScreens(row.stored, row.areas, TitleBar);
        EXPECT_EQ(shown.left, row.shown.left) << row.name;
        EXPECT_EQ(shown.top, row.shown.top) << row.name;
        EXPECT_EQ(shown.width, row.shown.width) << row.name;
        EXPECT_EQ(shown.height, row.shown.height) << row.name;
    }
}

TEST(FirstWindowStateTest, FirstMatchingRowWins) {
    struct Case {
        int showState;
        bool startMinimized, maximizedOnExit;
        FirstWindowState expected;
    };
    // The order of the rules shows in the rows where they conflict: a maximized show state beats
    // startMinimized, a minimized one beats maximizedOnExit, and with ShowNormal startMinimized
    // beats maximizedOnExit.
    const Case cases[] = {
        {ShowMaximized, true, false, FirstWindowState::Maximized},
        {ShowMaximized, false, false, FirstWindowState::Maximized},
        {ShowMinimized, false, true, FirstWindowState::Parked},
        {platform::Minimize, false, false, FirstWindowState::Parked},
        {ShowMinNoActive, false, false, FirstWindowState::Parked},
        {ShowNormal, true, true, FirstWindowState::Parked},
        {ShowNormal, false, true, FirstWindowState::Maximized},
        {ShowNormal, false, false, FirstWindowState::Normal},
        {0, false, false, FirstWindowState::Normal},
        {5, false, true, FirstWindowState::Maximized},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chooseFirstWindowState(c.showState, c.startMinimized, c.maximizedOnExit),
                  c.expected)
            << c.showState << " " << c.startMinimized << " " << c.maximizedOnExit;
}

} // namespace
