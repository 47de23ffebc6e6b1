/*
 * Records print jobs in memory, so a test can look at what would have been printed. Drawn text is
 * added to the last page of the open job, and ending the job copies its pages to the finished
 * ones. Calls made outside a job, or a begin inside one, fail the running test.
 */
#include "support/gui/recordingprintsurface.h"

#include <gtest/gtest.h>

namespace testsupport {

void RecordingPrintSurface::setFont(const QFont& font, const QColor& color) {
    font_ = font;
    color_ = color;
}

// A set `measure` wins over the fixed width; without it, 12 characters at `charWidth` 10 give 120.
int RecordingPrintSurface::textWidth(const QString& text) const {
    return measure ? measure(text) : int(text.size()) * charWidth;
}

bool RecordingPrintSurface::beginJob(const QString& title) {
    EXPECT_FALSE(open_) << "a job began inside another";
    // Stored before the refusal below, so jobTitles() also names refused jobs.
    titles_.append(title);
    if (failBegin) {
        error_ = QStringLiteral("The recording printer refused the job.");
        return false;
    }
    open_ = true;
    // A job starts with one empty page, so drawing needs no newPage() first.
    pages_.assign(1, {});
    return true;
}

bool RecordingPrintSurface::newPage() {
    EXPECT_TRUE(open_) << "a page break outside a job";
    // With `failNewPageTo` 3 and two pages begun, 2 + 1 matches and the break fails; the job stays
    // open.
    if (int(pages_.size()) + 1 == failNewPageTo) {
        error_ = QStringLiteral("The recording printer jammed.");
        return false;
    }
    pages_.emplace_back();
    return true;
}

bool RecordingPrintSurface::endJob() {
    EXPECT_TRUE(open_) << "a job ended that was not open";
    open_ = false;
    // Copied, not moved: pages() still shows this job afterwards.
    jobs_.push_back(pages_);
    return true;
}

void RecordingPrintSurface::abortJob() {
    open_ = false;
    // Must be read before the pages are cleared.
    pagesAtAbort_ = int(pages_.size());
    pages_.clear();
    ++aborted_;
}

void RecordingPrintSurface::drawText(QPoint topLeft, const QString& text) {
    EXPECT_TRUE(open_) << "text drawn outside a job: " << text.toStdString();
    if (!pages_.empty())
        pages_.back().push_back({topLeft, text, color_});
}

QStringList RecordingPrintSurface::texts(const Page& page) {
    QStringList out;
    for (const DrawnText& d : page)
        out.append(d.text);
    return out;
}

} // namespace testsupport
