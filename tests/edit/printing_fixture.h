#pragma once

#include "edit/abortprint.h"
#include "edit/printing.h"
#include "platform/memoedit.h"
#include "support/core/fakeeventpump.h"
#include "support/core/scriptedprompts.h"
#include "support/gui/recordingprintsurface.h"
#include "support/gui/scripteddialogs.h"

#include <gtest/gtest.h>
#include <memory>

// The printing commands over a real text control, with scripted boxes and dialogs, an event pump
// a test can act in, and a recording printer of 2400 x 3150 pixels, 10 per character, lines 50
// high.
class PrintingTest : public testing::Test {
protected:
    PrintingTest() : abortPrint(events) {
        memo.resize(600, 400);
        memo.setWordWrap(false);
        printing = std::make_unique<edit::Printing>(host(), [this](QPrinter&) { return surface; });
        printing->setAbortPrint(&abortPrint);
        printing->setJobTitle(QStringLiteral("Quelm97"));
    }

    // `count` lines "line 1", "line 2", ...
    static QString numberedText(int count) {
        QStringList lines;
        for (int i = 1; i <= count; ++i)
            lines.append(QStringLiteral("line %1").arg(i));
        // The last line gets no break after it, so the count is also the number of lines printed.
        return lines.join(QStringLiteral("\r\n"));
    }

    // The window as printing sees it: the fields below.
    edit::PrintHost host() {
        return {.memo = memo,
                .prompts = prompts,
                .dialogs = dialogs,
                .events = events,
                .title = [this] { return title; },
                .headerFooter = [this] { return headerFooter; },
                .forceMonoColor = [this] { return forceMono; },
                .updateSpeedButtons = [this] { ++speedButtonUpdates; }};
    }

    void setTextColor(const QColor& color) {
        QPalette p = memo.palette();
        p.setColor(QPalette::Text, color);
        memo.setPalette(p);
    }

    testsupport::ScriptedPrompts prompts;
    testsupport::ScriptedDialogs dialogs;
    testsupport::FakeEventPump events;
    std::shared_ptr<testsupport::RecordingPrintSurface> surface =
        std::make_shared<testsupport::RecordingPrintSurface>();
    platform::MemoEdit memo;
    edit::TAbortPrint abortPrint;
    // Declared after the memo, the services and the abort window it refers to, so it is destroyed
    // before them.
    std::unique_ptr<edit::Printing> printing;
    QString title = QStringLiteral("/home/ann/notes.txt");
    bool headerFooter = true;
    bool forceMono = false;
    int speedButtonUpdates = 0;
};
