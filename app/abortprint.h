#pragma once

#include <QDialog>

// The printing-progress dialog, created hidden at program start; printing fills and shows it.
class TAbortPrint : public QDialog {
    Q_OBJECT
public:
    explicit TAbortPrint(QWidget* parent = nullptr);
};
