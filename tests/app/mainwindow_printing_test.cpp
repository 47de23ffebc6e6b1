/*
 * These tests run the print commands of the main window with the printer set to write a PDF file
 * in a temporary folder. Whether that file exists tells if printing took place, and the scripted
 * dialogs and prompts tell what was asked first.
 */
#include "edit/printing.h"
#include "mainwindow_fixture.h"
#include "platform/memoedit.h"

#include <QPrinter>
#include <QToolButton>

using platform::Answer;
using platform::Buttons;
using platform::MessageKind;

namespace {

class MainWindowPrinting : public MainWindowTest {
protected:
    // The printer is redirected before any command runs, so that no test prints on paper. The text
    // is set without a selection, which the Print Selected case relies on.
    std::unique_ptr<TMainQuelm95> startPrintingTo(const QString& pdf) {
        auto w = start();
        QPrinter& printer = w->printing().printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        w->MainMemo()->setPlainText(QStringLiteral("a note"));
        return w;
    }
    // Must stay declared before pdf, whose initial value is made from this folder.
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("printed.pdf"));
};

TEST_F(MainWindowPrinting, toolbarPrintPrintsWithoutADialog) {
    auto w = startPrintingTo(pdf);
    w->commands().button(QStringLiteral("SpeedButtonPrint"))->click();
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(dialogs.log().empty());
    EXPECT_EQ(w->printing().printer().docName(), QStringLiteral("Quelm97"));
}

TEST_F(MainWindowPrinting, toolbarPrintWithPrintButtonSwapAsksForPrintQuick) {
    // The setting has to be in place before the window is built.
    seed(QStringLiteral("PrintButtonSwap"), QStringLiteral("1"));
    auto w = startPrintingTo(pdf);
    prompts.expect(MessageKind::Confirmation, edit::PrintQuickQuestion, Buttons::OkCancel,
                   Answer::Cancel);
    w->commands().button(QStringLiteral("SpeedButtonPrint"))->click();
    // Cancelling must leave no file, which shows that the question comes before any printing.
    EXPECT_FALSE(QFile::exists(pdf));
}

// Each printing item of the File menu reaches its command.
TEST_F(MainWindowPrinting, menuItemsReachTheirCommands) {
    struct Case {
        const char* item;
        std::function<void()> expect;
    };
    // Each command is recognized by the dialog or box it brings up, so every case scripts just
    // that one. It has to be scripted before the trigger, because the command asks while it runs.
    const Case cases[] = {
        {"mnuPrint", [this] { dialogs.expectPrint(false); }},
        {"mnuPrintPreview", [this] { dialogs.expectPrintPreview(); }},
        {"mnuPrintSetup", [this] { dialogs.expectPrinterSetup(false); }},
        {"mnuPrintQuick",
         [this] {
             prompts.expect(MessageKind::Confirmation, edit::PrintQuickQuestion, Buttons::OkCancel,
                            Answer::Cancel);
         }},
        {"mnuPrintSelected",
         [this] {
             prompts.expect(MessageKind::Information, edit::NoSelectionMessage, Buttons::Ok,
                            Answer::Ok);
         }},
    };
    auto w = startPrintingTo(pdf);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        c.expect();
        item(*w, c.item)->trigger();
        // Checking after each item keeps an unmet expectation from being used up by a later one.
        prompts.verify();
        dialogs.verify();
    }
    // Eject Page leaves a PDF file alone; with no printer and no file it says why it cannot start.
    w->printing().printer().setOutputFileName(QString());
    prompts.expect(MessageKind::Error,
                   QStringLiteral("No printer is installed. To print to a PDF file, choose Print "
                                  "to File (PDF) in the Print dialog first."),
                   Buttons::Ok, Answer::Ok);
    item(*w, "EjectPrinterPage1")->trigger();
    prompts.verify();
}

} // namespace
