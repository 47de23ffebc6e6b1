/*
 * Formats and prints in one pass: each paragraph has its tabs expanded, then nextLineLength()
 * measures off one line at a time and printQuick() draws it and moves y down. The job must be
 * begun first, and ends through endJob(), or through abortJob() when a new page fails.
 */
#include "edit/quickprint.h"

#include "platform/printsurface.h"

#include <QStringList>
#include <algorithm>

namespace edit {

namespace {

QString expandTabs(const QString& paragraph) {
    if (!paragraph.contains(QLatin1Char('\t')))
        return paragraph;
    QString out;
    for (const QChar c : paragraph) {
        // Columns count from the paragraph's start, not the printed line's: after "ab" a tab adds
        // 6 spaces, at column 8 it adds 8.
        if (c == QLatin1Char('\t'))
            out.append(QString(8 - out.size() % 8, QLatin1Char(' ')));
        else
            out.append(c);
    }
    return out;
}

// How many characters of `text` from `from` on make the next printed line. Probes grow by
// doubling, so a long paragraph is never measured whole for every line.
qsizetype nextLineLength(const QString& text, qsizetype from, int width,
                         const platform::PrintSurface& surface) {
    const qsizetype rest = text.size() - from;
    qsizetype low = 0;
    qsizetype high = rest;
    // If 150 of 300 characters fit, 64 and 128 pass and 256 fails, leaving 128 to 255 to search.
    for (qsizetype probe = std::min<qsizetype>(64, rest);; probe = std::min(2 * probe, rest)) {
        if (surface.textWidth(text.mid(from, probe)) > width) {
            high = probe - 1;
            break;
        }
        low = probe;
        if (probe == rest)
            return rest;
    }
    while (low < high) {
        // Rounding up makes mid exceed low; rounding down could repeat the same step forever.
        const qsizetype mid = (low + high + 1) / 2;
        if (surface.textWidth(text.mid(from, mid)) <= width)
            low = mid;
        else
            high = mid - 1;
    }
    // The search includes the first character that did not fit, so a space there may hang over the
    // edge. It stays on this line.
    const qsizetype space = text.lastIndexOf(QLatin1Char(' '), from + low);
    if (space > from)
        return space - from + 1;
    // At least one character is taken, or the caller's loop would not advance.
    return std::max<qsizetype>(low, 1);
}

} // namespace

bool printQuick(const QString& text, platform::PrintSurface& surface, const QString& title) {
    if (!surface.beginJob(title))
        return false;
    const QSize page = surface.pageSize();
    const int lineHeight = std::max(1, surface.textHeight(QString()));
    int y = 0;
    QString normalized = text;
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList paragraphs = normalized.split(QLatin1Char('\n'));
    for (const QString& raw : paragraphs) {
        const QString paragraph = expandTabs(raw);
        qsizetype from = 0;
        // Runs once even for an empty paragraph, which keeps blank lines.
        do {
            const qsizetype length = nextLineLength(paragraph, from, page.width(), surface);
            // Without y > 0, a line taller than the page would leave the first page blank.
            if (y > 0 && y + lineHeight > page.height()) {
                if (!surface.newPage()) {
                    surface.abortJob();
                    return false;
                }
                y = 0;
            }
            surface.drawText({0, y}, paragraph.mid(from, length));
            y += lineHeight;
            from += length;
        } while (from < paragraph.size());
    }
    return surface.endJob();
}

} // namespace edit
