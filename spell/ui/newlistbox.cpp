#include "spell/ui/newlistbox.h"

#include <QMouseEvent>

namespace spell::ui {

TNewListBox::TNewListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
}

int TNewListBox::rowAt(QPoint pos) const {
    const QModelIndex index = indexAt(pos);
    if (index.isValid())
        return index.row();
    if (count() == 0)
        return -1;
    // Beside or above the items the row under the pointer counts; below them, the last.
    const QRect first = visualItemRect(item(0));
    const QRect last = visualItemRect(item(count() - 1));
    if (pos.y() >= last.bottom())
        return count() - 1;
    if (pos.y() < first.top())
        return 0;
    return indexAt(QPoint(first.center().x(), pos.y())).row();
}

void TNewListBox::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    pressed_ = true;
    emit MouseDown(event->position().toPoint());
}

void TNewListBox::mouseReleaseEvent(QMouseEvent* event) {
    if (!pressed_)
        return;
    pressed_ = false;
    if (rect().contains(event->position().toPoint()))
        clicked();
}

void TNewListBox::mouseDoubleClickEvent(QMouseEvent*) {
    pressed_ = false;
    emit DblClick();
}

// Dragging over the list does not select; only the press does.
void TNewListBox::mouseMoveEvent(QMouseEvent*) {}

void TNewListBox::keyPressEvent(QKeyEvent* event) {
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before)
        clicked();
}

void TNewListBox::focusInEvent(QFocusEvent* event) {
    const bool hadCurrent = currentIndex().isValid();
    QListWidget::focusInEvent(event);
    // Qt makes the first row current when the focus comes by keyboard; a list box gains no
    // selection so, and the first key then selects the first row.
    if (!hadCurrent && selectedItems().isEmpty())
        selectionModel()->clearCurrentIndex();
    emit Enter();
}

QListWidgetItem* TNewListBox::selectedItem() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

void TNewListBox::clicked() {
    emit Click();
    if (selectedItem())
        emit OnChange();
}

} // namespace spell::ui
