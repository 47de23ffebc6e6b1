#pragma once

#include <QListWidget>

namespace spell::ui {

// The suggestion list of the spell dialogs. The dialog decides what a mouse press selects
// (MouseDown), and hears of every click or keyboard change of the selection (Click, then
// OnChange when an item is selected). Changes made by code raise neither.
class TNewListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TNewListBox(QWidget* parent = nullptr);

    // The row a press at `pos` selects: the row under it, the last row below the last item, -1
    // when the list is empty.
    int rowAt(QPoint pos) const;
    // The selected item, or null: the current row need not be selected.
    QListWidgetItem* selectedItem() const;

signals:
    void MouseDown(QPoint pos);
    void Click();
    void OnChange();
    void DblClick();
    void Enter();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void clicked();
    bool pressed_ = false;
};

} // namespace spell::ui
