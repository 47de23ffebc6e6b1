/*
 * Prints through a real QPrinter to PDF files and reads the results back, either with the poppler
 * command line tools or as plain files. The tests that print replace the fixture's printing object
 * with one built from host(), so the job title, abort window or status line must be set again
 * where a test needs them. Output format and file name are set on the printer that this object
 * owns, before the command runs. The other tests cover what happens to files on cancel, failure,
 * preview, page eject and name clashes. The PDF checks need pdftotext and pdfinfo on the search
 * path.
 */
#include "platform/qtprintsurface.h"
#include "printing_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using edit::PrintDialog;

// Waits up to 30 seconds. A program that is missing or too slow shows up as a failed wait. The
// checks do not stop the test, so callers get whatever output there was and must test its size
// before indexing.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

struct Word {
    QPointF topLeft; // points from the page's top-left corner
    QString text;
};

// Every word of every page with its box, as poppler finds them.
std::vector<std::vector<Word>> wordsOf(const QString& pdf) {
    // With -bbox pdftotext writes a page element followed by one word element for each word, and
    // the final "-" sends this to standard output.
    const QString html = run(QStringLiteral("pdftotext"), {"-bbox", pdf, "-"});
    std::vector<std::vector<Word>> pages;
    // One pattern matches both a page's opening tag and a whole word element, so a single pass
    // sees them in document order. The three captures are left, top and text.
    static const QRegularExpression tag(QString::fromLatin1(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)</word>)re"));
    for (auto m = tag.globalMatch(html); m.hasNext();) {
        const auto match = m.next();
        // A page tag opens a new list, and the words after it go into that list. back() below
        // relies on a page tag coming before the first word.
        if (match.captured(0).startsWith(QStringLiteral("<page"))) {
            pages.emplace_back();
            continue;
        }
        pages.back().push_back(
            {{match.captured(1).toDouble(), match.captured(2).toDouble()}, match.captured(3)});
    }
    return pages;
}

// The text lines of one page, without the spaces that lay them out.
QStringList pageLines(const QString& pdf, int page) {
    // The tool counts pages from 1. Passing the same number as first and last page limits the
    // output to that page.
    const QString n = QString::number(page);
    QStringList lines;
    for (const QString& line :
         run(QStringLiteral("pdftotext"), {"-layout", "-f", n, "-l", n, pdf, "-"})
             .split(QLatin1Char('\n'))) {
        // simplified() also strips the form feed that pdftotext puts at the end of a page, so it
        // leaves no line of its own. With blank lines dropped, the header is first and the footer
        // last.
        const QString t = line.simplified();
        if (!t.isEmpty())
            lines.append(t);
    }
    return lines;
}

TEST_F(PrintingTest, twoCopiesOfThreePagesToPdf) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("notes.pdf"));
    memo.setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 10));

    // A real printer this time: the plan comes from its own metrics.
    printing = std::make_unique<edit::Printing>(host());
    printing->setAbortPrint(&abortPrint);
    printing->setJobTitle(QStringLiteral("Quelm97"));
    QPrinter& real = printing->printer();
    real.setOutputFormat(QPrinter::PdfFormat);
    real.setOutputFileName(pdf);
    // Measures with the same printer that prints later, so that the plan and the PDF share
    // resolution, margins and font metrics.
    platform::QtPrintSurface measuring(real);
    // This first plan serves only to learn how many lines fit a page, which the length of the text
    // does not change.
    const edit::PrintPlan probe = printing->planFor(measuring);
    ASSERT_GT(probe.linesPerPage, 10);
    const int lines = 2 * probe.linesPerPage + 3;
    memo.setPlainText(numberedText(lines));
    const edit::PrintPlan plan = printing->planFor(measuring);
    ASSERT_EQ(plan.pageCount, 3);

    dialogs.expectPrint(true, [](QPrinter& p) { p.setCopyCount(2); });
    printing->PrintFormatted(PrintDialog::Shown);

    // The pattern includes the line's end, so 60 or more pages would not pass for 6. Six is two
    // copies of three pages.
    EXPECT_TRUE(run(QStringLiteral("pdfinfo"), {pdf})
                    .contains(QRegularExpression(QStringLiteral("Pages:\\s+6\\n"))));
    for (int page = 1; page <= 6; ++page) {
        SCOPED_TRACE(page);
        const int inCopy = (page - 1) % 3;
        const int first = inCopy * probe.linesPerPage + 1;
        const int last = std::min(lines, first + probe.linesPerPage - 1);
        const QStringList text = pageLines(pdf, page);
        // Header, one line and footer are the least a page can hold, and the index expressions
        // below need them.
        ASSERT_GE(text.size(), 3);
        EXPECT_EQ(text.front(), title);
        EXPECT_EQ(text[1], QStringLiteral("line %1").arg(first));
        EXPECT_EQ(text[text.size() - 2], QStringLiteral("line %1").arg(last));
        EXPECT_EQ(text.back(), QStringLiteral("Page %1 of 3").arg(inCopy + 1));
        // last - first + 1 body lines, plus header and footer.
        EXPECT_EQ(text.size(), last - first + 3);
    }

    // The title and the footer stand where the plan puts them (device pixels from the printable
    // area's corner; the PDF measures points from the paper's).
    const QPointF corner = real.pageLayout().paintRect(QPageLayout::Point).topLeft();
    // A point is 1/72 inch. At 1200 dots an inch, 100 pixels come to 6 points.
    const double pointsPerPixel = 72.0 / real.resolution();
    const auto expected = [&](QPoint at) { return corner + QPointF(at) * pointsPerPixel; };
    const auto words = wordsOf(pdf);
    ASSERT_EQ(words.size(), 6u);
    for (const auto& page : words) {
        ASSERT_GE(page.size(), 4u);
        const Word& header = page.front();
        // "Page 1 of 3" is four words, so its first word stands four from the end. The header
        // check expects the title to come back as one word.
        const Word& footer = page[page.size() - 4];
        EXPECT_EQ(header.text, title);
        EXPECT_EQ(footer.text, QStringLiteral("Page"));
        // Page 0 of the plan serves for all six pages, as title and footer start at the same place
        // on each.
        const QPointF headerAt = expected(plan.pages[0].header->at);
        const QPointF footerAt = expected(plan.pages[0].footer->at);
        // Poppler reports the box of the word, not the point where it was drawn, so a tolerance of
        // 1.5 points is allowed.
        EXPECT_NEAR(header.topLeft.x(), headerAt.x(), 1.5);
        EXPECT_NEAR(header.topLeft.y(), headerAt.y(), 1.5);
        EXPECT_NEAR(footer.topLeft.x(), footerAt.x(), 1.5);
        EXPECT_NEAR(footer.topLeft.y(), footerAt.y(), 1.5);
    }
}

TEST_F(PrintingTest, aCancelledPdfJobLeavesNoFile) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("cancelled.pdf"));
    printing = std::make_unique<edit::Printing>(host());
    printing->setAbortPrint(&abortPrint);
    printing->printer().setOutputFormat(QPrinter::PdfFormat);
    printing->printer().setOutputFileName(pdf);
    // Long enough for many pages, so the job is still running when the pump delivers the click.
    memo.setPlainText(numberedText(1000));
    events.onPump = [this] {
        if (abortPrint.isVisible())
            abortPrint.CancelBtn->click();
    };
    prompts.expect(platform::MessageKind::Information, edit::PrintAbortedMessage,
                   platform::Buttons::Ok, platform::Answer::Ok);
    printing->PrintFormatted(PrintDialog::Skipped);
    // Dropping the job has to take the partly written file with it.
    EXPECT_FALSE(QFile::exists(pdf));
}

// A test's process has no printer, on a machine with printers as on one without: a printer at its
// defaults writes PDF, and no job leaves the test.
TEST(PrintingSandbox, theTestProcessSeesNoPrinter) {
    EXPECT_EQ(QPrinterInfo::availablePrinterNames(), QStringList());
    EXPECT_EQ(QPrinterInfo::defaultPrinterName(), QString());
    // Built directly, without the fixture, to show what a printer at its defaults does in this
    // process.
    QPrinter printer(QPrinter::HighResolution);
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
    // Naming no file makes the printer the system's again, which is PDF without a printer.
    printer.setOutputFileName(QString());
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
}

TEST_F(PrintingTest, aFailedStartLeavesThePrinterUsable) {
    QTemporaryDir dir;
    printing = std::make_unique<edit::Printing>(host());
    QPrinter& printer = printing->printer();
    // No file, and the test's process has no printer: the job cannot start.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString());
    memo.setPlainText(QStringLiteral("text"));
    prompts.expect(platform::MessageKind::Warning, edit::PrintMalfunctionMessage,
                   platform::Buttons::Ok, platform::Answer::Ok);
    // The one scripted warning is used up here. The second print below has none, so it must
    // succeed without a message.
    printing->PrintFormatted(PrintDialog::Skipped);

    // As the print dialog would set it.
    const QString pdf = dir.filePath(QStringLiteral("later.pdf"));
    // QPrinter chooses PDF output from the .pdf ending, so the format need not be set again after
    // the failed start.
    printer.setOutputFileName(pdf);
    printing->PrintFormatted(PrintDialog::Skipped);
    EXPECT_TRUE(QFile::exists(pdf));
}

TEST_F(PrintingTest, aPdfThatCannotBeWrittenWholeIsAMalfunction) {
    // Every write to /dev/full fails as on a full disk; Qt's PDF writer would call it a success.
    printing = std::make_unique<edit::Printing>(host());
    printing->printer().setOutputFormat(QPrinter::PdfFormat);
    printing->printer().setOutputFileName(QStringLiteral("/dev/full"));
    memo.setPlainText(numberedText(200));
    // The error has to be found although the PDF writer reports none, or the user would be told
    // that a damaged file was printed.
    prompts.expect(platform::MessageKind::Warning, edit::PrintMalfunctionMessage,
                   platform::Buttons::Ok, platform::Answer::Ok);
    printing->PrintFormatted(PrintDialog::Skipped);
    EXPECT_TRUE(QFileInfo(QStringLiteral("/dev/full")).exists()) << "a device is never removed";
}

TEST_F(PrintingTest, aPreviewOfThePdfPrinterShowsItsPagesAndLeavesItsFileAlone) {
    // Without a printer installed the session's printer writes PDF, with no file chosen yet.
    QTemporaryDir dir;
    const QString earlier = dir.filePath(QStringLiteral("earlier.pdf"));
    // The first round has no file name, with which a real job could not start, yet the preview
    // must still draw. The second names a file that already has content.
    for (const QString& file : {QString(), earlier}) {
        SCOPED_TRACE(file.isEmpty() ? "no file chosen" : "a file printed before");
        if (!file.isEmpty()) {
            QFile pdf(file);
            ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
            pdf.write("kept");
        }
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        QPrintPreviewWidget preview(&printer);
        bool drawn = false;
        // The handler gets a printer in preview mode, so the surface has to record pages without
        // opening the output file.
        QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, [&](QPrinter* shown) {
            platform::QtPrintSurface surface(*shown);
            drawn = surface.beginJob(QStringLiteral("Quelm97"));
            surface.drawText(QPoint(0, 0), QStringLiteral("text"));
            // endJob() stands on the left so that it is called even when beginJob() failed. As
            // drawn starts out false, a signal that never arrives fails the test too.
            drawn = surface.endJob() && drawn;
        });
        preview.updatePreview();
        EXPECT_TRUE(drawn);
        EXPECT_EQ(preview.pageCount(), 1);
        if (!file.isEmpty()) {
            QFile pdf(file);
            ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
            // The earlier content must survive, since a preview that opened the file for writing
            // would have emptied it.
            EXPECT_EQ(pdf.readAll(), "kept");
        }
    }
}

TEST_F(PrintingTest, ejectPageLeavesThePdfFileOfTheLastPrintAlone) {
    // A PDF file has no paper to feed out; an empty job would only replace the pages printed.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("printed.pdf"));
    printing = std::make_unique<edit::Printing>(host());
    printing->printer().setOutputFormat(QPrinter::PdfFormat);
    printing->printer().setOutputFileName(pdf);
    memo.setPlainText(numberedText(200));
    printing->PrintFormatted(PrintDialog::Skipped);
    QFile printed(pdf);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    // The whole file is kept for a comparison byte by byte, so even a rewrite with the same pages
    // but another time stamp would be noticed.
    const QByteArray pages = printed.readAll();
    printed.close();

    printing->EjectPage();
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    EXPECT_EQ(printed.readAll(), pages);
}

} // namespace

// Without the dialog nobody has agreed to overwrite a file, so the print moves on to the next free
// name and reports it.
TEST_F(PrintingTest, aPrintWithoutTheDialogKeepsAnExistingFileAndSaysWhereItWent) {
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("Quelm97.pdf"));
    QFile earlier(first);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("kept");
    // Closed before printing, so that the content is on disk when the name is found to be taken.
    earlier.close();
    printing = std::make_unique<edit::Printing>(host());
    printing->setAbortPrint(&abortPrint);
    QString status;
    printing->setStatusLine([&status](const QString& text) { status = text; });
    printing->printer().setOutputFormat(QPrinter::PdfFormat);
    printing->printer().setOutputFileName(first);
    memo.setPlainText(numberedText(3));
    struct Case {
        const char* command;
        std::function<void()> run;
        const char* written;
        // The name the printer had, which existed.
        const char* kept;
    };
    // The order of the cases matters. The first print finds Quelm97.pdf taken and writes
    // Quelm97-2.pdf, which stays the printer's file name. The second then finds that one taken and
    // writes Quelm97-3.pdf, counting up rather than adding a second suffix.
    const Case cases[] = {
        {"toolbar Print", [&] { printing->PrintFormatted(PrintDialog::Skipped); }, "Quelm97-2.pdf",
         "Quelm97.pdf"},
        {"Print Quick",
         [&] {
             // Queued inside the case, because the prompts are verified after each one.
             prompts.expect(platform::MessageKind::Confirmation, edit::PrintQuickQuestion,
                            platform::Buttons::OkCancel, platform::Answer::Ok);
             printing->PrintQuick();
         },
         "Quelm97-3.pdf", "Quelm97-2.pdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        c.run();
        prompts.verify();
        const QString written = dir.filePath(QString::fromLatin1(c.written));
        EXPECT_TRUE(QFileInfo(written).size() > 0);
        // The written file appears with its full native path, the existing one by its bare name.
        // Three lines make the one page reported.
        EXPECT_EQ(status, QStringLiteral("Printed to %1: 1 page (%2 already exists)")
                              .arg(QDir::toNativeSeparators(written), QString::fromLatin1(c.kept)));
    }
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), "kept");
}
