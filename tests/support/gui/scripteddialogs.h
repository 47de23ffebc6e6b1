#pragma once

#include "platform/dialogs.h"

#include <QString>
#include <deque>
#include <vector>

namespace testsupport {

// Common dialogs that a test scripts in advance, in the order they are to come. Each call must be
// the next expected kind of dialog; anything else fails the test and is answered as a cancel.
// Every request is recorded, so a test can check what the dialog was asked to show.
class ScriptedDialogs : public platform::Dialogs {
public:
    enum class Kind { OpenFile, SaveFile, Font, Color, Print, PrinterSetup, PrintPreview };

    ScriptedDialogs() = default;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;
    ~ScriptedDialogs() override;

    // std::nullopt (or false) answers as the user's Cancel.
    ScriptedDialogs& expectOpenFile(std::optional<platform::FileChoice> answer);
    ScriptedDialogs& expectSaveFile(std::optional<platform::FileChoice> answer);
    // Presses Apply once for each of `applies`, in order, before closing with `answer`.
    ScriptedDialogs& expectFont(std::optional<platform::FontChoice> answer,
                                std::vector<platform::FontChoice> applies = {});
    ScriptedDialogs& expectColor(std::optional<QColor> answer);
    // `configure` runs on the printer while the dialog is "up", as the user's choices would.
    ScriptedDialogs& expectPrint(bool accepted, std::function<void(QPrinter&)> configure = {});
    ScriptedDialogs& expectPrinterSetup(bool accepted,
                                        std::function<void(QPrinter&)> configure = {});
    // The preview paints its pages once, on the printer it was given; `print`: then its Print
    // button closes it.
    ScriptedDialogs& expectPrintPreview(bool print = false);

    std::optional<platform::FileChoice> openFile(const platform::OpenFileRequest& request) override;
    std::optional<platform::FileChoice> saveFile(const platform::SaveFileRequest& request) override;
    std::optional<platform::FontChoice>
    chooseFont(const platform::FontChoice& initial,
               const std::function<void(const platform::FontChoice&)>& apply) override;
    std::optional<QColor> chooseColor(const QColor& initial) override;
    bool print(QPrinter& printer, platform::PrintRange range) override;
    bool printerSetup(QPrinter& printer) override;
    bool printPreview(QPrinter& printer, const std::function<void(QPrinter&)>& paint) override;

    int pending() const { return int(expected_.size()); }
    // Fails the test for every expected dialog that never came, then forgets them.
    void verify();

    // What each kind of dialog was asked, expected or not, in order.
    const std::vector<Kind>& log() const { return log_; }
    const std::vector<platform::OpenFileRequest>& openRequests() const { return openRequests_; }
    const std::vector<platform::SaveFileRequest>& saveRequests() const { return saveRequests_; }
    const std::vector<platform::FontChoice>& fontRequests() const { return fontRequests_; }
    const std::vector<QColor>& colorRequests() const { return colorRequests_; }
    // The range each print dialog offered.
    const std::vector<platform::PrintRange>& printRequests() const { return printRequests_; }

private:
    struct Expectation {
        explicit Expectation(Kind k) : kind(k) {}
        Kind kind;
        std::optional<platform::FileChoice> file;
        std::optional<platform::FontChoice> font;
        std::vector<platform::FontChoice> applies;
        std::optional<QColor> color;
        bool accepted = false;
        std::function<void(QPrinter&)> configure;
    };
    // The next expectation if it is of `kind`; otherwise records the failure and returns nothing.
    std::optional<Expectation> take(Kind kind);

    std::deque<Expectation> expected_;
    std::vector<Kind> log_;
    std::vector<platform::OpenFileRequest> openRequests_;
    std::vector<platform::SaveFileRequest> saveRequests_;
    std::vector<platform::FontChoice> fontRequests_;
    std::vector<QColor> colorRequests_;
    std::vector<platform::PrintRange> printRequests_;
};

QString toString(ScriptedDialogs::Kind kind);

} // namespace testsupport
