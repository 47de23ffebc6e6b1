/*
 * Stands in for the common dialogs by answering each call from a queue the test filled beforehand.
 * The expect methods append entries and return the object, so that a script can be chained. Each
 * dialog call goes through take(), which logs the kind and hands over the front entry if the kind
 * matches; the call then runs the entry's side effects and returns its answer. Only the kind is
 * matched: what a dialog was asked is recorded for the test to check itself.
 */
#include "support/gui/scripteddialogs.h"

#include <gtest/gtest.h>

using platform::FileChoice;
using platform::FontChoice;

namespace testsupport {

QString toString(ScriptedDialogs::Kind kind) {
    switch (kind) {
    case ScriptedDialogs::Kind::OpenFile:
        return "open file";
    case ScriptedDialogs::Kind::SaveFile:
        return "save file";
    case ScriptedDialogs::Kind::Font:
        return "font";
    case ScriptedDialogs::Kind::Color:
        return "colour";
    case ScriptedDialogs::Kind::Print:
        return "print";
    case ScriptedDialogs::Kind::PrinterSetup:
        return "printer setup";
    case ScriptedDialogs::Kind::PrintPreview:
        return "print preview";
    }
    // Reached only by a value outside the enumerators, as the switch has a case for each.
    return "?";
}

ScriptedDialogs::~ScriptedDialogs() {
    // Makes leftover expectations fail the test even if it never calls verify(). The queue is
    // still alive here, since members are destroyed after this body.
    verify();
}

ScriptedDialogs& ScriptedDialogs::expectOpenFile(std::optional<FileChoice> answer) {
    // Only the fields that belong to this kind are filled in. The others keep their empty
    // defaults, and the matching dialog method does not read them.
    Expectation e{Kind::OpenFile};
    e.file = std::move(answer);
    expected_.push_back(std::move(e));
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectSaveFile(std::optional<FileChoice> answer) {
    Expectation e{Kind::SaveFile};
    e.file = std::move(answer);
    expected_.push_back(std::move(e));
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectFont(std::optional<FontChoice> answer,
                                             std::vector<FontChoice> applies) {
    Expectation e{Kind::Font};
    e.font = std::move(answer);
    e.applies = std::move(applies);
    expected_.push_back(std::move(e));
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectColor(std::optional<QColor> answer) {
    Expectation e{Kind::Color};
    e.color = answer;
    expected_.push_back(std::move(e));
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectPrint(bool accepted,
                                              std::function<void(QPrinter&)> configure) {
    Expectation e{Kind::Print};
    e.accepted = accepted;
    e.configure = std::move(configure);
    expected_.push_back(std::move(e));
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectPrinterSetup(bool accepted,
                                                     std::function<void(QPrinter&)> configure) {
    Expectation e{Kind::PrinterSetup};
    e.accepted = accepted;
    e.configure = std::move(configure);
    expected_.push_back(std::move(e));
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectPrintPreview(bool print) {
    Expectation e{Kind::PrintPreview};
    // The preview's Print button shares the accepted flag with the print and setup dialogs, so
    // printPreview() returns it in the same way.
    e.accepted = print;
    expected_.push_back(std::move(e));
    return *this;
}

std::optional<ScriptedDialogs::Expectation> ScriptedDialogs::take(Kind kind) {
    // Logged before the checks, so log() also shows dialogs that nobody expected.
    log_.push_back(kind);
    if (expected_.empty()) {
        ADD_FAILURE() << "Unexpected " << toString(kind).toStdString() << " dialog";
        return std::nullopt;
    }
    if (expected_.front().kind != kind) {
        ADD_FAILURE() << "Dialog differs from the expected one\n  expected: "
                      << toString(expected_.front().kind).toStdString()
                      << "\n  shown:    " << toString(kind).toStdString();
        // The entry is dropped on a mismatch too, so later dialogs stay in step. With Font then
        // Color expected, a Print call fails and uses up Font, and a following Color call still
        // matches.
        expected_.pop_front();
        return std::nullopt;
    }
    // Moved out and removed before the caller runs any callback. A dialog opened from within
    // configure, apply or paint is thus matched against the next entry.
    Expectation next = std::move(expected_.front());
    expected_.pop_front();
    return next;
}

std::optional<FileChoice> ScriptedDialogs::openFile(const platform::OpenFileRequest& request) {
    openRequests_.push_back(request);
    const auto e = take(Kind::OpenFile);
    // Two cases give the same empty result: no matching entry, and an entry scripted as Cancel.
    // Only the first has failed the test.
    return e ? e->file : std::nullopt;
}

std::optional<FileChoice> ScriptedDialogs::saveFile(const platform::SaveFileRequest& request) {
    saveRequests_.push_back(request);
    const auto e = take(Kind::SaveFile);
    return e ? e->file : std::nullopt;
}

std::optional<FontChoice>
ScriptedDialogs::chooseFont(const FontChoice& initial,
                            const std::function<void(const FontChoice&)>& apply) {
    fontRequests_.push_back(initial);
    const auto e = take(Kind::Font);
    if (!e)
        return std::nullopt;
    // The applies run whatever the final answer is, so a script can press Apply and then Cancel:
    // the caller has seen the applied fonts but gets std::nullopt back. A caller that passes no
    // apply function just skips them.
    for (const FontChoice& choice : e->applies) {
        if (apply)
            apply(choice);
    }
    return e->font;
}

std::optional<QColor> ScriptedDialogs::chooseColor(const QColor& initial) {
    colorRequests_.push_back(initial);
    const auto e = take(Kind::Color);
    return e ? e->color : std::nullopt;
}

bool ScriptedDialogs::print(QPrinter& printer, platform::PrintRange range) {
    printRequests_.push_back(range);
    const auto e = take(Kind::Print);
    if (!e)
        return false;
    // Runs even when the entry is not accepted, so a cancelled dialog can still leave changes on
    // the caller's printer.
    if (e->configure)
        e->configure(printer);
    return e->accepted;
}

bool ScriptedDialogs::printerSetup(QPrinter& printer) {
    // Setup has no request to record, so its call shows only in log().
    const auto e = take(Kind::PrinterSetup);
    if (!e)
        return false;
    if (e->configure)
        e->configure(printer);
    return e->accepted;
}

bool ScriptedDialogs::printPreview(QPrinter& printer, const std::function<void(QPrinter&)>& paint) {
    const auto e = take(Kind::PrintPreview);
    if (!e)
        return false;
    // Painting comes before the answer and happens for either one, so the page code is exercised
    // even if Print is not pressed. A preview that was not expected has returned above without
    // painting.
    paint(printer);
    return e->accepted;
}

void ScriptedDialogs::verify() {
    for (const Expectation& e : expected_)
        ADD_FAILURE() << "Expected " << toString(e.kind).toStdString() << " dialog never shown";
    // Forgetting the entries keeps a later verify(), such as the destructor's, from reporting them
    // twice.
    expected_.clear();
}

} // namespace testsupport
