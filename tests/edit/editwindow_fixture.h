/*
 * Builds a small window with a toolbar, text control, status bar, menu and popup, so that code
 * working on edit::CommandControls has real widgets to act on. The constructor creates the
 * controls and gives them object names; controls() then finds the buttons and actions by those
 * names and adds the widgets it has pointers to. The names join the two halves, so one changed on
 * one side only makes the lookup return null.
 */
#pragma once

#include "edit/commandstate.h"
#include "platform/memoedit.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

// A stand-in for the main window: the controls the editing code keeps, under the main window's
// object names and with its hints.
class EditWindow : public QWidget {
public:
    EditWindow() {
        setObjectName(QStringLiteral("MainQuelm95"));
        resize(640, 300);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        menuBar = new QMenuBar(this);
        column->setMenuBar(menuBar);

        toolbar = new QWidget(this);
        toolbar->setObjectName(QStringLiteral("pnlSpeedBar"));
        toolbar->setFixedHeight(34);
        // Without tracking, Qt sends mouse moves only while a button is held down.
        toolbar->setMouseTracking(true);
        column->addWidget(toolbar);
        int x = 6;
        for (const char* name :
             {"SpeedButtonFind", "SpeedButtonUndo", "SpeedButtonCut", "SpeedButtonCopy",
              "SpeedButtonPaste", "SpeedButtonSpell", "SpeedButtonPrint"}) {
            auto* b = new QToolButton(toolbar);
            b->setObjectName(QString::fromLatin1(name));
            // Drops the 11 letters of "SpeedButton", so "SpeedButtonFind" gets the tool tip
            // "Find".
            b->setToolTip(QString::fromLatin1(name).mid(11));
            b->setGeometry(x, 4, 28, 28);
            // The step equals the button width, so the buttons touch: x runs 6, 34, 62 and so on
            // up to 174.
            x += 28;
        }
        // A child of the window but not part of the column, so the layout neither places nor sizes
        // it.
        pnlChars = new QLabel(this);
        pnlChars->setObjectName(QStringLiteral("pnlChars"));
        pnlChars->setToolTip(QStringLiteral("Char Count"));

        memo = new platform::MemoEdit(this);
        memo->setObjectName(QStringLiteral("MainMemo"));
        memo->setStatusTip(QStringLiteral("Right-click mouse for popup menu"));
        // The stretch of 1 gives the memo the height left over by the toolbar and status bar,
        // which are fixed.
        column->addWidget(memo, 1);

        statusBar = new QFrame(this);
        statusBar->setObjectName(QStringLiteral("pnlStatusBar"));
        statusBar->setStatusTip(QStringLiteral("Load file by dragging and dropping on window"));
        statusBar->setFixedHeight(23);
        statusBar->setMouseTracking(true);
        column->addWidget(statusBar);
        lblStatusBar = new QLabel(statusBar);
        lblStatusBar->setObjectName(QStringLiteral("lblStatusBar"));
        lblStatusBar->setGeometry(3, 3, 300, 17);
        pnlDateTime = new QLabel(statusBar);
        pnlDateTime->setObjectName(QStringLiteral("pnlDateTime"));
        pnlDateTime->setToolTip(QStringLiteral("Date & Time"));
        pnlDateTime->setGeometry(500, 2, 130, 19);

        editMenu = menuBar->addMenu(QStringLiteral("&Edit "));
        popup = new QMenu(this);
        for (const char* name : {"mnuPrint", "mnuPrintQuick", "mnuPrintSelected", "mnuUndo",
                                 "mnuCut", "mnuCopy", "mnuPaste", "mnuDelete", "mnuClearClipboard",
                                 "mnuFind", "mnuReplace", "mnuSpellCheck"})
            editMenu->addAction(action(name));
        for (const char* name :
             {"popUndo", "popCut", "popCopy", "popPaste", "popDelete", "ClearClipboard1"})
            popup->addAction(action(name));
        // Must come after the loops above, since the lookup finds the action only once it exists
        // as a child of the window.
        findChild<QAction*>(QStringLiteral("mnuCut"))
            ->setStatusTip(QStringLiteral("Delete selected text and copy to clipboard"));
    }

    // The values are matched to the fields of CommandControls by position. Cut comes before Undo
    // here, unlike in the toolbar, and two swapped entries of one type would still compile.
    edit::CommandControls controls() const {
        const auto b = [this](const char* name) {
            return findChild<QToolButton*>(QString::fromLatin1(name));
        };
        return {memo,
                pnlChars,
                toolbar,
                statusBar,
                b("SpeedButtonFind"),
                b("SpeedButtonCut"),
                b("SpeedButtonUndo"),
                b("SpeedButtonCopy"),
                b("SpeedButtonPaste"),
                b("SpeedButtonPrint"),
                b("SpeedButtonSpell"),
                item("mnuPrint"),
                item("mnuPrintQuick"),
                item("mnuPrintSelected"),
                item("mnuUndo"),
                item("mnuCut"),
                item("mnuCopy"),
                item("mnuPaste"),
                item("mnuDelete"),
                item("mnuClearClipboard"),
                item("mnuFind"),
                item("mnuReplace"),
                item("mnuSpellCheck"),
                item("popUndo"),
                item("popCut"),
                item("popCopy"),
                item("popPaste"),
                item("popDelete"),
                item("ClearClipboard1")};
    }

    // Looks for a plain QWidget, so it finds panels and labels by name as well as the tool
    // buttons.
    QWidget* button(const char* name) const {
        return findChild<QWidget*>(QString::fromLatin1(name));
    }
    QAction* item(const char* name) const { return findChild<QAction*>(QString::fromLatin1(name)); }

    // The pointers are set by the constructor and do not own anything; Qt's parent chain deletes
    // the widgets with the window.
    QMenuBar* menuBar;
    QMenu* editMenu;
    QMenu* popup;
    QWidget* toolbar;
    QLabel* pnlChars;
    platform::MemoEdit* memo;
    QFrame* statusBar;
    QLabel* lblStatusBar;
    QLabel* pnlDateTime;

private:
    // Adding an action to a menu does not make the menu its owner. The window as parent both
    // deletes it and lets item() find it.
    QAction* action(const char* name) {
        auto* a = new QAction(QString::fromLatin1(name), this);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    }
};
