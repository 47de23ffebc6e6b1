/*
 * Checks how the main window starts other programs and the help viewer, with fakes that record
 * each request in place of the real thing. Most tests begin with a shown window whose text control
 * has the keyboard, then press a key or trigger a menu item and compare the last recorded call.
 * The dialer test that comes first uses the plain fixture instead, because it must hold back the
 * shell's answers before the window is built.
 */
#include "mainwindow_fixture.h"
#include "platform/helpwindow.h"
#include "platform/memoedit.h"

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

using testsupport::FakeHelpViewer;
using testsupport::FakeShell;

// A shown, active window whose text control has the keyboard focus, so keys reach the shortcuts.
class LaunchersTest : public MainWindowTest {
protected:
    void SetUp() override {
        w = start();
        // An ASSERT inside showFocused leaves just that function, so the failure has to be caught
        // here to stop SetUp as well.
        ASSERT_NO_FATAL_FAILURE(showFocused(*w));
    }
    std::vector<FakeShell::Program> launched() const {
        std::vector<FakeShell::Program> programs;
        for (const auto& l : shell.launches())
            programs.push_back(l.program);
        return programs;
    }
    std::unique_ptr<TMainQuelm95> w;
};

TEST_F(MainWindowTest, DialerAnsweredAfterStartUpAppearsThen) {
    // Has to come before start(), so that the window comes up with its question about the dialer
    // still open and the item hidden.
    shell.holdDialerAnswers();
    auto w = start();
    EXPECT_FALSE(item(*w, "mnuDialer")->isVisible());
    shell.answerDialer();
    EXPECT_TRUE(item(*w, "mnuDialer")->isVisible());

    // An answer that comes after the window has gone touches nothing.
    auto gone = start();
    // The window is destroyed while its question is unanswered; the answer that follows must not
    // reach the deleted object.
    gone.reset();
    shell.answerDialer();
}

TEST_F(LaunchersTest, F8CopiesASelectedNumberBeforeStartingTheDialer) {
    // The end of a selection is exclusive: in "call 555-0199 now" the number takes positions 5 to
    // 12, hence 5 and 13. With just a caret the clipboard must stay empty, though the dialer still
    // starts.
    const struct {
        const char* name;
        int selStart, selEnd;
        std::optional<QString> clipboardAfter;
    } rows[] = {
        {"selection", 5, 13, "555-0199"},
        {"caret only", 5, 5, std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Without this the number copied by the first row would still be there for the second,
        // which expects no text.
        clipboard.clear();
        w->MainMemo()->setText("call 555-0199 now");
        w->MainMemo()->setSelection(row.selStart, row.selEnd);
        // The shell's record runs on through the rows, so each row checks that it grew by one.
        const int launchesBefore = int(shell.launches().size());
        QTest::keyClick(w->MainMemo(), Qt::Key_F8);
        EXPECT_EQ(clipboard.hasText(), row.clipboardAfter.has_value());
        if (row.clipboardAfter) {
            EXPECT_EQ(clipboard.text(), *row.clipboardAfter);
        }
        ASSERT_EQ(int(shell.launches().size()), launchesBefore + 1);
        EXPECT_EQ(shell.launches().back().program, FakeShell::Program::Dialer);
        // Copying must leave the text alone; a cut would fail here.
        EXPECT_EQ(w->MainMemo()->text(), "call 555-0199 now");
    }
}

TEST_F(LaunchersTest, F9StartsTheFileManager) {
    QTest::keyClick(w->MainMemo(), Qt::Key_F9);
    EXPECT_EQ(launched(), std::vector{FakeShell::Program::FileManager});
}

// The programs failing to start is not reported (an unexpected box would fail the test).
TEST_F(LaunchersTest, ProgramsThatFailToStartAreNotReported) {
    shell.setDialerResult(false);
    shell.setFileManagerResult(false);
    item(*w, "mnuDialer")->trigger();
    item(*w, "mnuExplorer")->trigger();
    EXPECT_EQ(launched(),
              (std::vector{FakeShell::Program::Dialer, FakeShell::Program::FileManager}));
    EXPECT_TRUE(prompts.log().empty());
}

TEST_F(LaunchersTest, TheHelpWindowCarriesTheProgramsIcon) {
    // A window of its own, with no parent to take the icon from, in the title bar and task bar.
    const platform::HelpWindow help;
    EXPECT_FALSE(help.windowIcon().isNull());
}

TEST_F(LaunchersTest, HelpCommandsReachTheViewerWithTheProgramsHelpFile) {
    const QString helpFile = programFolder.filePath("QUELM97.HLP");
    ASSERT_EQ(w->helpFilePath(), helpFile);
    // "closing" has to stay last, since it closes the window the other rows act on. "How to Use
    // Help" expects an empty file name, as its request is not about the program's own help file.
    const struct {
        const char* name;
        std::function<void()> run;
        FakeHelpViewer::Call call;
    } rows[] = {
        {"F1",
         [&] { QTest::keyClick(w->MainMemo(), Qt::Key_F1); },
         {FakeHelpViewer::Request::Contents, helpFile}},
        {"toolbar Help",
         [&] { w->commands().button("SpeedButtonHelp")->click(); },
         {FakeHelpViewer::Request::Contents, helpFile}},
        {"popup Help",
         [&] { item(*w, "Help1")->trigger(); },
         {FakeHelpViewer::Request::Contents, helpFile}},
        {"Search for Help On",
         [&] { item(*w, "SearchforHelpOn1")->trigger(); },
         {FakeHelpViewer::Request::Search, helpFile}},
        {"How to Use Help",
         [&] { item(*w, "HowtouseHelp1")->trigger(); },
         {FakeHelpViewer::Request::HowToUse, {}}},
        {"closing", [&] { w->close(); }, {FakeHelpViewer::Request::Quit, helpFile}},
    };
    for (const auto& row : rows) {
        const size_t before = help.calls().size();
        row.run();
        // The first three rows expect equal calls, so comparing the last call is not enough: the
        // growth by one proves that this row made its own.
        ASSERT_EQ(help.calls().size(), before + 1) << row.name;
        EXPECT_EQ(help.calls().back(), row.call) << row.name;
    }
}

} // namespace
