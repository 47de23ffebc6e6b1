/*
 * Paints a plain filled and outlined rectangle that never takes the focus.
 */
#include "spell/ui/shape.h"

#include <QPainter>

namespace spell::ui {

TShape::TShape(QWidget* parent, QColor fill, QColor outline)
    : QWidget(parent), fill_(fill), outline_(outline) {
    setFocusPolicy(Qt::NoFocus);
}

void TShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), fill_);
    painter.setPen(outline_);
    // A one-pixel pen draws one pixel beyond the rectangle's width and height, so without the -1
    // the right and bottom edges would be cut off.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace spell::ui
