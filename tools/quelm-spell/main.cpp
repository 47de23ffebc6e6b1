// quelm-spell: checks UTF-8 text against a .DCT dictionary, as a word list (-l) or through the
// ispell pipe protocol (-a).
#include "listmode.h"
#include "pipemode.h"

#include "platform/core/datapaths.h"
#include "platform/core/prompts.h"
#include "spell/engine/dictionary.h"
#include "spell/engine/dictionaryerrors.h"
#include "spell/engine/dictionarysource.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace {

constexpr int DefaultSuggestions = 10;
constexpr int MaxSuggestions = 255;

// Exit statuses.
constexpr int Ok = 0;
constexpr int Failed = 1;
constexpr int BadDictionaryOrUsage = 2;

// A command-line tool has no message boxes; the one the engine can raise goes to stderr.
class StderrPrompts : public platform::Prompts {
public:
    platform::Answer message(platform::MessageKind, const QString& text,
                             platform::Buttons) override {
        std::fprintf(stderr, "quelm-spell: %s\n", qUtf8Printable(text));
        return platform::Answer::Ok;
    }
};

int fail(int status, const QString& text) {
    std::fprintf(stderr, "quelm-spell: %s\n", qUtf8Printable(text));
    return status;
}

// The dictionary `-d` names: a file as given when it is one or names a folder, else a bare name
// such as BRITISH.DCT looked up where the editor finds its dictionaries; ENGLISH.DCT without -d.
QString dictionaryFile(const QString& argument) {
    const QString name = argument.isEmpty() ? QStringLiteral("ENGLISH.DCT") : argument;
    if (name.contains(QLatin1Char('/')) || QFileInfo(name).isFile()) {
        return name;
    }
    return platform::dictionaryPath(QCoreApplication::applicationDirPath() + QLatin1Char('/'),
                                    name);
}

struct Options {
    QString dictionary;
    QString userDictionary;
    int suggestions = DefaultSuggestions;
    bool list = false;
};

// The options, or an error text.
QString parse(QCommandLineParser& parser, const QStringList& arguments, Options& options) {
    parser.setApplicationDescription(
        QStringLiteral("Checks the spelling of UTF-8 text on standard input."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption dictionary(
        QStringLiteral("d"),
        QStringLiteral("Main dictionary: a file, or a name such as BRITISH.DCT found where the "
                       "editor keeps its dictionaries (default ENGLISH.DCT)."),
        QStringLiteral("DICT.DCT"));
    const QCommandLineOption user(QStringLiteral("p"),
                                  QStringLiteral("User dictionary, one word per line."),
                                  QStringLiteral("USERDCT.TXT"));
    const QCommandLineOption count(
        QStringLiteral("n"), QStringLiteral("Suggestions per unknown word (0-255, default 10)."),
        QStringLiteral("N"), QString::number(DefaultSuggestions));
    const QCommandLineOption list(QStringLiteral("l"),
                                  QStringLiteral("List the unknown words, one per line."));
    const QCommandLineOption pipe(QStringLiteral("a"),
                                  QStringLiteral("Speak the ispell pipe protocol."));
    parser.addOptions({dictionary, user, count, list, pipe});
    if (!parser.parse(arguments)) {
        return parser.errorText();
    }
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("version"))) {
        return {};
    }
    if (!parser.positionalArguments().isEmpty()) {
        return QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().front());
    }
    if (parser.isSet(list) == parser.isSet(pipe)) {
        return QStringLiteral("give one of -l and -a");
    }
    bool isNumber = false;
    options.suggestions = parser.value(count).toInt(&isNumber);
    if (!isNumber || options.suggestions < 0 || options.suggestions > MaxSuggestions) {
        return QStringLiteral("-n wants a number from 0 to 255, not '%1'").arg(parser.value(count));
    }
    options.dictionary = dictionaryFile(parser.value(dictionary));
    options.userDictionary = parser.value(user);
    options.list = parser.isSet(list);
    return {};
}

int run(const Options& options) {
    if (!QFileInfo(options.dictionary).isFile()) {
        return fail(
            BadDictionaryOrUsage,
            QStringLiteral("cannot open dictionary %1: no such file").arg(options.dictionary));
    }
    StderrPrompts prompts;
    TDictionary dictionary(prompts);
    try {
        dictionary.Open(fileDictionarySource(options.dictionary), options.userDictionary);
    } catch (const std::exception& error) {
        return fail(BadDictionaryOrUsage, QStringLiteral("%1: %2").arg(
                                              options.dictionary, QString::fromUtf8(error.what())));
    }
    try {
        const bool done = options.list ? runList(dictionary, stdin, stdout)
                                       : runPipe(dictionary, options.suggestions, stdin, stdout);
        dictionary.Close();
        if (!done) {
            return fail(Failed, QStringLiteral("cannot read the input or write the output"));
        }
    } catch (const TEDictionaryCorrupt& error) {
        return fail(BadDictionaryOrUsage, QStringLiteral("%1: %2").arg(
                                              options.dictionary, QString::fromUtf8(error.what())));
    } catch (const TEDictionaryFileError& error) {
        return fail(Failed, QString::fromUtf8(error.what()));
    }
    return Ok;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quelm-spell"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUELM_VERSION));
    QCommandLineParser parser;
    Options options;
    const QString error = parse(parser, QCoreApplication::arguments(), options);
    if (!error.isEmpty()) {
        return fail(BadDictionaryOrUsage, error + QStringLiteral("\n") + parser.helpText());
    }
    if (parser.isSet(QStringLiteral("help"))) {
        parser.showHelp(Ok);
    }
    if (parser.isSet(QStringLiteral("version"))) {
        parser.showVersion();
    }
    return run(options);
}
