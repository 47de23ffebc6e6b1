/*
 * Swaps texts that name Windows for neutral ones on other systems, from a table that is also
 * handed out whole.
 */
#include "app/systemwording.h"

namespace app {

namespace {

constexpr SystemWording wordings[] = {
    {"Error writing to Registry.", "Error writing to the settings file."},
    {"Clear Windows clipboard", "Clear the clipboard"},
    {"Launch Windows 95 Dialer", "Launch the phone dialer"},
    {"Launch Windows 95 Explorer", "Launch the file manager"},
};

} // namespace

std::span<const SystemWording> systemWordings() {
    return wordings;
}

QString onThisSystem(const QString& text) {
#ifndef Q_OS_WIN
    for (const SystemWording& w : wordings) {
        // The whole text must match exactly, so rewording one in the program means changing its
        // row too.
        if (text == QLatin1String(w.windows))
            return QString::fromUtf8(w.elsewhere);
    }
#endif
    return text;
}

} // namespace app
