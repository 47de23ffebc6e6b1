// libFuzzer target: the input is a command line, its arguments separated by zero bytes as the
// system hands them over. Every argument that is not an option reaches the start-up as a name
// that opens exactly that file, or is refused by name; none is lost, changed or taken as another.
#include "document/commandline.h"
#include "fuzzcheck.h"

#include <QByteArray>
#include <QFile>
#include <cstdint>

using namespace document;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const QList<QByteArray> arguments =
        QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)).split('\0');
    const CommandLine line = parseCommandLine(arguments);

    bool options = true;
    bool help = false;
    bool version = false;
    QList<QByteArray> names;
    for (const QByteArray& argument : arguments) {
        if (options && argument == "--")
            options = false;
        else if (options && (argument == "--help" || argument == "-h"))
            help = true;
        else if (options && (argument == "--version" || argument == "-v"))
            version = true;
        else
            names.append(argument);
    }
    const CommandLine::Action action = help      ? CommandLine::Action::Help
                                       : version ? CommandLine::Action::Version
                                                 : CommandLine::Action::Run;
    fuzzCheck(line.action == action, "only --help, -h, --version and -v are options");

    qsizetype file = 0;
    qsizetype unusable = 0;
    for (const QByteArray& name : names) {
        if (file < line.files.size() && QFile::encodeName(line.files[file]) == name)
            ++file;
        else if (unusable < line.unusableNames.size() && line.unusableNames[unusable] == name)
            ++unusable;
        else
            fuzzCheck(false, "every file name is kept, in order, as the bytes it was");
    }
    fuzzCheck(file == line.files.size() && unusable == line.unusableNames.size(),
              "no file name is made up");
    return 0;
}
