#pragma once

#include <QDialog>

// The About box, created hidden at program start; its contents come with the About command.
class TAbtQuelm95 : public QDialog {
    Q_OBJECT
public:
    explicit TAbtQuelm95(QWidget* parent = nullptr);
};
