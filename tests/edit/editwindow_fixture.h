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

// A stand-in for the main window: the controls the editing code looks up, under the main
// window's object names and with its hints, and MainMemo's events wired as the window wires them.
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
        toolbar->setMouseTracking(true);
        column->addWidget(toolbar);
        int x = 6;
        for (const char* name :
             {"SpeedButtonFind", "SpeedButtonUndo", "SpeedButtonCut", "SpeedButtonCopy",
              "SpeedButtonPaste", "SpeedButtonSpell", "SpeedButtonPrint"}) {
            auto* b = new QToolButton(toolbar);
            b->setObjectName(QString::fromLatin1(name));
            b->setToolTip(QString::fromLatin1(name).mid(11));
            b->setGeometry(x, 4, 28, 28);
            x += 28;
        }
        pnlChars = new QLabel(this);
        pnlChars->setObjectName(QStringLiteral("pnlChars"));
        pnlChars->setToolTip(QStringLiteral("Char Count"));

        memo = new platform::MemoEdit(false, this);
        memo->setObjectName(QStringLiteral("MainMemo"));
        memo->setStatusTip(QStringLiteral("Right-click mouse for popup menu"));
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
        findChild<QAction*>(QStringLiteral("mnuCut"))
            ->setStatusTip(QStringLiteral("Delete selected text and copy to clipboard"));
    }

    // MainMemo's events, as the main window connects them.
    void wire(edit::CommandState& state) {
        QObject::connect(memo, &QPlainTextEdit::textChanged, this,
                         [&state] { state.MemoChange(); });
        QObject::connect(memo, &platform::MemoEdit::keyDown, this,
                         [&state](QKeyEvent* e) { state.MainMemoKeyDown(*e); });
        QObject::connect(memo, &platform::MemoEdit::keyUp, this,
                         [&state](QKeyEvent* e) { state.MainMemoKeyUp(*e); });
    }

    QWidget* button(const char* name) const {
        return findChild<QWidget*>(QString::fromLatin1(name));
    }
    QAction* item(const char* name) const { return findChild<QAction*>(QString::fromLatin1(name)); }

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
    QAction* action(const char* name) {
        auto* a = new QAction(QString::fromLatin1(name), this);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    }
};
