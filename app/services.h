#pragma once

#include "platform/core/clipboard.h"
#include "platform/core/eventpump.h"
#include "platform/core/helpviewer.h"
#include "platform/core/prompts.h"
#include "platform/core/settingsbackend.h"
#include "platform/core/shell.h"
#include "platform/core/system.h"
#include "platform/dialogs.h"

namespace app {

// Everything the application asks of the outside world. main() passes the Qt implementations;
// tests pass scripted doubles.
struct Services {
    platform::Prompts& prompts;
    platform::Dialogs& dialogs;
    platform::Shell& shell;
    platform::HelpViewer& help;
    platform::System& system;
    platform::Clipboard& clipboard;
    platform::SettingsBackend& settings;
    platform::EventPump& events;
};

} // namespace app
