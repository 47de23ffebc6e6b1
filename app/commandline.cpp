/*
 * Sorts program arguments into one action and a list of file names, and supplies the texts for
 * help and version. Both parseCommandLine overloads share one scan, which hands back positions
 * rather than strings, so that the overload for raw bytes can still reach the original argument.
 */
#include "app/commandline.h"

#include "app/program.h"
#include "app/version.h"

#include <QFile>

namespace app {

namespace {

// Calls addFile(i) for every argument i that is a file name.
template <typename AddFile>
CommandLine::Action parseArguments(const QStringList& arguments, AddFile addFile) {
    CommandLine::Action action = CommandLine::Action::Run;
    bool options = true;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (options && argument == QLatin1String("--")) {
            // Only the first "--" is swallowed; a second one is taken as a file name.
            options = false;
        } else if (options &&
                   (argument == QLatin1String("--help") || argument == QLatin1String("-h"))) {
            action = CommandLine::Action::Help;
        } else if (options &&
                   (argument == QLatin1String("--version") || argument == QLatin1String("-v"))) {
            // Help outranks version in either order: "-v -h" and "-h -v" both give Help.
            if (action == CommandLine::Action::Run)
                action = CommandLine::Action::Version;
        } else {
            addFile(i);
        }
    }
    return action;
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    CommandLine line;
    line.action = parseArguments(arguments, [&](qsizetype i) { line.files.append(arguments[i]); });
    return line;
}

// A name is usable only if decoding and encoding it again gives the same bytes; otherwise the
// decoded text would name a different file. With UTF-8 names, a lone byte 0xFF decodes to U+FFFD,
// which encodes to three other bytes, so the raw argument goes to unusableNames.
CommandLine parseCommandLine(const QList<QByteArray>& arguments) {
    QStringList names;
    for (const QByteArray& argument : arguments)
        names.append(QFile::decodeName(argument));
    CommandLine line;
    line.action = parseArguments(names, [&](qsizetype i) {
        if (QFile::encodeName(names[i]) == arguments[i])
            line.files.append(names[i]);
        else
            line.unusableNames.append(arguments[i]);
    });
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
