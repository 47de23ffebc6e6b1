#pragma once

#include "edit/printplan.h"

#include <QPageSize>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QPrinter;

namespace platform {
struct JobOutcome;
class Dialogs;
class EventPump;
class MemoEdit;
class PrintSurface;
class Prompts;
} // namespace platform

namespace edit {

class TAbortPrint;

inline const QString NoTextToPrintMessage = QStringLiteral("No text available to print.");
inline const QString WideLinesMessage =
    QStringLiteral("Some lines are wider than the available print area.  Do you want to abort "
                   "printing now so you can reformat your text?");
inline const QString PrintAbortedMessage = QStringLiteral("Printing aborted by user.");
inline const QString PrintMalfunctionMessage = QStringLiteral("Printing malfunction, try again.");
inline const QString PrintQuickQuestion =
    QStringLiteral("Ready to print all text with long lines wrapped?");
inline const QString NoSelectionMessage = QStringLiteral("No text has been selected.");
inline const QString PrintSelectedQuestion =
    QStringLiteral("Ready to print highlighted text without formatting?");

// The status line's words for where a job went: "Sent to QPDF: 211 pages", with "(the printer is
// stopped)" when the queue holds it, or "Printed to FILE: 3 pages".
QString jobOutcomeText(const platform::JobOutcome& job);

// Print shows the print dialog; the toolbar's Print skips it: one copy, the current printer.
enum class PrintDialog { Shown, Skipped };

// What printing reads of the window when it runs.
struct PrintHost {
    platform::MemoEdit& memo;
    platform::Prompts& prompts;
    platform::Dialogs& dialogs;
    platform::EventPump& events;
    // The header text: the current file's full path, empty when untitled.
    std::function<QString()> title;
    // The check mark of Add Title & PgNum.
    std::function<bool()> headerFooter;
    std::function<bool()> forceMonoColor;
    // UpdateSpeedButtons.
    std::function<void()> updateSpeedButtons;
};

// The printing commands. One printer serves them all until the program ends: the print dialog
// and Print Setup change it for every later job. Everything is drawn through a print surface made
// over that printer (tests give their own).
class Printing {
public:
    using SurfaceFactory = std::function<std::shared_ptr<platform::PrintSurface>(QPrinter&)>;

    explicit Printing(PrintHost host, SurfaceFactory surfaces = {});
    ~Printing();
    Printing(const Printing&) = delete;
    Printing& operator=(const Printing&) = delete;

    // The progress dialog (not owned), made after the window; without it nothing can cancel.
    void setAbortPrint(TAbortPrint* dialog);
    void setJobTitle(const QString& title) { jobTitle_ = title; }
    // Where printing says where each job went.
    void setStatusLine(std::function<void(const QString&)> show) { statusLine_ = std::move(show); }
    // Made on first use: asking the system for its printers can take a moment.
    QPrinter& printer();
    bool abortedByUser() const { return abortedByUser_; }

    // Formatted printing lets events through between pages; a printing command that arrives
    // meanwhile (a shortcut, the toolbar) is ignored, so the job's printer stays as it began.

    void PrintFormatted(PrintDialog dialog);
    void PrintPreview();
    void PrintQuick();
    void PrintSelected();
    void EjectPage();
    void PrintSetup();

    // The plan formatted printing would follow on `surface` now, its font set to the text's.
    PrintPlan planFor(platform::PrintSurface& surface) const;

private:
    enum class RunEnd { Done, Aborted, Failed };

    std::shared_ptr<platform::PrintSurface> surface(QPrinter& printer);
    bool wideLinesAccepted(platform::PrintSurface& surface, const QStringList& lines);
    // Pages `first` to `last` of the plan, 1-based; 0 for `last` runs to the end.
    RunEnd printCopies(platform::PrintSurface& surface, int copies, int first = 1, int last = 0);
    void renderPreview(QPrinter& printer);
    void showProgress(bool shown);
    bool progressCancelled() const;
    void report(RunEnd end, platform::PrintSurface& surface);
    // Before a job no dialog confirmed: a PDF file that exists is kept, the job gets a new name.
    void keepExistingFile();
    void tellOutcome(const platform::PrintSurface& surface);
    void keepSetupPaper(QPrinter& device) const;
    // The text's font in its screen colour, or in the colour it prints in.
    enum class TextColour { Screen, Printed };
    void setTextFont(platform::PrintSurface& surface, TextColour colour) const;
    void showPrinterError(const platform::PrintSurface& surface);

    PrintHost host_;
    SurfaceFactory surfaces_;
    std::unique_ptr<QPrinter> printer_;
    QPointer<TAbortPrint> abortPrint_;
    QString jobTitle_;
    std::function<void(const QString&)> statusLine_;
    // The paper confirmed in Print Setup, and for which printer.
    QPageSize setupPaper_;
    QString setupPrinter_;
    // The file name keepExistingFile moved away from, for the status line.
    QString keptFile_;
    bool abortedByUser_ = false;
    bool running_ = false;
};

} // namespace edit
