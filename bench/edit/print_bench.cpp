/*
 * Times printing of the same 1,000,000-character text in the same font in two ways: through the
 * editor's own plan and page drawing, and through QTextDocument. A third run times the plan alone.
 * The two PDF runs start each iteration by resetting the kernel's peak memory mark, then write the
 * file, read the mark and count the pages in the finished file. Their counters therefore show the
 * last iteration, not an average.
 */
#include "edit/printplan.h"
#include "platform/qtprintsurface.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <benchmark/benchmark.h>

namespace {

constexpr int Lines = 20000;

// 20,000 lines of 48 characters and a line break: 1,000,000 characters as the control counts
// them.
QStringList sampleLines() {
    // The filler has 61 characters and the start moves from 0 to 12, so the furthest slice ends at
    // 12 + 48 = 60 and no line comes out short.
    const QString filler =
        QStringLiteral("lorem ipsum dolor sit amet consectetur adipiscing elit sed do");
    QStringList lines;
    lines.reserve(Lines);
    for (int i = 0; i < Lines; ++i)
        lines.append(filler.mid(i % 13, 48));
    return lines;
}

const QFont& sampleFont() {
    // Built on the first call and not at program load, because a QFont needs the application
    // object to exist.
    static const QFont font(QStringLiteral("DejaVu Sans Mono"), 10);
    return font;
}

// Peak resident memory starts again from what is resident now (Linux: clear_refs 5).
void resetPeakMemory() {
    // If the file cannot be opened, the old mark stays and peakMemoryMiB reports the highest point
    // reached before as well. The buffered write reaches the kernel when refs is closed on return.
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

double peakMemoryMiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // Read in one go, since files in /proc give their size as 0 and a loop on atEnd() would stop
    // at once.
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The label is 6 characters long; after it come padding, the figure in kB and the unit. A
        // figure of 204800 gives 200 MiB.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
    }
    return 0;
}

// Pages in a PDF file as Qt writes them: one "/Type /Page" object each.
int pdfPageCount(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // The byte after "/Page" is part of each pattern, so that the "/Type /Pages" nodes of the page
    // tree are not counted.
    const QByteArray bytes = file.readAll();
    return int(bytes.count("/Type /Page\n") + bytes.count("/Type /Page ") +
               bytes.count("/Type /Page/") + bytes.count("/Type /Page>"));
}

void pdfPrinter(QPrinter& printer, const QString& path) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setDocName(QStringLiteral("Quelm97"));
}

// Formatted printing's own path: the plan from the printer's metrics, then every page drawn.
void BM_PlanAndRenderToPdf(benchmark::State& state) {
    const QStringList lines = sampleLines();
    QTemporaryDir dir;
    int pages = 0;
    double peak = 0;
    for (auto _ : state) {
        resetPeakMemory();
        QPrinter printer(QPrinter::HighResolution);
        pdfPrinter(printer, dir.filePath(QStringLiteral("plan.pdf")));
        platform::QtPrintSurface surface(printer);
        // The font is set before textHeight and textWidth are asked, since the plan is built from
        // their answers.
        surface.setFont(sampleFont(), Qt::black);
        edit::PlanRequest request;
        request.page = surface.pageSize();
        request.orientation = surface.orientation();
        request.lineHeight = surface.textHeight(edit::LineHeightSample);
        // Holds the surface by reference, so the request must not be used after the surface is
        // gone.
        request.textWidth = [&surface](const QString& text) { return surface.textWidth(text); };
        request.lines = lines;
        request.title = QStringLiteral("/home/ann/notes.txt");
        if (!surface.beginJob(QStringLiteral("Quelm97"))) {
            state.SkipWithError("cannot print to PDF");
            return;
        }
        const edit::PrintPlan plan = edit::makePrintPlan(request);
        for (size_t p = 0; p < plan.pages.size(); ++p) {
            // Called only between pages: a plan of three pages makes two calls, and the first page
            // is drawn straight after beginJob.
            if (p > 0)
                surface.newPage();
            edit::drawPlannedPage(surface, plan.pages[p]);
        }
        // The job must end before the pages are counted, as the PDF is not complete until then.
        surface.endJob();
        peak = peakMemoryMiB();
        pages = pdfPageCount(dir.filePath(QStringLiteral("plan.pdf")));
    }
    state.counters["pages"] = pages;
    state.counters["peak_MiB"] = peak;
}

// The plan alone, without drawing: where the time of the run above does not go.
void BM_PlanOnly(benchmark::State& state) {
    const QStringList lines = sampleLines();
    QPrinter printer(QPrinter::HighResolution);
    platform::QtPrintSurface surface(printer);
    surface.setFont(sampleFont(), Qt::black);
    edit::PlanRequest request;
    request.page = surface.pageSize();
    request.lineHeight = surface.textHeight(edit::LineHeightSample);
    request.textWidth = [&surface](const QString& text) { return surface.textWidth(text); };
    request.lines = lines;
    request.title = QStringLiteral("/home/ann/notes.txt");
    // The request is made once outside the loop, so that only makePrintPlan is timed; no job is
    // begun.
    for (auto _ : state)
        benchmark::DoNotOptimize(edit::makePrintPlan(request));
}

// The yardstick: Qt's own printing of the same text in the same font.
void BM_QTextDocumentPrintToPdf(benchmark::State& state) {
    const QString text = sampleLines().join(QLatin1Char('\n'));
    QTemporaryDir dir;
    int pages = 0;
    double peak = 0;
    for (auto _ : state) {
        resetPeakMemory();
        QPrinter printer(QPrinter::HighResolution);
        pdfPrinter(printer, dir.filePath(QStringLiteral("document.pdf")));
        // A new document each time, so that its layout is part of both the time and the peak.
        QTextDocument document;
        document.setDefaultFont(sampleFont());
        document.setPlainText(text);
        document.print(&printer);
        peak = peakMemoryMiB();
        pages = pdfPageCount(dir.filePath(QStringLiteral("document.pdf")));
    }
    state.counters["pages"] = pages;
    state.counters["peak_MiB"] = peak;
}

BENCHMARK(BM_PlanAndRenderToPdf)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PlanOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QTextDocumentPrintToPdf)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
