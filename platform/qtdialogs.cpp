#include "platform/qtdialogs.h"

#include "platform/colordialog.h"
#include "platform/filedialogs.h"
#include "platform/fontdialog.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>

namespace platform {

namespace {

// With no printer installed the dialogs still serve a PDF file; their title says why no
// printer is offered.
void sayWhenNoPrinter(QDialog& dialog) {
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        dialog.setWindowTitle(dialog.windowTitle() + QObject::tr(" (no printer installed)"));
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

bool QtDialogs::print(QPrinter& printer, PrintRange range) {
    QPrintDialog dialog(&printer, parent_);
    // Print to file stays: it is the PDF entry, how many Linux users print.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    // Pages from/to come back to the printing, which prints just those pages: left to CUPS, the
    // range was lost on Print to File (PDF).
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    // Copies are printed one after the other, each whole: always collated.
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, false);
    const bool selection = range == PrintRange::Selection;
    dialog.setOption(QAbstractPrintDialog::PrintSelection, selection);
    printer.setPrintRange(selection ? QPrinter::Selection : QPrinter::AllPages);
    sayWhenNoPrinter(dialog);
    return dialog.exec() == QDialog::Accepted;
}

bool QtDialogs::printerSetup(QPrinter& printer) {
    QPageSetupDialog dialog(&printer, parent_);
    sayWhenNoPrinter(dialog);
    return dialog.exec() == QDialog::Accepted;
}

bool QtDialogs::printPreview(QPrinter& printer, const std::function<void(QPrinter&)>& paint) {
    QPrintPreviewDialog dialog(&printer, parent_);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint](QPrinter* shown) { paint(*shown); });
    // The preview's own Print would print its pages once, with no copies, progress or questions;
    // its button (and Ctrl+P, as in the window) closes the preview instead and the caller prints
    // as Print does.
    bool printAsked = false;
    const QString printText = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QAction* action : dialog.findChildren<QAction*>()) {
        if (action->text() != printText)
            continue;
        QObject::disconnect(action, nullptr, &dialog, nullptr);
        action->setShortcut(QKeySequence::Print);
        QObject::connect(action, &QAction::triggered, &dialog, [&dialog, &printAsked] {
            printAsked = true;
            dialog.accept();
        });
    }
    if (const QScreen* screen = dialog.screen())
        dialog.resize(QSize(900, 1000).boundedTo(screen->availableSize() * 0.9));
    dialog.exec();
    return printAsked;
}

} // namespace platform
