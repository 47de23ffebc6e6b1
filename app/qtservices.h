#pragma once

#include "app/services.h"
#include "platform/core/inisettingsbackend.h"
#include "platform/core/qteventpump.h"
#include "platform/qtclipboard.h"
#include "platform/qtdialogs.h"
#include "platform/qthelpviewer.h"
#include "platform/qtprompts.h"
#include "platform/qtshell.h"
#include "platform/qtsystem.h"

#include <QString>

namespace app {

// Services a caller puts in the place of the Qt ones; null keeps the Qt one.
struct ReplacedServices {
    platform::Prompts* prompts = nullptr;
    platform::System* system = nullptr;
};

// The Qt implementation of every service, as the program runs. A benchmark of the real window
// gives its own prompts or system facts in their place.
struct QtServices {
    // The settings in their usual place.
    QtServices() = default;
    // The settings in the INI file `settingsFile`.
    explicit QtServices(const QString& settingsFile) : settings(settingsFile) {}

    Services services(ReplacedServices replaced = {}) {
        return {replaced.prompts ? *replaced.prompts : prompts, dialogs,   shell,    help,
                replaced.system ? *replaced.system : system,    clipboard, settings, events};
    }

    platform::QtPrompts prompts;
    platform::QtDialogs dialogs;
    platform::QtShell shell;
    platform::QtHelpViewer help;
    platform::QtSystem system;
    platform::QtClipboard clipboard;
    platform::IniSettingsBackend settings;
    platform::QtEventPump events;
};

} // namespace app
