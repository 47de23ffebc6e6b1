#pragma once

#include <QDialog>

class QPushButton;

namespace platform {
class EventPump;
}

namespace edit {

// The printing-progress dialog, created hidden at program start. Printing shows it while a job
// is open; Cancel hides it, which printing takes as the request to abort after the current page.
class TAbortPrint : public QDialog {
    Q_OBJECT
public:
    explicit TAbortPrint(platform::EventPump& events, QWidget* parent = nullptr);

    // Printing tells the dialog whether its job is open.
    void setJobOpen(bool open) { jobOpen_ = open; }
    // Whether Cancel was pressed since the dialog was last shown.
    bool cancelled() const { return isHidden(); }

    QPushButton* CancelBtn;

private:
    void FormCreate();
    void CancelBtnClick();

    platform::EventPump& events_;
    bool jobOpen_ = false;
};

} // namespace edit
