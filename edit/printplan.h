#pragma once

#include "platform/printsurface.h"

#include <QColor>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace edit {

// The line height is the printed height of this sample; the footer is centred by the width of
// its template, the words without their numbers.
inline const QString LineHeightSample = QStringLiteral("AaBbCcDdEeXxYyZz");
inline const QString FooterTemplate = QStringLiteral("Page  of  ");
// Longer lines are cut when printed, and make the wide-line question come.
inline constexpr int MaxPrintedLineLength = 255;

// numerator / denominator to the nearest integer, exact halves to the even neighbour.
int roundHalfEven(long long numerator, long long denominator);

// One inch in device pixels, vertically and horizontally, on the assumption that the paper is
// US Letter (8.5 by 11 inches).
struct InchUnits {
    int VU = 0;
    int HU = 0;
    bool operator==(const InchUnits&) const = default;
};
InchUnits PrinterInchUnits(QSize page, platform::PageOrientation orientation);

// Where the parts of every page go, in device pixels.
struct PageLayout {
    InchUnits units;
    int Q = 0; // a quarter inch, vertically
    int X = 0; // left margin of the lines
    int headerTop = 0;
    int firstLineTop = 0;
    int bodyHeight = 0;
    int footerTop = 0;
    // Portrait lines printed wider than this are reported before printing.
    int wideLineLimit = 0;
};
PageLayout pageLayoutFor(QSize page, platform::PageOrientation orientation);

struct PlacedText {
    QPoint at;
    QString text;
    bool operator==(const PlacedText&) const = default;
};

struct PlannedPage {
    std::optional<PlacedText> header;
    std::vector<PlacedText> lines;
    std::optional<PlacedText> footer;
};

struct PlanRequest {
    QSize page;
    platform::PageOrientation orientation = platform::PageOrientation::Portrait;
    // The printed height of LineHeightSample.
    int lineHeight = 0;
    // Printed width of a text in the printer font: asked for the title and the footer template.
    std::function<int(const QString&)> textWidth;
    // The lines as the text control holds them, not yet prepared for printing.
    QStringList lines;
    QString title;
    bool headerFooter = true;
};

// One copy of formatted printing, page by page. Empty pages and linesPerPage 0 when a line is
// taller than twice the body: nothing can be printed.
struct PrintPlan {
    PageLayout layout;
    int lineHeight = 0;
    int linesPerPage = 0;
    int pageCount = 0;
    int headerLeft = 0;
    int footerLeft = 0;
    std::vector<PlannedPage> pages;
};
PrintPlan makePrintPlan(const PlanRequest& request);
// Draws one planned page: header, lines, footer.
void drawPlannedPage(platform::PrintSurface& surface, const PlannedPage& page);

// "Page 2 of 5".
QString footerText(int page, int pageCount);
// Every tab becomes one space.
QString TabsToSpaces(QString line);
// `text` without its trailing spaces and control characters.
QString trimmedRight(const QString& text);
// Whether `text` holds nothing but spaces and control characters.
bool isBlank(const QString& text);
// A line as it is printed: its first 255 characters, trailing blanks removed, tabs as spaces.
QString preparedLine(const QString& line);
// Whether the line is reported as too wide: over 255 characters, or printed wider than `limit`.
bool isWideLine(const QString& line, int limit, const std::function<int(const QString&)>& width);
// The colour text is printed in: black for pure white (which would print nothing), and for any
// colour but black when `forceMono` is on.
QColor printColor(const QColor& color, bool forceMono);

} // namespace edit
