/*
 * Works out a whole print job as plain data before anything is drawn. makePrintPlan() derives the
 * page geometry from the page size, divides the lines among pages and stores each text with its
 * position; drawPlannedPage() then only replays one such page onto a surface. All distances are
 * device pixels, rounded by the same half-even rule, and the text helpers shape or judge single
 * lines.
 */
#include "edit/printplan.h"

#include <algorithm>

namespace edit {

// The denominator must not be 0. 5/2 gives 2, 7/2 gives 4 and -5/2 gives -2.
int roundHalfEven(long long numerator, long long denominator) {
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    long long quotient = numerator / denominator;
    long long remainder = numerator % denominator;
    // C++ division truncates toward zero; this turns it into a floor, so the remainder is never
    // negative and one test serves both signs. -5/2 starts as -2 remainder -1 and becomes -3
    // remainder 1.
    if (remainder < 0) {
        --quotient;
        remainder += denominator;
    }
    const long long twice = 2 * remainder;
    if (twice > denominator || (twice == denominator && quotient % 2 != 0))
        ++quotient;
    return int(quotient);
}

InchUnits PrinterInchUnits(QSize page, platform::PageOrientation orientation) {
    if (orientation == platform::PageOrientation::Landscape)
        return {roundHalfEven(page.height() * 2LL, 17), roundHalfEven(page.width(), 11)};
    return {roundHalfEven(page.height(), 11), roundHalfEven(page.width() * 2LL, 17)};
}

// A portrait page of 5100 by 6600 has 600 pixels to the inch both ways, so Q is 150, X 300, the
// first line at 450, the body 5700 high and the footer at 6300. wideLineLimit is 4650, which from
// X ends 150 pixels before the right edge.
PageLayout pageLayoutFor(QSize page, platform::PageOrientation orientation) {
    PageLayout l;
    l.units = PrinterInchUnits(page, orientation);
    l.Q = roundHalfEven(l.units.VU, 4);
    l.X = roundHalfEven(l.units.HU, 2);
    l.headerTop = l.Q;
    l.firstLineTop = 3 * l.Q;
    l.bodyHeight = page.height() - 6 * l.Q;
    l.footerTop = page.height() - 2 * l.Q;
    l.wideLineLimit = page.width() - 3 * roundHalfEven(l.units.HU, 4);
    return l;
}

void drawPlannedPage(platform::PrintSurface& surface, const PlannedPage& page) {
    if (page.header)
        surface.drawText(page.header->at, page.header->text);
    for (const PlacedText& line : page.lines)
        surface.drawText(line.at, line.text);
    if (page.footer)
        surface.drawText(page.footer->at, page.footer->text);
}

QString footerText(int page, int pageCount) {
    return QStringLiteral("Page %1 of %2").arg(page).arg(pageCount);
}

PrintPlan makePrintPlan(const PlanRequest& request) {
    PrintPlan plan;
    plan.layout = pageLayoutFor(request.page, request.orientation);
    plan.lineHeight = request.lineHeight;
    const int width = request.page.width();
    // textWidth is called before the early returns, so it must be set even when nothing fits. A
    // title wider than the page gets a negative left edge.
    plan.headerLeft = (width - request.textWidth(request.title)) / 2;
    plan.footerLeft = (width - request.textWidth(FooterTemplate)) / 2;
    if (request.lineHeight <= 0 || plan.layout.bodyHeight <= 0)
        return plan;
    // Rounds to nearest, so the last line may reach up to half a line below the body: 5700 / 110
    // gives 52 lines, 5720 pixels.
    plan.linesPerPage = roundHalfEven(plan.layout.bodyHeight, request.lineHeight);
    if (plan.linesPerPage <= 0)
        return plan;
    const int lineCount = int(request.lines.size());
    // Rounds up: 58 lines at 57 per page make 2 pages, and no lines make none.
    plan.pageCount = (lineCount + plan.linesPerPage - 1) / plan.linesPerPage;
    plan.pages.reserve(plan.pageCount);
    for (int p = 0; p < plan.pageCount; ++p) {
        PlannedPage page;
        if (request.headerFooter)
            page.header = PlacedText{{plan.headerLeft, plan.layout.headerTop}, request.title};
        const int first = p * plan.linesPerPage;
        const int end = std::min(lineCount, first + plan.linesPerPage);
        page.lines.reserve(end - first);
        for (int i = first; i < end; ++i) {
            const int top = plan.layout.firstLineTop + (i - first) * request.lineHeight;
            page.lines.push_back({{plan.layout.X, top}, preparedLine(request.lines[i])});
        }
        if (request.headerFooter)
            page.footer = PlacedText{{plan.footerLeft, plan.layout.footerTop},
                                     footerText(p + 1, plan.pageCount)};
        plan.pages.push_back(std::move(page));
    }
    return plan;
}

QString TabsToSpaces(QString line) {
    line.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return line;
}

// Compares with the space's code, so tabs go too, while a no-break space stays.
QString trimmedRight(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].unicode() <= ' ')
        --end;
    return text.left(end);
}

bool isBlank(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() > ' ')
            return false;
    }
    return true;
}

// The cut comes first, so blanks it leaves at the new end are trimmed as well.
QString preparedLine(const QString& line) {
    return TabsToSpaces(trimmedRight(line.left(MaxPrintedLineLength)));
}

// The length test counts trailing blanks and comes first, so an overlong line is not measured.
bool isWideLine(const QString& line, int limit, const std::function<int(const QString&)>& width) {
    return line.size() > MaxPrintedLineLength || width(trimmedRight(line)) > limit;
}

// Compares red, green and blue only; alpha plays no part.
QColor printColor(const QColor& color, bool forceMono) {
    const bool black = color.red() == 0 && color.green() == 0 && color.blue() == 0;
    const bool white = color.red() == 255 && color.green() == 255 && color.blue() == 255;
    if ((forceMono && !black) || white)
        return Qt::black;
    return color;
}

} // namespace edit
