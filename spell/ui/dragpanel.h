#pragma once

#include <QFrame>
#include <QPoint>
#include <optional>

namespace spell::ui {

// A panel that moves its window when dragged, for a window without a title bar: the window
// system moves it where it can; elsewhere the panel does, keeping it wholly on its screen.
class TDragPanel : public QFrame {
    Q_OBJECT
public:
    explicit TDragPanel(QWidget* parent);

    // Moves `window` by its top-left corner to `topLeft`, or as near as keeps it on its screen.
    static void moveOnScreen(QWidget* window, QPoint topLeft);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Where the pointer grabbed the window, from its top-left corner; unset while not dragging.
    std::optional<QPoint> grab_;
};

} // namespace spell::ui
