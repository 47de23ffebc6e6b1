/*
 * Gives the otherwise empty dialog the object name AbortPrint and nothing more.
 */
#include "app/abortprint.h"

TAbortPrint::TAbortPrint(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AbortPrint"));
}
