#pragma once

class QWidget;

namespace platform {

// A frame holding a window's status panels, read as a status bar: Qt gives that role only to
// QStatusBar, and a screen reader's "read status bar" command looks for the role. Its name,
// description and children stay what Qt's own interface gives.
void readAsStatusBar(QWidget* area);

} // namespace platform
