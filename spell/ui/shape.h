#pragma once

#include <QColor>
#include <QWidget>

namespace spell::ui {

// A filled rectangle with a one-pixel outline, drawn behind other controls.
class TShape : public QWidget {
    Q_OBJECT
public:
    TShape(QWidget* parent, QColor fill, QColor outline);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
    QColor outline_;
};

} // namespace spell::ui
