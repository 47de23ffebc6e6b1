#pragma once

#include <QWidget>

namespace platform {
class EventPump;
}

namespace app {

// The small always-on-top window shown while a large file loads during start-up. Exists only
// until the main window is up.
class TSplash : public QWidget {
    Q_OBJECT
public:
    explicit TSplash(QWidget* parent = nullptr);

    // Sets the caption to the application title.
    void FormCreate();
    // Shows the window and paints it at once. The load that follows runs no event loop for a
    // while, and a window not yet painted shows black meanwhile; so this waits, briefly and
    // through `events`, until the window manager has put the window on screen, then paints.
    void showPainted(platform::EventPump& events);

protected:
    // A question asked while the window is up (a text to recover, a file that cannot be read)
    // would lie under it, out of reach: the window hides when a modal box shows.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};

} // namespace app
