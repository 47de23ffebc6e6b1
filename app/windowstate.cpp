/*
 * Picks the main window's first state by priority: a launcher's request for maximized, then any
 * request to start minimized, then the state remembered from the last exit.
 */
#include "app/windowstate.h"

#include "platform/core/system.h"

bool launcherAskedMinimized(int startShowState) {
    return startShowState == platform::ShowMinimized || startShowState == platform::Minimize ||
           startShowState == platform::ShowMinNoActive;
}

FirstWindowState chooseFirstWindowState(int startShowState, bool startMinimized,
                                        bool maximizedOnExit) {
    if (startShowState == platform::ShowMaximized)
        return FirstWindowState::Maximized;
    // Tested before maximizedOnExit, so a window last closed maximized still starts parked.
    if (launcherAskedMinimized(startShowState) || startMinimized)
        return FirstWindowState::Parked;
    if (maximizedOnExit)
        return FirstWindowState::Maximized;
    return FirstWindowState::Normal;
}
