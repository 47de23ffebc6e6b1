#pragma once

class QAction;
class QAbstractButton;

namespace platform {

// A command chosen through the accessibility bus runs after the call returns, as a click or a
// key would run it from the event loop: a command that holds its own loop (the spell check's
// questions, a modal dialog) would otherwise keep the screen reader's call waiting until it ends.
// Qt's own interfaces press a tool button or trigger a menu item inside the call.
void pressLaterWhenAccessed(QAbstractButton* button);
void triggerLaterWhenAccessed(QAction* item);

} // namespace platform
