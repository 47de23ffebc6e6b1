/*
 * Plays back a queue of expected message boxes and reports each departure from it as a gtest
 * failure. expect() appends to the queue, and message() logs the box, takes the front entry,
 * compares it and returns the scripted answer. Failures are non-fatal, so the code under test
 * still gets an answer and runs on. verify() reports what is left in the queue, at the latest when
 * the object is destroyed.
 */
#include "support/core/scriptedprompts.h"

#include <gtest/gtest.h>

using platform::Answer;
using platform::Buttons;
using platform::MessageKind;

namespace testsupport {

QString toString(MessageKind kind) {
    switch (kind) {
    case MessageKind::Warning:
        return "Warning";
    case MessageKind::Information:
        return "Information";
    case MessageKind::Confirmation:
        return "Confirmation";
    case MessageKind::Error:
        return "Error";
    }
    // Reached only by a value outside the enumerators. Having no default label lets the compiler
    // warn when a new enumerator lacks a case.
    return "?";
}

QString toString(Buttons buttons) {
    switch (buttons) {
    case Buttons::Ok:
        return "Ok";
    case Buttons::OkCancel:
        return "OkCancel";
    case Buttons::YesNo:
        return "YesNo";
    case Buttons::YesNoCancel:
        return "YesNoCancel";
    }
    return "?";
}

QString toString(Answer answer) {
    switch (answer) {
    case Answer::Ok:
        return "Ok";
    case Answer::Cancel:
        return "Cancel";
    case Answer::Yes:
        return "Yes";
    case Answer::No:
        return "No";
    case Answer::Closed:
        return "Closed";
    }
    return "?";
}

QString describe(const ScriptedPrompts::Box& box) {
    return QString("%1 \"%2\" [%3]").arg(toString(box.kind), box.text, toString(box.buttons));
}

namespace {

// What pressing Escape gives, so an unexpected box does the least harm.
Answer escapeAnswer(Buttons buttons) {
    switch (buttons) {
    case Buttons::Ok:
        return Answer::Ok;
    // A Yes/No box has no Cancel button, so No is the answer that declines.
    case Buttons::YesNo:
        return Answer::No;
    case Buttons::OkCancel:
    case Buttons::YesNoCancel:
        return Answer::Cancel;
    }
    return Answer::Cancel;
}

} // namespace

ScriptedPrompts::~ScriptedPrompts() {
    verify();
}

ScriptedPrompts& ScriptedPrompts::expect(MessageKind kind, const QString& text, Buttons buttons,
                                         Answer answer, std::function<void()> onShow) {
    expected_.push_back({{kind, text, buttons}, answer, std::move(onShow)});
    return *this;
}

Answer ScriptedPrompts::message(MessageKind kind, const QString& text, Buttons buttons) {
    const Box shown{kind, text, buttons};
    // Logged before any check, so log() also holds the boxes that fail the test.
    log_.push_back(shown);
    if (expected_.empty()) {
        ADD_FAILURE() << "Unexpected message box: " << describe(shown).toStdString();
        return escapeAnswer(buttons);
    }
    // The entry leaves the queue before onShow runs, so onShow may itself cause a message() call
    // or add expectations: a nested box is matched against the next entry.
    Expectation next = std::move(expected_.front());
    expected_.pop_front();
    // A mismatch has already used up its entry. One wrong box therefore costs one expectation, and
    // the following boxes still line up with theirs. Its onShow is not run.
    if (!(next.box == shown)) {
        ADD_FAILURE() << "Message box differs from the expected one\n  expected: "
                      << describe(next.box).toStdString()
                      << "\n  shown:    " << describe(shown).toStdString();
        return escapeAnswer(buttons);
    }
    if (next.onShow)
        next.onShow();
    return next.answer;
}

void ScriptedPrompts::verify() {
    for (const Expectation& e : expected_)
        ADD_FAILURE() << "Expected message box never shown: " << describe(e.box).toStdString();
    // Emptying the queue keeps the destructor from reporting the same boxes again after a test has
    // called verify() itself.
    expected_.clear();
}

} // namespace testsupport
