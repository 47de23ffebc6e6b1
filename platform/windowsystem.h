#pragma once

#include <QStringView>

namespace platform {

// What the window system lets a client do with its own top-level windows. Wayland lets the
// compositor alone place windows and decide which one is active: a client there neither moves
// its windows nor raises or activates them at will, and asks the compositor to move a frameless
// window (QWindow::startSystemMove) instead of setting its position while dragging.
struct WindowRules {
    bool placesWindows = true;
    bool activatesWindows = true;
};

// The rules of a Qt platform plugin by its name ("xcb", "wayland", "wayland-egl", "offscreen").
WindowRules windowRulesOf(QStringView platformName);
// The rules of the platform this application runs on.
WindowRules windowRules();

} // namespace platform
