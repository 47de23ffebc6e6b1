#pragma once

#include "platform/printsurface.h"

#include <QFontMetrics>
#include <QPainter>

class QPrinter;

namespace platform {

// The print surface of a QPrinter: a system printer, a PDF file or a print preview.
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

private:
    bool fail(const QString& what);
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
};

} // namespace platform
