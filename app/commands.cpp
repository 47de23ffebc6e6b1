/*
 * Turns the menu, popup and toolbar tables into Qt menus, actions and buttons, and files them by
 * object name for later lookup. Handlers from the tables are only collected, as pairs of control
 * and member; nothing here connects them. The main menus, their submenus and the popup all pass
 * through addItems and share one table of items, so a repeated name would replace the earlier
 * entry.
 */
#include "app/commands.h"

#include "app/appearance.h"
#include "app/glyphs.h"
#include "app/systemwording.h"
#include "app/windowlayout.h"
#include "platform/commandaccessible.h"
#include "platform/memoedit.h"

#include <QAction>
#include <QActionGroup>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

namespace app {

namespace {

// A missing name is a programming error, so qFatal ends the program here instead of letting a null
// pointer reach the caller.
template <typename T> T* found(const QHash<QString, T*>& table, const QString& name) {
    T* w = table.value(name);
    if (!w)
        qFatal("No command named %s", qPrintable(name));
    return w;
}

// A popup menu has the keyboard while it is open, and Qt matches no shortcut of a menu that is not
// in a menu bar; this gives the popup's items their shortcut keys while it is up.
class PopupShortcuts : public QObject {
public:
    // The popup is the parent and so deletes the filter with itself, which is why the constructor
    // of Commands keeps no pointer to it.
    explicit PopupShortcuts(QMenu* popup) : QObject(popup), popup_(popup) {
        popup->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != popup_ || event->type() != QEvent::KeyPress)
            return false;
        // Holds a single key with its modifiers, so a shortcut made of several strokes never
        // matches here.
        const QKeySequence key(static_cast<QKeyEvent*>(event)->keyCombination());
        for (QAction* a : popup_->actions()) {
            if (!a->shortcut().isEmpty() && a->shortcut() == key && a->isEnabled() &&
                a->isVisible()) {
                // Closed before the command runs, so that the command does not start with the
                // popup still holding the keyboard. Returning true then keeps the menu from
                // handling the same key as well.
                popup_->close();
                a->trigger();
                return true;
            }
        }
        return false;
    }

private:
    QMenu* popup_;
};

} // namespace

Commands::Commands(QWidget* owner, QMenuBar* menuBar, QWidget* toolbar) {
    for (const MenuDef& def : mainMenuTable()) {
        auto* menu = menuBar->addMenu(QString::fromUtf8(def.caption));
        menu->setObjectName(QString::fromUtf8(def.name));
        menu->menuAction()->setObjectName(QString::fromUtf8(def.name));
        menus_.insert(menu->objectName(), menu);
        addItems(owner, menu, def.items);
    }

    popup_ = new QMenu(owner);
    popup_->setObjectName(QStringLiteral("PopupMenu1"));
    addItems(owner, popup_, popupMenuTable());
    new PopupShortcuts(popup_);

    int n = 0;
    for (const ButtonDef& def : toolbarTable()) {
        auto* b = new QToolButton(toolbar);
        platform::pressLaterWhenAccessed(b);
        const QString name = QString::fromUtf8(def.name);
        const HintParts hint = splitHint(QString::fromUtf8(def.hint));
        b->setObjectName(name);
        // Buttons stand edge to edge in table order: the first at x = 6, the third at 6 + 2 *
        // ButtonSize.
        b->setGeometry(6 + ButtonSize * n++, 4, ButtonSize, ButtonSize);
        b->setIcon(toolbarGlyph(QString::fromUtf8(def.themeIcon), QString::fromUtf8(def.glyph)));
        b->setIconSize(QSize(GlyphSize, GlyphSize));
        b->setToolTip(hint.tip);
        b->setStatusTip(hint.status);
        b->setAccessibleName(hint.tip);
        b->setFocusPolicy(Qt::NoFocus);
        b->setEnabled(def.init != InitState::Disabled);
        buttons_.insert(name, b);
        handledButtons_.push_back({b, def.handler.member()});
    }
}

// Builds one menu level and calls itself for each submenu. An entry without a name is a separator;
// one with a submenu becomes the action that opens it, and its shortcut, check mark and handler
// fields are not read.
void Commands::addItems(QWidget* owner, QMenu* menu, std::span<const ItemDef> items) {
    // Local to one call, so the radio items of one menu exclude each other, even across
    // separators, while a submenu gets a group of its own.
    QActionGroup* radioGroup = nullptr;
    for (const ItemDef& def : items) {
        if (!def.name) {
            menu->addSeparator();
            continue;
        }
        if (!def.submenu.empty()) {
            QMenu* sub = menu->addMenu(QString::fromUtf8(def.caption));
            sub->setObjectName(QString::fromUtf8(def.name));
            QAction* opener = sub->menuAction();
            opener->setObjectName(sub->objectName());
            opener->setStatusTip(onThisSystem(splitHint(QString::fromUtf8(def.hint)).status));
            // A submenu is filed twice under the same name: as a menu, and as the action that
            // opens it, through which it can be enabled or disabled like an item.
            menus_.insert(sub->objectName(), sub);
            items_.insert(sub->objectName(), opener);
            addItems(owner, sub, def.submenu);
            continue;
        }
        auto* a = new QAction(QString::fromUtf8(def.caption), owner);
        platform::triggerLaterWhenAccessed(a);
        a->setObjectName(QString::fromUtf8(def.name));
        // An empty string means no shortcut; the pointer itself must not be null, since it is
        // dereferenced.
        if (*def.shortcut)
            a->setShortcut(QKeySequence(QString::fromUtf8(def.shortcut)));
        // Menu items carry only the status-line part of their hint.
        a->setStatusTip(onThisSystem(splitHint(QString::fromUtf8(def.hint)).status));
        a->setCheckable(def.checkMark != CheckMark::None);
        a->setChecked(def.init == InitState::Checked);
        a->setEnabled(def.init != InitState::Disabled);
        if (def.checkMark == CheckMark::Radio) {
            if (!radioGroup)
                radioGroup = new QActionGroup(menu);
            radioGroup->addAction(a);
        }
        menu->addAction(a);
        items_.insert(a->objectName(), a);
        // An item without a handler still gets its action and can be found by name, but is left
        // out of the list of handled items.
        if (def.handler.given())
            handledItems_.push_back({a, def.handler.member()});
    }
}

QAction* Commands::item(const QString& name) const {
    return found(items_, name);
}

QMenu* Commands::menu(const QString& name) const {
    return found(menus_, name);
}

QToolButton* Commands::button(const QString& name) const {
    return found(buttons_, name);
}

// The values are matched to the members of CommandControls by position alone. Many share one type,
// so two swapped entries would still compile and the wrong control would be used; keep this order
// in step with the struct. Each name is looked up on every call, and a misspelt one ends the
// program.
edit::CommandControls Commands::stateControls(const WindowLayout& layout) const {
    const auto b = [this](const char* name) { return button(QString::fromLatin1(name)); };
    const auto i = [this](const char* name) { return item(QString::fromLatin1(name)); };
    return {
        layout.MainMemo,       layout.pnlChars,       layout.pnlSpeedBar,    layout.pnlStatusBar,
        b("SpeedButtonFind"),  b("SpeedButtonCut"),   b("SpeedButtonUndo"),  b("SpeedButtonCopy"),
        b("SpeedButtonPaste"), b("SpeedButtonPrint"), b("SpeedButtonSpell"), i("mnuPrint"),
        i("mnuPrintQuick"),    i("mnuPrintSelected"), i("mnuUndo"),          i("mnuCut"),
        i("mnuCopy"),          i("mnuPaste"),         i("mnuDelete"),        i("mnuClearClipboard"),
        i("mnuFind"),          i("mnuReplace"),       i("mnuSpellCheck"),    i("popUndo"),
        i("popCut"),           i("popCopy"),          i("popPaste"),         i("popDelete"),
        i("ClearClipboard1"),
    };
}

AppearanceItems Commands::appearanceItems() const {
    return {item(QStringLiteral("mnuWordWrap")), item(QStringLiteral("mnuToolbar")),
            item(QStringLiteral("mnuStatusbar"))};
}

// Reads the tables rather than the built actions, and only the items directly in each main menu:
// shortcuts inside submenus and those of the popup are not included.
QList<QKeySequence> Commands::mainMenuShortcuts() {
    QList<QKeySequence> keys;
    for (const MenuDef& menu : mainMenuTable())
        for (const ItemDef& def : menu.items)
            if (def.name && *def.shortcut)
                keys << QKeySequence(QString::fromUtf8(def.shortcut));
    return keys;
}

} // namespace app
