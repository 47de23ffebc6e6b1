#include "platform/qtdialogs.h"

#include "platform/colordialog.h"
#include "platform/filedialogs.h"
#include "platform/fontdialog.h"
#include "platform/qtprompts.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace platform {

namespace {

// The print dialogs are no use without a printer; say so rather than show an empty choice.
bool printerInstalled(QWidget* parent) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        return true;
    buildMessageBox(MessageKind::Warning, QObject::tr("No printers are installed."), Buttons::Ok,
                    parent)
        ->exec();
    return false;
}

} // namespace

std::optional<FileChoice> QtDialogs::openFile(const OpenFileRequest& request) {
    QFileDialog dialog(parent_);
    configureOpenDialog(dialog, request);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return fileChoiceOf(dialog);
}

std::optional<FileChoice> QtDialogs::saveFile(const SaveFileRequest& request) {
    SaveFileDialog dialog(request, parent_);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return fileChoiceOf(dialog);
}

std::optional<FontChoice>
QtDialogs::chooseFont(const FontChoice& initial,
                      const std::function<void(const FontChoice&)>& apply) {
    FontDialog dialog(initial, apply, parent_);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.currentChoice();
}

std::optional<QColor> QtDialogs::chooseColor(const QColor& initial) {
    BasicColorDialog dialog(initial, parent_);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedColor();
}

bool QtDialogs::print(QPrinter& printer, bool selectionOnly) {
    if (!printerInstalled(parent_))
        return false;
    QPrintDialog dialog(&printer, parent_);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, selectionOnly);
    printer.setPrintRange(selectionOnly ? QPrinter::Selection : QPrinter::AllPages);
    return dialog.exec() == QDialog::Accepted;
}

bool QtDialogs::printerSetup(QPrinter& printer) {
    if (!printerInstalled(parent_))
        return false;
    QPageSetupDialog dialog(&printer, parent_);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace platform
