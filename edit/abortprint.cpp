/*
 * Builds the small printing dialog and turns a press of Cancel into a hidden dialog. That hidden
 * state is the whole message: cancelled() reads it, so any other way of hiding the dialog counts
 * as a cancel too. While a job is open the press also runs the event pump before the handler
 * returns.
 */
#include "edit/abortprint.h"

#include "platform/core/eventpump.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

namespace edit {

TAbortPrint::TAbortPrint(platform::EventPump& events, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      events_(events) {
    setObjectName(QStringLiteral("AbortPrint"));
    setModal(false);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    setFixedSize(246, 59);
    CancelBtn = new QPushButton(tr("&Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->resize(95, 28);
    CancelBtn->setDefault(true);
    connect(CancelBtn, &QPushButton::clicked, this, &TAbortPrint::CancelBtnClick);
    FormCreate();
}

void TAbortPrint::FormCreate() {
    setWindowTitle(QStringLiteral("Quelm97  Printing..."));
    // Needs both sizes set, so the constructor calls this last: (246 - 95) / 2 puts the button at
    // x 75, (59 - 28) / 2 at y 15.
    CancelBtn->move((width() - CancelBtn->width()) / 2, (height() - CancelBtn->height()) / 2);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TAbortPrint::CancelBtnClick() {
    if (jobOpen_) {
        hide();
        events_.processPending();
    }
    // Closing only hides the dialog; Escape does the same through QDialog.
    hide();
}

} // namespace edit
