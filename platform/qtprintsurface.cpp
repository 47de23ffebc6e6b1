#include "platform/qtprintsurface.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QPaintEngine>
#include <QPrintEngine>
#include <QPrinter>
#include <QTemporaryFile>

#ifdef QUELM_CUPS
#include "platform/cupsspool.h"
#endif

namespace platform {

namespace {

// Qt's PDF writer reports no write errors (a full disk ends the job as a success), so the file
// must hold the end-of-file mark that the writer puts last.
bool pdfFileComplete(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 64 || !file.seek(file.size() - 64))
        return false;
    return file.read(64).contains("%%EOF");
}

#ifdef QUELM_CUPS
// The print engine's property that holds the queue's own options the print dialog set, as name
// and value pairs; Qt keeps its name private (qprint_p.h) and its value fixed.
constexpr auto CupsOptionsProperty = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// What Qt's own CUPS printing would ask of the queue for this printer's settings.
cups::Options queueOptions(QPrinter& printer) {
    cups::Options options;
    const auto add = [&options](const char* name, const QByteArray& value) {
        options.append(qMakePair(QByteArray(name), value));
    };
    const QPageLayout layout = printer.pageLayout();
    add("media", layout.pageSize().key().toLocal8Bit());
    if (printer.copyCount() > 1) {
        add("copies", QByteArray::number(printer.copyCount()));
        if (printer.collateCopies())
            add("Collate", "True");
    }
    const bool portrait = layout.orientation() == QPageLayout::Portrait;
    switch (printer.duplex()) {
    case QPrinter::DuplexNone:
        add("sides", "one-sided");
        break;
    case QPrinter::DuplexAuto:
        add("sides", portrait ? "two-sided-long-edge" : "two-sided-short-edge");
        break;
    case QPrinter::DuplexLongSide:
        add("sides", "two-sided-long-edge");
        break;
    case QPrinter::DuplexShortSide:
        add("sides", "two-sided-short-edge");
        break;
    }
    if (!portrait)
        add("landscape", "");
    const QStringList chosen = printer.printEngine()->property(CupsOptionsProperty).toStringList();
    for (qsizetype i = 0; i + 1 < chosen.size(); i += 2)
        add(chosen[i].toLocal8Bit().constData(), chosen[i + 1].toLocal8Bit());
    return options;
}
#endif

} // namespace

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
    lastJob_ = {};
    pages_ = 1;
    printer_.setDocName(title);
    if (spoolsToQueue())
        return beginSpool(title);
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
    if (!target().newPage())
        return fail(QObject::tr("Printing on %1 failed at a page break."));
    ++pages_;
    return true;
}

bool QtPrintSurface::endJob() {
    if (!painter_.isActive())
        return true;
    const bool ended = painter_.end();
    if (spool_)
        return endSpool(ended);
    if (!ended || printer_.printerState() == QPrinter::Error || !pdfComplete()) {
        removePdfFile();
        return fail(QObject::tr("Printing on %1 failed."));
    }
    lastJob_ = writesPdfFile() ? JobOutcome{printer_.outputFileName(), true, pages_, false}
                               : JobOutcome{printer_.printerName(), false, pages_, false};
    return true;
}

void QtPrintSurface::abortJob() {
    if (spool_) {
        dropSpool();
        return;
    }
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

bool QtPrintSurface::pdfComplete() const {
    return !writesPdfFile() || pdfFileComplete(printer_.outputFileName());
}

// A named printer of the native format is a CUPS queue (a preview has an engine of its own).
bool QtPrintSurface::spoolsToQueue() const {
#ifdef QUELM_CUPS
    const QPaintEngine* engine = printer_.paintEngine();
    return printer_.outputFormat() == QPrinter::NativeFormat && !printer_.printerName().isEmpty() &&
           engine && engine->type() == QPaintEngine::Pdf;
#else
    return false;
#endif
}

bool QtPrintSurface::beginSpool(const QString& title) {
#ifdef QUELM_CUPS
    // A queue that refuses jobs fails now, not after every page has been drawn for nothing.
    const cups::QueueState state = cups::queueState(printer_.printerName());
    if (!state.known)
        return fail(QObject::tr("Cannot start printing on %1: "), state.reason);
    if (!state.accepting)
        return fail(QObject::tr("%1 is not accepting jobs"),
                    state.reason.isEmpty() ? QStringLiteral(".")
                                           : QStringLiteral(" (%1).").arg(state.reason));
    spoolFile_ = std::make_unique<QTemporaryFile>(QDir::tempPath() +
                                                  QStringLiteral("/quelm97-job-XXXXXX.pdf"));
    if (!spoolFile_->open()) {
        const QString why = spoolFile_->errorString();
        spoolFile_.reset();
        return fail(QObject::tr("Cannot start printing on %1: "), why);
    }
    spool_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    spool_->setOutputFormat(QPrinter::PdfFormat);
    spool_->setOutputFileName(spoolFile_->fileName());
    spool_->setResolution(printer_.resolution());
    spool_->setFullPage(printer_.fullPage());
    spool_->setPageLayout(printer_.pageLayout());
    spool_->setColorMode(printer_.colorMode());
    spool_->setDocName(title);
    spool_->setCreator(printer_.creator());
    if (!painter_.begin(spool_.get())) {
        dropSpool();
        return fail(QObject::tr("Cannot start printing on %1."));
    }
    setFont(font_, color_);
    return true;
#else
    Q_UNUSED(title);
    return false;
#endif
}

bool QtPrintSurface::endSpool(bool ended) {
#ifdef QUELM_CUPS
    const QString file = spoolFile_->fileName();
    const bool complete =
        ended && spool_->printerState() != QPrinter::Error && pdfFileComplete(file);
    spool_.reset();
    if (!complete) {
        spoolFile_.reset();
        return fail(QObject::tr("Printing on %1 failed."));
    }
    const QString queue = printer_.printerName();
    const cups::Sent sent =
        cups::printFile(queue, file, printer_.docName(), queueOptions(printer_));
    spoolFile_.reset();
    if (sent.jobId == 0)
        return fail(QObject::tr("Printing on %1 failed: "), sent.error);
    lastJob_ = {queue, false, pages_, cups::queueState(queue).stopped};
    return true;
#else
    Q_UNUSED(ended);
    return false;
#endif
}

// The job file goes unsent: nothing of it reaches the queue.
void QtPrintSurface::dropSpool() {
    if (painter_.isActive())
        painter_.end();
    spool_.reset();
    spoolFile_.reset();
}

QPrinter& QtPrintSurface::target() const {
    return spool_ ? *spool_ : printer_;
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

bool QtPrintSurface::fail(const QString& what, const QString& detail) {
    if (!printer_.outputFileName().isEmpty())
        error_ = what.arg(printer_.outputFileName()) + detail;
    else if (!printer_.printerName().isEmpty())
        error_ = what.arg(printer_.printerName()) + detail;
    else
        error_ = QObject::tr("No printer is installed. To print to a PDF file, choose Print to "
                             "File (PDF) in the Print dialog first.");
    return false;
}

} // namespace platform
