/*
 * Carries out the printing commands on one shared printer, building a new surface over it for each
 * job. Formatted printing checks the text, takes copies and page range from the print dialog,
 * makes a page plan and draws it, looking for a cancel after each page; the preview draws the same
 * plan. Print Quick, selected text and page eject use no plan. Jobs that start without the print
 * dialog, page eject aside, first move a PDF output name away from an existing file. A successful
 * job ends by reporting its outcome to the status line.
 */
#include "edit/printing.h"

#include "edit/abortprint.h"
#include "edit/printlines.h"
#include "edit/quickprint.h"
#include "edit/textlinedevice.h"
#include "platform/core/eventpump.h"
#include "platform/core/prompts.h"
#include "platform/dialogs.h"
#include "platform/memoedit.h"
#include "platform/qtprintsurface.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <algorithm>
#include <utility>

namespace edit {

using platform::Answer;
using platform::Buttons;
using platform::MessageKind;

namespace {

QColor textColor(const QWidget& memo) {
    return memo.palette().color(QPalette::Text);
}

// The hourglass for a scope; lift() shows the normal cursor while a question is up.
class BusyCursor {
public:
    BusyCursor() { resume(); }
    ~BusyCursor() { lift(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
    void lift() {
        if (std::exchange(busy_, false))
            QApplication::restoreOverrideCursor();
    }
    void resume() {
        if (!std::exchange(busy_, true))
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }

private:
    // True while this object has an entry on Qt's stack of override cursors. Testing and setting
    // it in one step makes repeated calls harmless, so the destructor after a lift() restores
    // nothing twice.
    bool busy_ = false;
};

// The first of NAME-2.pdf, NAME-3.pdf, ... beside `taken` that does not exist; a name already
// numbered counts on from its number.
QString freeFileName(const QFileInfo& taken) {
    static const QRegularExpression numbered(QStringLiteral("^(.*)-(\\d+)$"));
    QString base = taken.completeBaseName();
    int n = 2;
    // "report-3.pdf" gives base "report" and n = 4, so "report-4.pdf" is tried first; "report.pdf"
    // starts at "report-2.pdf". The greedy first group takes only the last number off: "a-1-2"
    // counts on as "a-1-3".
    if (const auto match = numbered.match(base); match.hasMatch()) {
        base = match.captured(1);
        n = match.captured(2).toInt() + 1;
    }
    const QString suffix = taken.suffix().isEmpty() ? QString() : u'.' + taken.suffix();
    QString candidate;
    // exists() follows links and is false for one whose target is missing, so the link test is
    // needed to keep such a name from being chosen.
    do
        candidate = taken.dir().filePath(QStringLiteral("%1-%2%3").arg(base).arg(n++).arg(suffix));
    while (QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink());
    return candidate;
}

} // namespace

QString jobOutcomeText(const platform::JobOutcome& job) {
    const QString pages =
        job.pages == 1 ? QStringLiteral("1 page") : QStringLiteral("%1 pages").arg(job.pages);
    const QString where = job.toFile ? QDir::toNativeSeparators(job.destination) : job.destination;
    // The two-argument arg() fills both places in one pass, so a "%2" inside a file name stays as
    // it is.
    QString text =
        (job.toFile ? QStringLiteral("Printed to %1: %2") : QStringLiteral("Sent to %1: %2"))
            .arg(where, pages);
    if (job.held)
        text += QStringLiteral(" (the printer is stopped)");
    return text;
}

Printing::Printing(PrintHost host, SurfaceFactory surfaces)
    : host_(std::move(host)), surfaces_(std::move(surfaces)) {
    if (!surfaces_)
        surfaces_ = [](QPrinter& printer) {
            return std::make_shared<platform::QtPrintSurface>(printer);
        };
}

// Defined here because the header only declares QPrinter, and the unique_ptr needs the whole type
// to delete it.
Printing::~Printing() = default;

void Printing::setAbortPrint(TAbortPrint* dialog) {
    abortPrint_ = dialog;
}

QPrinter& Printing::printer() {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // The print dialog names its PDF file after the document.
        printer_->setDocName(jobTitle_);
    }
    return *printer_;
}

std::shared_ptr<platform::PrintSurface> Printing::surface(QPrinter& printer) {
    return surfaces_(printer);
}

void Printing::setTextFont(platform::PrintSurface& surface, TextColour colour) const {
    const QColor color = textColor(host_.memo);
    surface.setFont(host_.memo.font(), colour == TextColour::Printed
                                           ? printColor(color, host_.forceMonoColor())
                                           : color);
}

PrintPlan Printing::planFor(platform::PrintSurface& surface) const {
    // The font comes first: the text height and widths asked for below are measured in whatever
    // font the surface holds.
    setTextFont(surface, TextColour::Printed);
    PlanRequest request;
    request.page = surface.pageSize();
    request.orientation = surface.orientation();
    request.lineHeight = surface.textHeight(LineHeightSample);
    request.textWidth = [&surface](const QString& text) { return surface.textWidth(text); };
    request.lines = printLines(host_.memo);
    request.title = host_.title();
    request.headerFooter = host_.headerFooter();
    return makePrintPlan(request);
}

void Printing::PrintFormatted(PrintDialog dialog) {
    if (running_)
        return;
    // Put back to false on every way out, the early returns included, so a refused or cancelled
    // run does not block the next command.
    const QScopedValueRollback<bool> running(running_, true);
    abortedByUser_ = false;
    if (isBlank(host_.memo.toPlainText())) {
        host_.prompts.message(MessageKind::Information, NoTextToPrintMessage, Buttons::Ok);
        return;
    }
    QPrinter& device = printer();
    const auto surface = this->surface(device);
    setTextFont(*surface, TextColour::Screen);
    // Wrapped text and landscape pages skip the question, and the lines are then not even
    // collected or measured.
    if (!host_.memo.wordWrap() && surface->orientation() == platform::PageOrientation::Portrait &&
        !wideLinesAccepted(*surface, printLines(host_.memo)))
        return;

    int copies = 1;
    int first = 1;
    int last = 0;
    if (dialog == PrintDialog::Skipped) {
        keepExistingFile();
    } else {
        // A file the print dialog names was confirmed there, also when it exists.
        keptFile_.clear();
        // The printer is shared between jobs, so the dialog is made to open at one copy whatever
        // was set before.
        device.setCopyCount(1);
        if (!host_.dialogs.print(device, platform::PrintRange::AllPages))
            return;
        keepSetupPaper(device);
        copies = std::max(1, device.copyCount());
        // The dialog offers Pages from/to on some systems; the pages keep their numbers of m.
        if (device.printRange() == QPrinter::PageRange && device.fromPage() > 0) {
            // These are 1-based page numbers of the whole plan; printCopies brings them into range
            // once the number of pages is known.
            first = device.fromPage();
            last = device.toPage();
        }
    }
    // The copies are printed one after the other here, never multiplied by the driver.
    device.setCopyCount(1);

    host_.events.processPending();
    // Events run before and after this, so the screen can repaint and the progress dialog can
    // appear before the first page keeps the program busy.
    showProgress(true);
    host_.events.processPending();
    report(printCopies(*surface, copies, first, last), *surface);
}

bool Printing::wideLinesAccepted(platform::PrintSurface& surface, const QStringList& lines) {
    const int limit = pageLayoutFor(surface.pageSize(), surface.orientation()).wideLineLimit;
    const auto width = [&surface](const QString& text) { return surface.textWidth(text); };
    BusyCursor busy;
    for (const QString& line : lines) {
        if (!isWideLine(line, limit, width))
            continue;
        busy.lift();
        const Answer answer =
            host_.prompts.message(MessageKind::Warning, WideLinesMessage, Buttons::YesNo);
        // The question is whether to abort, so Yes means the lines are not accepted and No lets
        // printing go on without asking about further lines.
        if (answer == Answer::Yes)
            return false;
        if (answer == Answer::No)
            return true;
        // Closed without an answer: the question may come again at the next wide line.
        busy.resume();
    }
    return true;
}

// Leaves the job as it stands on failure or cancel and only returns how it ended; report() aborts
// a job still open and hides the progress dialog.
Printing::RunEnd Printing::printCopies(platform::PrintSurface& surface, int copies, int first,
                                       int last) {
    if (!surface.beginJob(jobTitle_))
        return RunEnd::Failed;
    if (abortPrint_)
        abortPrint_->setJobOpen(true);
    // Planned once for all copies: events run between pages, and a text changed meanwhile must not
    // make later pages or copies differ.
    const PrintPlan plan = planFor(surface);
    // No lines per page means no pages, and the clamps below need an upper bound of at least 1.
    if (plan.linesPerPage <= 0)
        return RunEnd::Failed;
    const int planned = int(plan.pages.size());
    // With 5 planned pages, 2 to 9 gives from = 1 and pages = 4. A last page before the first
    // still prints one: 4 to 2 gives from = 3 and pages = 1.
    const int from = std::clamp(first, 1, planned) - 1;
    const int pages = (last > 0 ? std::clamp(last, from + 1, planned) : planned) - from;
    // The print dialog's Reverse: each copy from its last page to its first.
    const bool reverse = printer().pageOrder() == QPrinter::LastPageFirst;
    for (int copy = 1; copy <= copies; ++copy) {
        setTextFont(surface, TextColour::Printed);
        for (int p = 0; p < pages; ++p) {
            // For from = 1 and pages = 4, reverse order draws indexes 4, 3, 2, 1, which are pages
            // 5 down to 2.
            drawPlannedPage(surface, plan.pages[from + (reverse ? pages - 1 - p : p)]);
            // A new page is also needed between copies, but after the very last page it would add
            // an empty sheet.
            const bool lastPage = copy == copies && p == pages - 1;
            if (!lastPage && !surface.newPage())
                return RunEnd::Failed;
            // Checked after the last page too, while the job can still be aborted. A cancel that
            // arrives in the events below is seen after the next page.
            if (progressCancelled())
                return RunEnd::Aborted;
            host_.events.processPending();
        }
        host_.events.processPending();
    }
    return surface.endJob() ? RunEnd::Done : RunEnd::Failed;
}

void Printing::report(RunEnd end, platform::PrintSurface& surface) {
    // The job may have failed to begin, and then there is nothing to abort.
    if (end != RunEnd::Done && surface.jobOpen())
        surface.abortJob();
    if (abortPrint_)
        abortPrint_->setJobOpen(false);
    showProgress(false);
    if (end == RunEnd::Done) {
        tellOutcome(surface);
        return;
    }
    host_.events.processPending();
    if (end == RunEnd::Aborted) {
        // Stays set only while the message is up and the events after it run; it is cleared at the
        // end of this method.
        abortedByUser_ = true;
        host_.prompts.message(MessageKind::Information, PrintAbortedMessage, Buttons::Ok);
    } else {
        host_.prompts.message(MessageKind::Warning, PrintMalfunctionMessage, Buttons::Ok);
    }
    host_.events.processPending();
    abortedByUser_ = false;
}

void Printing::showProgress(bool shown) {
    if (!abortPrint_)
        return;
    abortPrint_->setVisible(shown);
}

bool Printing::progressCancelled() const {
    return abortPrint_ && abortPrint_->cancelled();
}

void Printing::PrintPreview() {
    // The flag is tested but not set here, because PrintFormatted below would return at once if it
    // were.
    if (running_)
        return;
    if (isBlank(host_.memo.toPlainText())) {
        host_.prompts.message(MessageKind::Information, NoTextToPrintMessage, Buttons::Ok);
        return;
    }
    // Print in the preview is Print, with its dialog, copies, progress and questions.
    if (host_.dialogs.printPreview(printer(), [this](QPrinter& shown) { renderPreview(shown); }))
        PrintFormatted(PrintDialog::Shown);
}

// The pages of one copy, as PrintFormatted draws them, on the preview's printer.
void Printing::renderPreview(QPrinter& shown) {
    const auto surface = this->surface(shown);
    if (!surface->beginJob(jobTitle_))
        return;
    const PrintPlan plan = planFor(*surface);
    for (size_t p = 0; p < plan.pages.size(); ++p) {
        // Asked for before each page but the first, so no empty page follows the last. On failure
        // the loop stops and the job is still ended with the pages drawn so far.
        if (p > 0 && !surface->newPage())
            break;
        drawPlannedPage(*surface, plan.pages[p]);
    }
    surface->endJob();
}

void Printing::PrintQuick() {
    if (running_)
        return;
    if (host_.prompts.message(MessageKind::Confirmation, PrintQuickQuestion, Buttons::OkCancel) !=
        Answer::Ok)
        return;
    // Done only after the user has agreed, so Cancel leaves the printer's file name alone.
    keepExistingFile();
    const auto surface = this->surface(printer());
    // The screen's colour, except that white text would leave the pages blank.
    surface->setFont(host_.memo.font(), printColor(textColor(host_.memo), false));
    BusyCursor busy;
    if (!printQuick(host_.memo.toPlainText(), *surface, jobTitle_)) {
        busy.lift();
        showPrinterError(*surface);
        return;
    }
    tellOutcome(*surface);
}

void Printing::PrintSelected() {
    if (running_)
        return;
    if (host_.memo.selection().length() == 0) {
        host_.prompts.message(MessageKind::Information, NoSelectionMessage, Buttons::Ok);
        return;
    }
    if (host_.prompts.message(MessageKind::Confirmation, PrintSelectedQuestion,
                              Buttons::OkCancel) != Answer::Ok)
        return;
    keepExistingFile();
    const auto surface = this->surface(printer());
    TextLineDevice device(*surface);
    if (!device.open(jobTitle_)) {
        showPrinterError(*surface);
        return;
    }
    setTextFont(*surface, TextColour::Printed);
    device.write(host_.memo.selectedText());
    device.write(QStringLiteral("\r\n"));
    if (!device.close()) {
        showPrinterError(*surface);
        return;
    }
    // The selection is dropped only after the job has closed well; a failed job leaves it in place
    // for another try. The buttons are updated because nothing is selected any more.
    const int start = host_.memo.selection().start;
    host_.memo.setSelection(start, start);
    host_.updateSpeedButtons();
    tellOutcome(*surface);
}

void Printing::EjectPage() {
    if (running_)
        return;
    // A PDF file has no paper to feed out: an empty job would only replace the pages printed.
    if (printer().outputFormat() == QPrinter::PdfFormat && !printer().outputFileName().isEmpty())
        return;
    // Otherwise the status line would repeat the "already exists" note of an earlier job.
    keptFile_.clear();
    const auto surface = this->surface(printer());
    // Beginning and ending a job with nothing drawn is what feeds the page; endJob() is not called
    // when beginJob() fails.
    if (!surface->beginJob(jobTitle_) || !surface->endJob()) {
        showPrinterError(*surface);
        return;
    }
    tellOutcome(*surface);
}

void Printing::PrintSetup() {
    if (running_)
        return;
    if (!host_.dialogs.printerSetup(printer()))
        return;
    // Remembered together with the printer's name, since keepSetupPaper applies this paper to that
    // printer alone.
    setupPaper_ = printer().pageLayout().pageSize();
    setupPrinter_ = printer().printerName();
}

// The print dialog of a queue with a driver comes back with the driver's default paper, whatever
// the printer had: on the printer of Print Setup, that paper is not the user's choice.
void Printing::keepSetupPaper(QPrinter& device) const {
    if (!setupPaper_.isValid() || device.printerName() != setupPrinter_ ||
        device.outputFormat() != QPrinter::NativeFormat)
        return;
    const QPageSize now = device.pageLayout().pageSize();
    // If Print Setup chose A5 and the driver's default is A4, a dialog that returns A4 is put back
    // to A5. One that returns Legal is left alone, as that is not the default and so was chosen.
    if (now.isEquivalentTo(setupPaper_) ||
        !now.isEquivalentTo(QPrinterInfo::printerInfo(setupPrinter_).defaultPageSize()))
        return;
    device.setPageSize(setupPaper_);
}

void Printing::keepExistingFile() {
    keptFile_.clear();
    QPrinter& device = printer();
    if (device.outputFormat() != QPrinter::PdfFormat || device.outputFileName().isEmpty())
        return;
    // A device or a pipe named as the output takes every job, as a printer does.
    const QFileInfo taken(device.outputFileName());
    // A link counts as taken even when its target is missing, as in freeFileName.
    if (!taken.isFile() && !taken.isSymLink())
        return;
    // The new name stays on the shared printer, so the next such job counts on from it: once
    // "a-2.pdf" has been written in place of "a.pdf", the following job goes to "a-3.pdf".
    device.setOutputFileName(freeFileName(taken));
    keptFile_ = taken.fileName();
}

void Printing::tellOutcome(const platform::PrintSurface& surface) {
    // Describes the surface's latest job, so this is called after endJob() or the device's
    // close(), on the surface that printed.
    const platform::JobOutcome job = surface.lastJob();
    if (!statusLine_ || job.destination.isEmpty())
        return;
    QString text = jobOutcomeText(job);
    if (!keptFile_.isEmpty())
        text += QStringLiteral(" (%1 already exists)").arg(keptFile_);
    statusLine_(text);
}

void Printing::showPrinterError(const platform::PrintSurface& surface) {
    host_.prompts.message(MessageKind::Error, surface.lastError(), Buttons::Ok);
}

} // namespace edit
