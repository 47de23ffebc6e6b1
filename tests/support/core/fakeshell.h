#pragma once

#include "platform/core/shell.h"

#include <vector>

namespace testsupport {

// Records every launch instead of starting anything. Each program's result is settable.
class FakeShell : public platform::Shell {
public:
    enum class Program { WordProcessor, Dialer, FileManager };
    struct Launch {
        Program program;
        QString path; // the document, for the word processor
        QString workingDir;
        bool operator==(const Launch&) const = default;
    };

    bool launchWordProcessor(const QString& path, const QString& workingDir) override;
    bool dialerAvailable() const override { return dialerAvailable_; }
    bool launchDialer() override;
    bool launchFileManager() override;

    void setDialerAvailable(bool available) { dialerAvailable_ = available; }
    void setWordProcessorResult(bool started) { wordProcessorResult_ = started; }
    void setDialerResult(bool started) { dialerResult_ = started; }
    void setFileManagerResult(bool started) { fileManagerResult_ = started; }

    // Every launch attempt, failed ones included.
    const std::vector<Launch>& launches() const { return launches_; }

private:
    std::vector<Launch> launches_;
    bool dialerAvailable_ = true;
    bool wordProcessorResult_ = true;
    bool dialerResult_ = true;
    bool fileManagerResult_ = true;
};

} // namespace testsupport
