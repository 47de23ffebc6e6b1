#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QSize>
#include <QString>

namespace platform {

enum class PageOrientation { Portrait, Landscape };

// Where the last job that ended went: a printer's queue or a file.
struct JobOutcome {
    QString destination;
    bool toFile = false;
    int pages = 0;
    // The queue took the job but is stopped: it waits there.
    bool held = false;
};

// A printer as the printing commands see it: the printable area in device pixels, one font at a
// time, and a job of pages that text is drawn on. Positions are device pixels from the printable
// area's top-left corner; a text is drawn with its top-left corner at the point given.
class PrintSurface {
public:
    virtual ~PrintSurface() = default;

    virtual QSize pageSize() const = 0;
    virtual PageOrientation orientation() const = 0;
    // Device pixels per inch, horizontally and vertically.
    virtual QSize resolution() const = 0;

    // The font measured and drawn from now on; its point size is in the printer's points.
    virtual void setFont(const QFont& font, const QColor& color) = 0;
    virtual int textWidth(const QString& text) const = 0;
    // The height of a line of `text` in the current font; the font's cell height, so the same
    // for every string.
    virtual int textHeight(const QString& text) const = 0;
    virtual int averageCharWidth() const = 0;

    // Each returns false when the printer or its driver fails; lastError() then says why.
    virtual bool beginJob(const QString& title) = 0;
    virtual bool newPage() = 0;
    virtual bool endJob() = 0;
    // Drops the open job: nothing of it reaches paper.
    virtual void abortJob() = 0;
    virtual bool jobOpen() const = 0;
    virtual void drawText(QPoint topLeft, const QString& text) = 0;
    virtual QString lastError() const = 0;
    // Empty until a job ended well.
    virtual JobOutcome lastJob() const { return {}; }
};

} // namespace platform
