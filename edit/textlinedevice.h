#pragma once

#include <QString>

namespace platform {
class PrintSurface;
}

namespace edit {

// Plain text onto a printer from the top-left corner of the printable area: CR ends a run, LF
// starts a new line, FF a new page, a tab moves to the next multiple of eight average character
// widths. A run wider than the page goes on at the start of the next line, split between two
// characters; each line is its tallest text plus 2 pixels high.
class TextLineDevice {
public:
    explicit TextLineDevice(platform::PrintSurface& surface) : surface_(surface) {}

    // Begins the job named `title`; false when the printer refuses it.
    bool open(const QString& title);
    void write(const QString& text);
    // Ends the job; false when the printer failed at any point since open().
    bool close();

private:
    void drawRun(QString run);
    void newLine();
    void newPage();
    void flush();

    platform::PrintSurface& surface_;
    QString run_;
    int x_ = 0;
    int y_ = 0;
    int pageWidth_ = 0;
    int pageHeight_ = 0;
    int lineHeight_ = 0;
    bool ok_ = true;
};

} // namespace edit
