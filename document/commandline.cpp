/*
 * Sorts the program's arguments into an action and file names, and holds the help text. Both
 * parseCommandLine() overloads run the same loop, parseArguments(), which tests options through
 * the is() overload for their argument type and hands back the index of each file name, so that
 * each caller fetches the name in its own form. Nothing is opened or printed here.
 */
#include "document/commandline.h"

#include <QFile>

namespace document {

namespace {

bool is(const QString& argument, const char* option) {
    return argument == QLatin1String(option);
}

// Over bytes, an option is those bytes alone: Qt's decoding drops a byte-order mark that begins a
// name.
bool is(const QByteArray& argument, const char* option) {
    return argument == option;
}

// Calls addFile(i) for every argument i that is a file name.
template <typename Arguments, typename AddFile>
CommandLine::Action parseArguments(const Arguments& arguments, AddFile addFile) {
    CommandLine::Action action = CommandLine::Action::Run;
    bool options = true;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const auto& argument = arguments[i];
        // Only the first "--" is swallowed: with `options` now false, "-- -h --" gives the file
        // names "-h" and "--".
        if (options && is(argument, "--")) {
            options = false;
        } else if (options && (is(argument, "--help") || is(argument, "-h"))) {
            action = CommandLine::Action::Help;
        } else if (options && (is(argument, "--version") || is(argument, "-v"))) {
            // Help outranks version in either order: "-h -v" keeps Help here, and "-v -h" has
            // Version overwritten above.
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

CommandLine parseCommandLine(const QList<QByteArray>& arguments) {
    CommandLine line;
    line.action = parseArguments(arguments, [&](qsizetype i) {
        const QString name = QFile::decodeName(arguments[i]);
        // Decoding replaces bytes it cannot read, so a name that does not encode back to the same
        // bytes would point to another file.
        if (QFile::encodeName(name) == arguments[i])
            line.files.append(name);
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

} // namespace document
