// quelm-spell: checks UTF-8 text against a .DCT dictionary, as a word list (-l) or through the
// ispell pipe protocol (-a), with the options editors pass to ispell.
#include "dictionarypaths.h"
#include "listmode.h"
#include "pipemode.h"

#include "platform/core/prompts.h"
#include "spell/engine/dictionary.h"
#include "spell/engine/dictionaryerrors.h"
#include "spell/engine/dictionarysource.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

using namespace spell;

namespace {

constexpr int DefaultSuggestions = 10;
// The help text and the error message in parse spell out 255 themselves, so a change here must
// reach both.
constexpr int MaxSuggestions = 255;
const char* const DefaultDictionary = "ENGLISH";

// Exit statuses.
constexpr int Ok = 0;
// For trouble once the dictionary is open: input, output or saving. Trouble with the options or
// with opening a dictionary gives the next status instead.
constexpr int Failed = 1;
constexpr int BadDictionaryOrUsage = 2;

// A command-line tool has no message boxes; the one the engine can raise goes to stderr.
class StderrPrompts : public platform::Prompts {
public:
    // Answers Ok at once, whatever buttons were offered, so the run never waits for a person.
    // Writing to stderr keeps stdout free for the word list or the protocol replies.
    platform::Answer message(platform::MessageKind, const QString& text,
                             platform::Buttons) override {
        std::fprintf(stderr, "quelm-spell: %s\n", qUtf8Printable(text));
        return platform::Answer::Ok;
    }
};

// Hands the status back, so that a caller can report and leave in one return statement.
int fail(int status, const QString& text) {
    std::fprintf(stderr, "quelm-spell: %s\n", qUtf8Printable(text));
    return status;
}

// Filled by parse and read by run. When help or the version is asked for, parse returns early and
// the dictionary paths stay empty.
struct Options {
    QString dictionary;
    // A second language's dictionary, empty for none.
    QString secondDictionary;
    bool skipAddresses = true;
    QString userDictionary;
    // The editor's own user dictionary, whose folder may not exist yet.
    bool defaultUserDictionary = false;
    int suggestions = DefaultSuggestions;
    bool list = false;
    bool version = false;
};

// ispell options that mean nothing here (root/affix combinations, run-together words, input
// formats, extra word characters); editors pass them, so they are taken and ignored.
void addIgnoredOptions(QCommandLineParser& parser) {
    for (const char* flag : {"m", "B", "C", "S"}) {
        QCommandLineOption option(QString::fromLatin1(flag));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    // These are declared with a value so that the parser takes the next argument along: in "-W 3"
    // the 3 would otherwise be left as a positional argument, which parse rejects.
    for (const char* valued : {"W", "T", "w"}) {
        QCommandLineOption option(QString::fromLatin1(valued), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// The options, or an error text.
QString parse(QCommandLineParser& parser, const QStringList& arguments, Options& options) {
    parser.setApplicationDescription(
        QStringLiteral("Checks the spelling of UTF-8 text on standard input. The words of web "
                       "addresses (scheme://..., www....), e-mail addresses and file paths "
                       "(/usr/..., ~/..., C:\\...) and words with digits (3rd, mp3) are not "
                       "checked unless --check-addresses is given. The user dictionary is a text "
                       "file of one word a line in code page 437, as the editor keeps it; one "
                       "written in UTF-8 by another program is read as UTF-8 and saved in code "
                       "page 437, its original kept as USERDCT.TXT.utf8. The ispell options "
                       "-m -B -C -S -W N -T FMT -w CHARS are accepted and ignored."));
    parser.addHelpOption();
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Print the ispell-style version line."));
    const QCommandLineOption dictionary(
        QStringLiteral("d"),
        QStringLiteral("Main dictionary: a path, or a name (ENGLISH, BRITISH.DCT) looked up "
                       "where the program keeps its dictionaries. Default ENGLISH. Given twice, "
                       "the second one is a second language: a word either knows is known, and "
                       "its suggestions follow the first one's."),
        QStringLiteral("DICT"));
    const QCommandLineOption user(
        QStringLiteral("p"),
        QStringLiteral("User dictionary, one word per line. Default: the editor's USERDCT.TXT."),
        QStringLiteral("USERDCT.TXT"));
    const QCommandLineOption count(
        QStringLiteral("n"), QStringLiteral("Suggestions per unknown word (0-255, default 10)."),
        QStringLiteral("N"), QString::number(DefaultSuggestions));
    const QCommandLineOption list(QStringLiteral("l"),
                                  QStringLiteral("List the unknown words, one per line."));
    const QCommandLineOption pipe(QStringLiteral("a"),
                                  QStringLiteral("Speak the ispell pipe protocol."));
    const QCommandLineOption checkAddresses(
        QStringLiteral("check-addresses"),
        QStringLiteral("Check the words of web and e-mail addresses, file paths and words with "
                       "digits too."));
    parser.addOptions({version, dictionary, user, count, list, pipe, checkAddresses});
    addIgnoredOptions(parser);
    // parse() only reports an error, where process() would print it and end the program with a
    // status of its own; main needs the text to exit with BadDictionaryOrUsage.
    if (!parser.parse(arguments)) {
        return parser.errorText();
    }
    // Help and version are settled before the checks below, so either works without -l or -a. The
    // empty text means no error; main asks the parser about help again.
    if (parser.isSet(QStringLiteral("help"))) {
        return {};
    }
    if (parser.isSet(version)) {
        options.version = true;
        return {};
    }
    if (!parser.positionalArguments().isEmpty()) {
        return QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().front());
    }
    // Equal means both or neither were given, and the two modes cannot share stdout.
    if (parser.isSet(list) == parser.isSet(pipe)) {
        return QStringLiteral("give one of -l and -a");
    }
    bool isNumber = false;
    options.suggestions = parser.value(count).toInt(&isNumber);
    // toInt gives 0 for text that is no number, and 0 is a valid count, so isNumber has to be
    // tested as well. The default of 10 passes through the same check.
    if (!isNumber || options.suggestions < 0 || options.suggestions > MaxSuggestions) {
        return QStringLiteral("-n wants a number from 0 to 255, not '%1'").arg(parser.value(count));
    }
    // values() keeps the order of the command line, which decides which dictionary is the main one
    // and which the second.
    const QStringList dictionaries = parser.values(dictionary);
    if (dictionaries.size() > 2) {
        return QStringLiteral("give -d at most twice");
    }
    // A name that is not found comes back as given, so no error shows here; missingDictionary
    // reports it later in run.
    options.dictionary = findDictionary(
        dictionaries.isEmpty() ? QString::fromLatin1(DefaultDictionary) : dictionaries.front());
    if (dictionaries.size() == 2) {
        options.secondDictionary = findDictionary(dictionaries.back());
    }
    options.skipAddresses = !parser.isSet(checkAddresses);
    // Remembered apart from the path, because run lets only the default dictionary's folder be
    // created, not that of a path given with -p.
    options.defaultUserDictionary = !parser.isSet(user);
    options.userDictionary =
        options.defaultUserDictionary ? defaultUserDictionary() : parser.value(user);
    options.list = parser.isSet(list);
    return {};
}

// Words added in the pipe are written on '#' only, as ispell does; never on the way out.
class OpenDictionary {
public:
    explicit OpenDictionary(TDictionary& dictionary) : dictionary_(dictionary) {}
    // Runs on every way out of run after a successful Open, the catch blocks included, so words
    // added since the last save are dropped there too.
    ~OpenDictionary() { dictionary_.CloseDiscardingAddedWords(); }
    // A copy would close the same dictionary a second time.
    OpenDictionary(const OpenDictionary&) = delete;
    OpenDictionary& operator=(const OpenDictionary&) = delete;

private:
    TDictionary& dictionary_;
};

// Empty when the dictionary file is there.
QString missingDictionary(const QString& path) {
    // isFile() follows symbolic links, so a link to a dictionary is accepted.
    const QFileInfo file(path);
    if (file.isFile()) {
        return {};
    }
    // Both texts go into one arg() call, so a path that itself contains %2 is not filled in again.
    // The folder test comes before exists(), which is true for a folder as well.
    return QStringLiteral("cannot open dictionary %1: %2")
        .arg(path, file.isDir()    ? QStringLiteral("it is a folder")
                   : file.exists() ? QStringLiteral("it is not a regular file")
                                   : QStringLiteral("no such file"));
}

// The dictionary a corrupt tree was met in: the second one while it could not be opened.
QString corruptDictionary(const Options& options, const TDictionary& dictionary) {
    // With two dictionaries, the first is named once the second has been opened; until then the
    // second is. Without a second one it is always the first.
    return dictionary.HasSecondDictionary() && !dictionary.SecondDictionaryOpened()
               ? options.secondDictionary
               : options.dictionary;
}

int run(const Options& options) {
    // Both paths are checked before anything is opened, so a wrong second name is reported before
    // any input is read. An empty second path means none was asked for and is passed over.
    for (const QString& path : {options.dictionary, options.secondDictionary}) {
        if (const QString missing = path.isEmpty() ? QString() : missingDictionary(path);
            !missing.isEmpty()) {
            return fail(BadDictionaryOrUsage, missing);
        }
    }
    // Declared before the dictionary that is given it, so it is destroyed after it.
    StderrPrompts prompts;
    TDictionary dictionary(prompts);
    try {
        // A failure here ends with BadDictionaryOrUsage for either exception, while a file error
        // during the session below gives Failed.
        dictionary.Open(fileDictionarySource(options.dictionary), options.userDictionary);
    } catch (const TEDictionaryCorrupt& error) {
        return fail(BadDictionaryOrUsage, QStringLiteral("%1: %2").arg(
                                              options.dictionary, QString::fromUtf8(error.what())));
    } catch (const TEDictionaryFileError& error) {
        return fail(BadDictionaryOrUsage, QString::fromUtf8(error.what()));
    }
    // Comes after Open, so a dictionary that failed to open is not closed through it, and outside
    // the try below, so the dictionary is still open when the handlers there question it.
    const OpenDictionary closer(dictionary);
    dictionary.SetSecondDictionary(options.secondDictionary);
    try {
        // Empty for a path given with -p, which tells runPipe to create no folder. The folder is
        // made on a save, so a session that saves nothing leaves the disk alone.
        const QString folderToMake = options.defaultUserDictionary
                                         ? QFileInfo(options.userDictionary).absolutePath()
                                         : QString();
        // runList only tells success from failure; its result is mapped to PipeEnd so that the
        // checks below serve both modes.
        const PipeEnd end = options.list
                                ? (runList(dictionary, options.skipAddresses, stdin, stdout)
                                       ? PipeEnd::Done
                                       : PipeEnd::InputOrOutputFailed)
                                : runPipe(dictionary, options.suggestions, options.skipAddresses,
                                          folderToMake, stdin, stdout);
        if (end == PipeEnd::InputOrOutputFailed) {
            return fail(Failed, QStringLiteral("cannot read the input or write the output"));
        }
        // Reached when the last save of the session failed; a later save that works clears the
        // failure. The cause went to stderr when it happened, so this adds the final word and the
        // exit status.
        if (end == PipeEnd::WordsNotSaved) {
            return fail(Failed, QStringLiteral("the words added were not saved"));
        }
    } catch (const TEDictionaryCorrupt& error) {
        // Corruption can also show while words are looked up, after Open has succeeded, so the
        // message has to work out which of the two files is meant.
        return fail(BadDictionaryOrUsage,
                    QStringLiteral("%1: %2").arg(corruptDictionary(options, dictionary),
                                                 QString::fromUtf8(error.what())));
    } catch (const TEDictionaryFileError& error) {
        return fail(Failed, QString::fromUtf8(error.what()));
    }
    return Ok;
}

} // namespace

int main(int argc, char** argv) {
    // Has to exist before QCoreApplication::arguments() is called below.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quelm-spell"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUELM_VERSION));
    QCommandLineParser parser;
    Options options;
    const QString error = parse(parser, QCoreApplication::arguments(), options);
    if (!error.isEmpty()) {
        // The usage text goes to stderr with the error, so a program reading stdout does not take
        // it for results.
        return fail(BadDictionaryOrUsage, error + QStringLiteral("\n") + parser.helpText());
    }
    if (parser.isSet(QStringLiteral("help"))) {
        // Prints to stdout and ends the program; it does not return, so run is not reached with
        // empty paths.
        parser.showHelp(Ok);
    }
    if (options.version) {
        // The same line opens a pipe session. stdout is buffered, so a failed write may show only
        // at the flush, which is why both results count.
        return std::fputs(IspellBanner, stdout) >= 0 && std::fflush(stdout) == 0 ? Ok : Failed;
    }
    return run(options);
}
