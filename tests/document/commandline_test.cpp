/*
 * Checks how parseCommandLine sorts arguments into an action, file names and unusable names. The
 * first table passes decoded strings and covers the options; the second passes raw bytes, as a
 * system hands them over, and covers names that cannot be decoded faithfully.
 */
#include "document/commandline.h"

#include <gtest/gtest.h>

using namespace document;

namespace {

using Action = CommandLine::Action;

// Anything not recognised as an option counts as a file, even with a leading dash. Only the first
// double dash is dropped, so "--", "--", "-v" leaves the files "--" and "-v". Help wins even when
// it comes after version.
TEST(CommandLineTest, OnlyHelpAndVersionAreOptionsAndDoubleDashEndsThem) {
    const struct {
        const char* name;
        QStringList arguments;
        Action action;
        QStringList files;
    } rows[] = {
        {"nothing", {}, Action::Run, {}},
        {"a file", {"notes.txt"}, Action::Run, {"notes.txt"}},
        {"long help", {"--help"}, Action::Help, {}},
        {"short help", {"-h"}, Action::Help, {}},
        {"long version", {"--version"}, Action::Version, {}},
        {"short version", {"-v"}, Action::Version, {}},
        {"help wins over version", {"-v", "-h"}, Action::Help, {}},
        {"dash name is a file", {"-x.txt"}, Action::Run, {"-x.txt"}},
        {"Qt's option is a file", {"-style", "a.txt"}, Action::Run, {"-style", "a.txt"}},
        {"double dash ends options", {"--", "--help"}, Action::Run, {"--help"}},
        {"only the first double dash", {"--", "--", "-v"}, Action::Run, {"--", "-v"}},
        {"empty argument kept", {""}, Action::Run, {""}},
    };
    for (const auto& row : rows) {
        const CommandLine line = parseCommandLine(row.arguments);
        EXPECT_EQ(line.action, row.action) << row.name;
        EXPECT_EQ(line.files, row.files) << row.name;
    }
}

// Qt names files in UTF-8: a name of other bytes would open another file, or none.
TEST(CommandLineTest, ANameThatIsNotUtf8IsRefusedByNameNeverOpenedAsAnother) {
    // In "order kept", FF is set aside, the double dash is dropped and -h after it is a file, so
    // the action stays Run. The byte-order mark row guards against a decoder that strips the mark:
    // the name would then turn into the option -h.
    const struct {
        const char* name;
        QList<QByteArray> arguments;
        QStringList files;
        QList<QByteArray> unusable;
    } rows[] = {
        {"UTF-8 name", {"caf\xC3\xA9.txt"}, {QStringLiteral("caf\u00E9.txt")}, {}},
        {"Latin-1 name", {"caf\xE9.txt"}, {}, {"caf\xE9.txt"}},
        {"encoded surrogate", {"\xED\xA0\x80"}, {}, {"\xED\xA0\x80"}},
        {"order kept", {"a", "\xFF", "--", "-h", "b"}, {"a", "-h", "b"}, {"\xFF"}},
        {"byte-order mark before an option", {"\xEF\xBB\xBF-h"}, {}, {"\xEF\xBB\xBF-h"}},
    };
    for (const auto& row : rows) {
        const CommandLine line = parseCommandLine(row.arguments);
        EXPECT_EQ(line.action, Action::Run) << row.name;
        EXPECT_EQ(line.files, row.files) << row.name;
        EXPECT_EQ(line.unusableNames, row.unusable) << row.name;
    }
}

} // namespace
