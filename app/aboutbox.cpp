#include "app/aboutbox.h"

TAbtQuelm95::TAbtQuelm95(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AbtQuelm95"));
    setWindowTitle(QStringLiteral("About Quelm97"));
    setFixedSize(329, 221);
}
