/*
 * Turns each help call into an entry of one list, which a test reads back through calls() to check
 * what was asked for, with which file and in what order.
 */
#pragma once

#include "platform/core/helpviewer.h"

#include <vector>

namespace testsupport {

// Records the help requests in order.
class FakeHelpViewer : public platform::HelpViewer {
public:
    enum class Request { Contents, Search, HowToUse, Quit };
    struct Call {
        Request request;
        QString helpFile; // empty for HowToUse
        // Lets a test compare a recorded call, or the whole list, with expected values directly.
        bool operator==(const Call&) const = default;
    };

    void showContents(const QString& helpFile) override {
        calls_.push_back({Request::Contents, helpFile});
    }
    void showSearch(const QString& helpFile) override {
        calls_.push_back({Request::Search, helpFile});
    }
    void showHowToUse() override { calls_.push_back({Request::HowToUse, {}}); }
    void quit(const QString& helpFile) override { calls_.push_back({Request::Quit, helpFile}); }

    const std::vector<Call>& calls() const { return calls_; }

private:
    std::vector<Call> calls_;
};

} // namespace testsupport
