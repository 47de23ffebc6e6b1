/*
 * Prints a character stream by gathering ordinary characters into run_ and drawing them whenever a
 * control character or the end of write() comes. The position x_, y_ carries over between writes,
 * so text can arrive in pieces between open() and close(). A failed page change clears ok_, which
 * stops further drawing and makes close() report failure.
 */
#include "edit/textlinedevice.h"

#include "platform/printsurface.h"

#include <algorithm>
#include <utility>

namespace edit {

bool TextLineDevice::open(const QString& title) {
    if (!surface_.beginJob(title))
        return false;
    const QSize page = surface_.pageSize();
    pageWidth_ = page.width();
    pageHeight_ = page.height();
    x_ = y_ = lineHeight_ = 0;
    ok_ = true;
    return true;
}

void TextLineDevice::write(const QString& text) {
    for (const QChar c : text) {
        switch (c.unicode()) {
        // x_ stays, so text after a lone CR goes on along the same line.
        case 13:
            flush();
            break;
        case 10:
            flush();
            newLine();
            break;
        case 12:
            flush();
            newPage();
            break;
        case 9: {
            flush();
            const int tab = 8 * surface_.averageCharWidth();
            // Avoids a remainder by zero. With stops every 80 pixels, x_ goes from 0 to 80 and
            // from 100 to 160.
            if (tab > 0)
                x_ = x_ + tab + 1 - ((x_ + 1) % tab);
            if (x_ > pageWidth_)
                newLine();
            break;
        }
        default:
            run_.append(c);
        }
    }
    flush();
}

bool TextLineDevice::close() {
    // endJob() stands first so that it runs even after a failure.
    return surface_.endJob() && ok_;
}

void TextLineDevice::flush() {
    if (!run_.isEmpty())
        drawRun(std::exchange(run_, QString()));
}

void TextLineDevice::drawRun(QString run) {
    while (!run.isEmpty() && ok_) {
        // Widths grow with every character, so the longest beginning that fits is found by halves.
        qsizetype low = 0;
        qsizetype high = run.size();
        while (low < high) {
            const qsizetype mid = (low + high + 1) / 2;
            if (x_ + surface_.textWidth(run.left(mid)) <= pageWidth_)
                low = mid;
            else
                high = mid - 1;
        }
        // Nothing fits in what is left of this line, so the run is retried from x_ 0, where this
        // branch cannot repeat.
        if (low == 0 && x_ > 0) {
            newLine();
            continue;
        }
        // A character wider than the whole page still prints, alone on its line.
        const qsizetype fits = std::max<qsizetype>(low, 1);
        const QString part = run.left(fits);
        surface_.drawText({x_, y_}, part);
        const int height = surface_.textHeight(part);
        if (height > lineHeight_)
            lineHeight_ = height + 2;
        run.remove(0, fits);
        if (run.isEmpty())
            x_ += surface_.textWidth(part);
        else
            newLine();
    }
}

void TextLineDevice::newLine() {
    x_ = 0;
    y_ += lineHeight_ > 0 ? lineHeight_ : surface_.textHeight(QString());
    // Uses the finished line's height, so it must precede the reset: with 1000 pixels and 22-pixel
    // lines, a y_ above 956 turns the page.
    if (y_ > pageHeight_ - 2 * lineHeight_)
        newPage();
    // Zero marks a line without text, which newLine() advances by the height measured for an empty
    // string.
    lineHeight_ = 0;
}

void TextLineDevice::newPage() {
    if (ok_ && !surface_.newPage())
        ok_ = false;
    x_ = y_ = 0;
}

} // namespace edit
