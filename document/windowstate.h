#pragma once

#include <QList>
#include <QRect>

namespace document {

// How the main window first comes up, chosen from the launcher's show state and the settings.
enum class FirstWindowState { Normal, Maximized, Parked };

FirstWindowState chooseFirstWindowState(int startShowState, bool startMinimized,
                                        bool maximizedOnExit);
// Show states 2, 6 and 7: the launcher asked for a minimized window.
bool launcherAskedMinimized(int startShowState);

// A window's place as the settings hold it: the frame's top-left and the window's size.
struct WindowPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const WindowPlace&) const = default;
};

// Where a window stored at `stored` is shown on screens whose available areas are `areas` (the
// primary first), given the height of its title bar. A window whose title bar lies on an area
// with at least MinVisibleTitle pixels of it (all of it, when narrower) stays where it is; any
// other moves onto the area nearest to it. A window larger than its area shrinks to it and
// moves wholly onto it. Values of any size are taken (a monitor unplugged, a hand-edited file);
// with no areas the place is kept.
inline constexpr int MinVisibleTitle = 100;
WindowPlace placeOnScreens(const WindowPlace& stored, const QList<QRect>& areas,
                           int titleBarHeight);

} // namespace document
