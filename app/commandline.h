#pragma once

#include <QString>
#include <QStringList>

namespace app {

// What the command line asks for. Only --help/-h and --version/-v are options, and "--" ends
// them; every other argument is a file name, so "-x.txt" opens "-x.txt".
struct CommandLine {
    enum class Action { Run, Help, Version };
    Action action = Action::Run;
    // The file names, in order; the window opens the first.
    QStringList files;
};

// `arguments` without the program's own name.
CommandLine parseCommandLine(const QStringList& arguments);
// The texts --help and --version print.
QString usageText();
QString versionText();

} // namespace app
