#pragma once

// How the main window first comes up, chosen from the launcher's show state and the settings.
enum class FirstWindowState { Normal, Maximized, Parked };

FirstWindowState chooseFirstWindowState(int startShowState, bool startMinimized,
                                        bool maximizedOnExit);
// Show states 2, 6 and 7: the launcher asked for a minimized window.
bool launcherAskedMinimized(int startShowState);
