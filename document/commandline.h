#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace document {

// What the command line asks for. Only --help/-h and --version/-v are options, and "--" ends
// them; every other argument is a file name, so "-x.txt" opens "-x.txt".
struct CommandLine {
    enum class Action { Run, Help, Version };
    Action action = Action::Run;
    // The file names, in order; the window opens the first.
    QStringList files;
    // File names no text stands for (bytes that are not UTF-8, which is how Qt names files):
    // opening them would open another file or none.
    QList<QByteArray> unusableNames;
};

// `arguments` without the program's own name.
CommandLine parseCommandLine(const QStringList& arguments);
// The same over the arguments as the system hands them over.
CommandLine parseCommandLine(const QList<QByteArray>& arguments);
// The text --help prints.
QString usageText();

} // namespace document
