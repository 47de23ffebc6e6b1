#include "document/windowstate.h"

#include "platform/core/system.h"

#include <algorithm>

namespace document {

bool launcherAskedMinimized(int startShowState) {
    return startShowState == platform::ShowMinimized || startShowState == platform::Minimize ||
           startShowState == platform::ShowMinNoActive;
}

FirstWindowState chooseFirstWindowState(int startShowState, bool startMinimized,
                                        bool maximizedOnExit) {
    if (startShowState == platform::ShowMaximized)
        return FirstWindowState::Maximized;
    if (launcherAskedMinimized(startShowState) || startMinimized)
        return FirstWindowState::Parked;
    if (maximizedOnExit)
        return FirstWindowState::Maximized;
    return FirstWindowState::Normal;
}

namespace {

// How many pixels of the title bar of a window at `place` lie on `area`, horizontally, when it
// lies there at all vertically. 64-bit: stored values may be anywhere in the int range.
qint64 titleOnArea(const WindowPlace& place, const QRect& area, int titleBarHeight) {
    const qint64 top = place.top;
    if (top < area.top() || top + titleBarHeight > qint64(area.bottom()) + 1)
        return 0;
    const qint64 left = std::max<qint64>(place.left, area.left());
    const qint64 right =
        std::min<qint64>(qint64(place.left) + place.width, qint64(area.right()) + 1);
    return std::max<qint64>(0, right - left);
}

// The area nearest to the window's top-left corner.
const QRect& nearestArea(const WindowPlace& place, const QList<QRect>& areas) {
    const auto distance = [&](const QRect& area) {
        const qint64 dx = std::clamp<qint64>(place.left, area.left(), area.right()) - place.left;
        const qint64 dy = std::clamp<qint64>(place.top, area.top(), area.bottom()) - place.top;
        return dx * dx + dy * dy;
    };
    return *std::min_element(areas.begin(), areas.end(), [&](const QRect& a, const QRect& b) {
        return distance(a) < distance(b);
    });
}

// `place` no larger than `area`; when it had to shrink, or `move`, also wholly on it.
WindowPlace fitOnto(WindowPlace place, const QRect& area, int titleBarHeight, bool move) {
    const int width = std::clamp(place.width, 1, area.width());
    const int height = std::clamp(place.height, 1, std::max(1, area.height() - titleBarHeight));
    if (move || width != place.width || height != place.height) {
        place.left = std::clamp(place.left, area.left(), area.right() + 1 - width);
        place.top = std::clamp(place.top, area.top(),
                               std::max(area.top(), area.bottom() + 1 - titleBarHeight - height));
    }
    place.width = width;
    place.height = height;
    return place;
}

} // namespace

WindowPlace placeOnScreens(const WindowPlace& stored, const QList<QRect>& areas,
                           int titleBarHeight) {
    if (areas.isEmpty())
        return stored;
    const qint64 needed = std::min<qint64>(MinVisibleTitle, std::max(stored.width, 1));
    for (const QRect& area : areas) {
        if (titleOnArea(stored, area, titleBarHeight) >= needed)
            return fitOnto(stored, area, titleBarHeight, false);
    }
    return fitOnto(stored, nearestArea(stored, areas), titleBarHeight, true);
}

} // namespace document
