#pragma once

#include "platform/printsurface.h"

#include <QFontMetrics>
#include <QPainter>
#include <memory>

class QPrinter;
class QTemporaryFile;

namespace platform {

// The print surface of a QPrinter: a system printer, a PDF file or a print preview. A job for a
// CUPS queue is drawn into a PDF file of its own and handed to the queue when it ends, so that an
// aborted job never reaches the queue and a refused one fails with the scheduler's reason.
class QtPrintSurface : public PrintSurface {
public:
    // `printer` (not owned) must outlive the surface; its settings are read when asked, so a
    // print dialog may change them between calls.
    explicit QtPrintSurface(QPrinter& printer);
    ~QtPrintSurface() override;

    QSize pageSize() const override;
    PageOrientation orientation() const override;
    QSize resolution() const override;

    void setFont(const QFont& font, const QColor& color) override;
    int textWidth(const QString& text) const override;
    int textHeight(const QString& text) const override;
    int averageCharWidth() const override;

    bool beginJob(const QString& title) override;
    bool newPage() override;
    bool endJob() override;
    void abortJob() override;
    bool jobOpen() const override { return painter_.isActive(); }
    void drawText(QPoint topLeft, const QString& text) override;
    QString lastError() const override { return error_; }
    JobOutcome lastJob() const override { return lastJob_; }

private:
    bool spoolsToQueue() const;
    bool beginSpool(const QString& title);
    bool endSpool(bool ended);
    void dropSpool();
    QPrinter& target() const;
    // `what` names the printer or file as %1; `detail` follows it as it is.
    bool fail(const QString& what, const QString& detail = {});
    bool writesPdf() const;
    bool writesPdfFile() const;
    bool pdfComplete() const;
    void removePdfFile();

    QPrinter& printer_;
    QPainter painter_;
    QFont font_;
    QColor color_ = Qt::black;
    QFontMetrics metrics_;
    QString error_;
    JobOutcome lastJob_;
    int pages_ = 0;
    std::unique_ptr<QTemporaryFile> spoolFile_;
    std::unique_ptr<QPrinter> spool_;
};

} // namespace platform
