/*
 * Logs each launch before returning the result set for that program, so refused launches are
 * logged too. The dialer question is answered at once or queued.
 */
#include "support/core/fakeshell.h"

#include <utility>

namespace testsupport {

bool FakeShell::launchWordProcessor(const QString& path, const QString& workingDir) {
    launches_.push_back({Program::WordProcessor, path, workingDir});
    return wordProcessorResult_;
}

void FakeShell::findDialer(std::function<void(bool)> answer) {
    if (holdAnswers_)
        heldAnswers_.push_back(std::move(answer));
    else
        answer(dialerAvailable_);
}

void FakeShell::answerDialer() {
    // The queue is emptied before the callbacks run, so one that asks again joins a new queue
    // instead of changing the list being looped over.
    for (const auto& answer : std::exchange(heldAnswers_, {}))
        answer(dialerAvailable_);
}

bool FakeShell::launchDialer() {
    launches_.push_back({Program::Dialer, {}, {}});
    return dialerResult_;
}

bool FakeShell::launchFileManager() {
    launches_.push_back({Program::FileManager, {}, {}});
    return fileManagerResult_;
}

} // namespace testsupport
