#pragma once

#include "platform/core/shell.h"

#include <functional>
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
    // Answers at once with the availability set, or keeps the question for answerDialer().
    void findDialer(std::function<void(bool)> answer) override;
    bool launchDialer() override;
    bool launchFileManager() override;

    void setDialerAvailable(bool available) { dialerAvailable_ = available; }
    // Questions wait until answerDialer(), as a desktop that answers after start-up.
    void holdDialerAnswers() { holdAnswers_ = true; }
    void answerDialer();
    void setWordProcessorResult(bool started) { wordProcessorResult_ = started; }
    void setDialerResult(bool started) { dialerResult_ = started; }
    void setFileManagerResult(bool started) { fileManagerResult_ = started; }

    // Every launch attempt, failed ones included.
    const std::vector<Launch>& launches() const { return launches_; }

private:
    std::vector<Launch> launches_;
    bool dialerAvailable_ = true;
    bool holdAnswers_ = false;
    std::vector<std::function<void(bool)>> heldAnswers_;
    bool wordProcessorResult_ = true;
    bool dialerResult_ = true;
    bool fileManagerResult_ = true;
};

} // namespace testsupport
