#pragma once

#include "app/commandtable.h"
#include "edit/commandcontrols.h"

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QToolButton;
class QWidget;

namespace app {

class WindowLayout;
struct AppearanceItems;

// The command widgets built from the command table: the main menu's menus and items, the popup
// menu PopupMenu1 and the toolbar's speed buttons. Every item's object name is its table name;
// lookups of a name the table lacks are programming errors and abort.
class Commands {
public:
    // A widget and the handler its row names.
    struct HandledItem {
        QAction* item;
        Handler::Member handler;
    };
    struct HandledButton {
        QToolButton* button;
        Handler::Member handler;
    };

    // Fills `menuBar`, and `toolbar` with the speed buttons at x = 6 + 28 n, y 4. The popup menu
    // and the actions are owned by `owner`.
    Commands(QWidget* owner, QMenuBar* menuBar, QWidget* toolbar);

    QAction* item(const QString& name) const;
    QMenu* menu(const QString& name) const;
    QToolButton* button(const QString& name) const;
    QMenu* popup() const { return popup_; }
    // The items and buttons whose rows name a handler, for the window to connect.
    const std::vector<HandledItem>& handledItems() const { return handledItems_; }
    const std::vector<HandledButton>& handledButtons() const { return handledButtons_; }

    // The controls CommandState keeps, with the text area's from `layout`.
    edit::CommandControls stateControls(const WindowLayout& layout) const;
    AppearanceItems appearanceItems() const;
    // Every shortcut key of the main menu, which the text control leaves to the window.
    static QList<QKeySequence> mainMenuShortcuts();

    static constexpr int ButtonSize = 28;

private:
    void addItems(QWidget* owner, QMenu* menu, std::span<const ItemDef> items);

    QHash<QString, QAction*> items_;
    QHash<QString, QMenu*> menus_;
    QHash<QString, QToolButton*> buttons_;
    QMenu* popup_ = nullptr;
    std::vector<HandledItem> handledItems_;
    std::vector<HandledButton> handledButtons_;
};

} // namespace app
