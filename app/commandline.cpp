#include "app/commandline.h"

#include "app/program.h"
#include "app/version.h"

namespace app {

CommandLine parseCommandLine(const QStringList& arguments) {
    CommandLine line;
    bool options = true;
    for (const QString& argument : arguments) {
        if (options && argument == QLatin1String("--")) {
            options = false;
        } else if (options &&
                   (argument == QLatin1String("--help") || argument == QLatin1String("-h"))) {
            line.action = CommandLine::Action::Help;
        } else if (options &&
                   (argument == QLatin1String("--version") || argument == QLatin1String("-v"))) {
            if (line.action == CommandLine::Action::Run)
                line.action = CommandLine::Action::Version;
        } else {
            line.files.append(argument);
        }
    }
    return line;
}

QString usageText() {
    return QStringLiteral("Usage: quelm97 [OPTION]... [FILE]\n"
                          "Opens FILE in Quelm97, the editor for quick notes; without FILE, the\n"
                          "notes file Quelm97.txt when Autoload QuelmFile is on.\n"
                          "\n"
                          "  -h, --help     show this help and exit\n"
                          "  -v, --version  show the version and exit\n"
                          "  --             end of options: what follows is a file name\n");
}

QString versionText() {
    return ProgramTitle + ' ' + programVersion() + '\n';
}

} // namespace app
