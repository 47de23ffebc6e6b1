#pragma once

#include "platform/core/prompts.h"

#include <QString>
#include <deque>
#include <functional>
#include <vector>

namespace testsupport {

QString toString(platform::MessageKind kind);
QString toString(platform::Buttons buttons);
QString toString(platform::Answer answer);

// Prompts that a test scripts in advance. Each message() must match the next expected box
// (kind, text and buttons) and returns its answer; any other box is a test failure and is answered
// as Escape would answer it. Boxes still expected when the double dies fail the test too.
class ScriptedPrompts : public platform::Prompts {
public:
    struct Box {
        platform::MessageKind kind;
        QString text;
        platform::Buttons buttons;
        bool operator==(const Box&) const = default;
    };

    ScriptedPrompts() = default;
    ScriptedPrompts(const ScriptedPrompts&) = delete;
    ScriptedPrompts& operator=(const ScriptedPrompts&) = delete;
    ~ScriptedPrompts() override;

    // `onShow` runs while the box is "up", before the answer is returned: the place to check the
    // state a modal box sees, or to run what a user could do meanwhile.
    ScriptedPrompts& expect(platform::MessageKind kind, const QString& text,
                            platform::Buttons buttons, platform::Answer answer,
                            std::function<void()> onShow = {});

    platform::Answer message(platform::MessageKind kind, const QString& text,
                             platform::Buttons buttons) override;

    // Expected boxes that have not come yet.
    int pending() const { return int(expected_.size()); }
    // Fails the test for every expected box that never came, then forgets them.
    void verify();

    // Every box shown, expected or not, in order.
    const std::vector<Box>& log() const { return log_; }
    void clearLog() { log_.clear(); }

private:
    struct Expectation {
        Box box;
        platform::Answer answer;
        std::function<void()> onShow;
    };
    std::deque<Expectation> expected_;
    std::vector<Box> log_;
};

QString describe(const ScriptedPrompts::Box& box);

} // namespace testsupport
