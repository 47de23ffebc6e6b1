#pragma once

#include "platform/printsurface.h"

#include <QStringList>
#include <functional>
#include <vector>

namespace testsupport {

struct DrawnText {
    QPoint at;
    QString text;
    QColor color;
    bool operator==(const DrawnText&) const = default;
};

// A printer that records what would be drawn. Text is `charWidth` pixels a character wide (or
// as `measure` says) and `lineHeight` high. Pages of the open job collect in pages(); a job that
// ends is kept in jobs(), an aborted one is counted and dropped.
class RecordingPrintSurface : public platform::PrintSurface {
public:
    QSize page{2400, 3150};
    platform::PageOrientation pageOrientation = platform::PageOrientation::Portrait;
    int dpi = 300;
    int charWidth = 10;
    int lineHeight = 50;
    std::function<int(const QString&)> measure;
    // Fail the job's begin, or the page break leading to this page number (0: never).
    bool failBegin = false;
    int failNewPageTo = 0;

    QSize pageSize() const override { return page; }
    platform::PageOrientation orientation() const override { return pageOrientation; }
    QSize resolution() const override { return {dpi, dpi}; }

    void setFont(const QFont& font, const QColor& color) override;
    int textWidth(const QString& text) const override;
    int textHeight(const QString&) const override { return lineHeight; }
    int averageCharWidth() const override { return charWidth; }

    bool beginJob(const QString& title) override;
    bool newPage() override;
    bool endJob() override;
    void abortJob() override;
    bool jobOpen() const override { return open_; }
    void drawText(QPoint topLeft, const QString& text) override;
    QString lastError() const override { return error_; }

    using Page = std::vector<DrawnText>;
    // The pages of the open job, or of the last one if none is open.
    const std::vector<Page>& pages() const { return pages_; }
    // Every job that ended normally, in order.
    const std::vector<std::vector<Page>>& jobs() const { return jobs_; }
    const QStringList& jobTitles() const { return titles_; }
    int aborted() const { return aborted_; }
    // How many pages the last aborted job had begun.
    int pagesAtAbort() const { return pagesAtAbort_; }
    const QFont& font() const { return font_; }
    const QColor& color() const { return color_; }
    // The texts of one page, top to bottom as drawn.
    static QStringList texts(const Page& page);

private:
    bool open_ = false;
    std::vector<Page> pages_;
    std::vector<std::vector<Page>> jobs_;
    QStringList titles_;
    int aborted_ = 0;
    int pagesAtAbort_ = 0;
    QFont font_;
    QColor color_;
    QString error_;
};

} // namespace testsupport
