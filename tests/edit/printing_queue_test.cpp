// Printing to real CUPS queues, through the program's own print surface. Runs only inside
// tests/desktop/print_spooler.sh (part `queues`), which starts a private cupsd with the queues
// Held (disabled) and Refusing (rejecting jobs, "paper jam") and names its socket in
// QUELM_TEST_CUPSD; anywhere else it skips.
#include "edit/abortprint.h"
#include "edit/printing.h"
#include "platform/memoedit.h"
#include "support/core/fakeeventpump.h"
#include "support/core/scriptedprompts.h"
#include "support/gui/scripteddialogs.h"

#include <QPrinter>
#include <gtest/gtest.h>
#include <memory>

namespace {

using edit::PrintDialog;
using platform::Answer;
using platform::Buttons;
using platform::MessageKind;

// Public: the table of cases drives the fixture from outside.
class PrintingQueue : public testing::Test {
public:
    // GTEST_SKIP returns from SetUp and the test body does not run, so no test touches the
    // printing object that was never made.
    void SetUp() override {
        const QByteArray cupsd = qgetenv("QUELM_TEST_CUPSD");
        if (cupsd.isEmpty())
            GTEST_SKIP() << "needs the private cupsd of tests/desktop/print_spooler.sh";
        // Before anything in this process asks CUPS: every test process is sandboxed away
        // from all spoolers, and this one is let through to the private one only.
        qputenv("CUPS_SERVER", cupsd);
        // One line makes exactly one page, as the status text expects, and the selection gives
        // Print Selected something to send.
        memo.setPlainText(QStringLiteral("one line"));
        memo.selectAll();
        printing =
            std::make_unique<edit::Printing>(edit::PrintHost{.memo = memo,
                                                             .prompts = prompts,
                                                             .dialogs = dialogs,
                                                             .events = events,
                                                             .title = [] { return QString(); },
                                                             .headerFooter = [] { return true; },
                                                             .forceMonoColor = [] { return false; },
                                                             .updateSpeedButtons = [] {}});
        printing->setAbortPrint(&abortPrint);
        printing->setJobTitle(QStringLiteral("Quelm97"));
        printing->setStatusLine([this](const QString& text) { status = text; });
    }

    // QPrinter ignores the name of a printer it does not know, so the name is read back before the
    // command can go elsewhere. The assertion leaves only this function, not the test that called
    // it.
    void printTo(const QString& queue, const std::function<void()>& command) {
        printing->printer().setPrinterName(queue);
        ASSERT_EQ(printing->printer().printerName(), queue)
            << "the private cupsd has no " << queue.toStdString();
        command();
        prompts.verify();
    }

    testsupport::ScriptedPrompts prompts;
    testsupport::ScriptedDialogs dialogs;
    // Declared before abortPrint, which takes it in its initialiser.
    testsupport::FakeEventPump events;
    platform::MemoEdit memo;
    edit::TAbortPrint abortPrint{events};
    // Made in SetUp and not as a plain member, because CUPS_SERVER has to be set before a printer
    // is created. Declared after abortPrint, so it is destroyed first and never holds the address
    // of a dead window.
    std::unique_ptr<edit::Printing> printing;
    QString status;
};

TEST_F(PrintingQueue, aJobTheQueueHoldsSaysSoOnTheStatusLine) {
    printTo(QStringLiteral("Held"), [&] { printing->PrintFormatted(PrintDialog::Skipped); });
    // A stopped queue still accepts the job, so this counts as success: no warning is scripted,
    // and the status line carries the printer's state.
    EXPECT_EQ(status, QStringLiteral("Sent to Held: 1 page (the printer is stopped)"));
}

// The commands report a refusal in two ways. Print and toolbar Print show the general malfunction
// warning, while Print Quick, Print Selected and Eject Page show the reason given by the queue as
// an error.
TEST_F(PrintingQueue, aRefusingQueueFailsEveryCommandWithItsReason) {
    const QString reason = QStringLiteral("Refusing is not accepting jobs (paper jam).");
    struct Case {
        const char* command;
        std::function<void(PrintingQueue&)> run;
    };
    const Case cases[] = {
        {"Print",
         [](PrintingQueue& t) {
             // The dialog has to be accepted for the print to get as far as the queue.
             t.dialogs.expectPrint(true);
             t.prompts.expect(MessageKind::Warning, edit::PrintMalfunctionMessage, Buttons::Ok,
                              Answer::Ok);
             t.printing->PrintFormatted(PrintDialog::Shown);
         }},
        {"toolbar Print",
         [](PrintingQueue& t) {
             t.prompts.expect(MessageKind::Warning, edit::PrintMalfunctionMessage, Buttons::Ok,
                              Answer::Ok);
             t.printing->PrintFormatted(PrintDialog::Skipped);
         }},
        {"Print Quick",
         [&reason](PrintingQueue& t) {
             // Two boxes in this order: the question whether to print, then the refusal once the
             // job is turned away.
             t.prompts.expect(MessageKind::Confirmation, edit::PrintQuickQuestion,
                              Buttons::OkCancel, Answer::Ok);
             t.prompts.expect(MessageKind::Error, reason, Buttons::Ok, Answer::Ok);
             t.printing->PrintQuick();
         }},
        {"Print Selected",
         [&reason](PrintingQueue& t) {
             t.prompts.expect(MessageKind::Confirmation, edit::PrintSelectedQuestion,
                              Buttons::OkCancel, Answer::Ok);
             t.prompts.expect(MessageKind::Error, reason, Buttons::Ok, Answer::Ok);
             t.printing->PrintSelected();
         }},
        {"Eject Page",
         [&reason](PrintingQueue& t) {
             // Eject Page asks nothing beforehand, so the error is its only box.
             t.prompts.expect(MessageKind::Error, reason, Buttons::Ok, Answer::Ok);
             t.printing->EjectPage();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // The status string outlives the cases. Clearing it makes the check below speak for this
        // command alone.
        status.clear();
        printTo(QStringLiteral("Refusing"), [&] { c.run(*this); });
        EXPECT_TRUE(status.isEmpty())
            << "a refused job was reported sent: " << status.toStdString();
    }
    // Checked after all the commands, so none of them may have changed the selection made in
    // SetUp.
    EXPECT_EQ(memo.selection().length(), memo.textLength())
        << "a failed Print Selected keeps its selection";
}

} // namespace
