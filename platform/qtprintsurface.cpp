#include "platform/qtprintsurface.h"

#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QPaintEngine>
#include <QPrinter>

namespace platform {

QtPrintSurface::QtPrintSurface(QPrinter& printer)
    : printer_(printer), metrics_(QFont(), &printer) {}

QtPrintSurface::~QtPrintSurface() {
    if (painter_.isActive())
        abortJob();
}

QSize QtPrintSurface::pageSize() const {
    return printer_.pageLayout().paintRectPixels(printer_.resolution()).size();
}

PageOrientation QtPrintSurface::orientation() const {
    return printer_.pageLayout().orientation() == QPageLayout::Landscape
               ? PageOrientation::Landscape
               : PageOrientation::Portrait;
}

QSize QtPrintSurface::resolution() const {
    return {printer_.resolution(), printer_.resolution()};
}

void QtPrintSurface::setFont(const QFont& font, const QColor& color) {
    font_ = font;
    color_ = color;
    metrics_ = QFontMetrics(font_, &printer_);
    if (painter_.isActive()) {
        painter_.setFont(font_);
        painter_.setPen(color_);
    }
}

int QtPrintSurface::textWidth(const QString& text) const {
    return metrics_.horizontalAdvance(text);
}

int QtPrintSurface::textHeight(const QString&) const {
    return metrics_.height();
}

int QtPrintSurface::averageCharWidth() const {
    return metrics_.averageCharWidth();
}

bool QtPrintSurface::beginJob(const QString& title) {
    error_.clear();
    printer_.setDocName(title);
    const bool noFile = writesPdf() && printer_.outputFileName().isEmpty();
    if (noFile || !painter_.begin(&printer_)) {
        // A failed start can leave this Qt's printer marked active, and an active printer
        // refuses every later change of file or printer: put it back to rest.
        if (printer_.printerState() == QPrinter::Active)
            printer_.abort();
        return fail(QObject::tr("Cannot start printing on %1."));
    }
    // Metrics taken before the job may come from another resolution.
    setFont(font_, color_);
    return true;
}

bool QtPrintSurface::newPage() {
    if (!printer_.newPage())
        return fail(QObject::tr("Printing on %1 failed at a page break."));
    return true;
}

bool QtPrintSurface::endJob() {
    if (!painter_.isActive())
        return true;
    const bool ended = painter_.end();
    if (!ended || printer_.printerState() == QPrinter::Error || !pdfComplete()) {
        removePdfFile();
        return fail(QObject::tr("Printing on %1 failed."));
    }
    return true;
}

void QtPrintSurface::abortJob() {
    printer_.abort();
    if (painter_.isActive())
        painter_.end();
    // Qt's PDF writer has no abort of its own and ends the file as a whole document of the pages
    // so far; a dropped job leaves no file behind, as a spooler leaves no paper.
    removePdfFile();
}

// A print preview draws on the printer with its own engine, whatever its output format and file.
bool QtPrintSurface::writesPdf() const {
    const QPaintEngine* engine = printer_.paintEngine();
    return printer_.outputFormat() == QPrinter::PdfFormat && engine &&
           engine->type() == QPaintEngine::Pdf;
}

bool QtPrintSurface::writesPdfFile() const {
    return writesPdf() && !printer_.outputFileName().isEmpty();
}

// Qt's PDF writer reports no write errors (a full disk ends the job as a success), so the file
// must hold the end-of-file mark that the writer puts last.
bool QtPrintSurface::pdfComplete() const {
    if (!writesPdfFile())
        return true;
    QFile file(printer_.outputFileName());
    if (!file.open(QIODevice::ReadOnly) || file.size() < 64 || !file.seek(file.size() - 64))
        return false;
    return file.read(64).contains("%%EOF");
}

// Only a plain file the job wrote goes: never a device or a link named as the output.
void QtPrintSurface::removePdfFile() {
    if (!writesPdfFile())
        return;
    const QFileInfo info(printer_.outputFileName());
    if (info.isFile() && !info.isSymLink())
        QFile::remove(info.filePath());
}

void QtPrintSurface::drawText(QPoint topLeft, const QString& text) {
    painter_.drawText(topLeft.x(), topLeft.y() + metrics_.ascent(), text);
}

bool QtPrintSurface::fail(const QString& what) {
    if (!printer_.outputFileName().isEmpty())
        error_ = what.arg(printer_.outputFileName());
    else if (!printer_.printerName().isEmpty())
        error_ = what.arg(printer_.printerName());
    else
        error_ = QObject::tr("No printer is installed. To print to a PDF file, choose Print to "
                             "File (PDF) in the Print dialog first.");
    return false;
}

} // namespace platform
