// mkdct: builds a .DCT dictionary from UTF-8 word lists and Hunspell dictionaries.
#include "tools/mkdct/dctbuilder.h"
#include "tools/mkdct/wordlist.h"

#include "spell/engine/dictionaryformat.h"

#include <QFile>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <stdexcept>

namespace {

constexpr int examplesShown = 5;

const char* reasonText(DropReason reason) {
    switch (reason) {
    case DropReason::NotInCodePage:
        return "a character without a fit in code page 437";
    case DropReason::NotWordChar:
        return "a character that separates words";
    case DropReason::Possessive:
        return "nothing but 's";
    case DropReason::TooLong:
        return "longer than 50 characters";
    case DropReason::Count:
        break;
    }
    return "";
}

void printExamples(const std::vector<QByteArray>& lines, bool listAll) {
    const size_t shown = listAll ? lines.size() : std::min<size_t>(lines.size(), examplesShown);
    for (size_t i = 0; i < shown; ++i)
        std::printf(" %s", lines[i].constData());
    // The dots appear only when examples were held back.
    std::printf("%s\n", shown < lines.size() ? " ..." : "");
}

void printReport(const WordListResult& list, const DctLayout& layout, const QString& output,
                 bool listAll) {
    std::printf("%s: %d words in, kept %zu (%d duplicates after folding A-Z)\n", qPrintable(output),
                list.lines, list.words.size(), list.duplicates);
    if (list.forbidden > 0)
        std::printf("  took out %d forbidden words\n", list.forbidden);
    if (list.possessives > 0) {
        std::printf("  %d with a final 's, found through the word before it; stored that word for "
                    "%zu not listed otherwise:",
                    list.possessives, list.possessiveBases.size());
        printExamples(list.possessiveBases, listAll);
    }
    // Runs over the reasons by number, so Count has to stay the last one, and `dropped` is indexed
    // in the same order.
    for (int r = 0; r < int(DropReason::Count); ++r) {
        const auto& dropped = list.dropped[size_t(r)];
        if (dropped.empty())
            continue;
        std::printf("  dropped %zu with %s:", dropped.size(), reasonText(DropReason(r)));
        printExamples(dropped, listAll);
    }
    std::printf("  %u nodes in %u lists, %u padding slots, %lld bytes\n", layout.nodes,
                layout.lists, layout.padding, static_cast<long long>(layout.file.size()));
}

bool readFile(const QString& path, QByteArray& bytes) {
    QFile in(path);
    if (in.open(QIODevice::ReadOnly)) {
        bytes = in.readAll();
        // A read that breaks off still returns the bytes it got, so the error state decides
        // whether the file counts as read.
        if (in.error() == QFileDevice::NoError)
            return true;
    }
    std::fprintf(stderr, "mkdct: cannot read %s: %s\n", qPrintable(path),
                 qPrintable(in.errorString()));
    return false;
}

// A Hunspell dictionary X.dic with its X.aff beside it, expanded into its word forms.
bool addHunspell(const QString& dic, int maxAffixes, WordListBuilder& builder) {
    QByteArray dicBytes, affBytes;
    // Cuts the four characters of ".dic" to find the partner file: "en.dic" leads to "en.aff".
    if (!readFile(dic, dicBytes) || !readFile(dic.chopped(4) + QStringLiteral(".aff"), affBytes))
        return false;
    const ExpandResult expanded = expandAffixes(
        affBytes, dicBytes,
        [&](const std::vector<ExpandedForm>& forms) { builder.addForms(forms); }, maxAffixes);
    for (const QString& word : expanded.forbidden)
        builder.forbid(word);
    std::printf("%s: %d stems\n", qPrintable(dic), expanded.stems);
    return true;
}

// Prints every form of a Hunspell dictionary, one a line, so it can be checked against Hunspell.
int printForms(const QString& dic) {
    QByteArray dicBytes, affBytes;
    if (!readFile(dic, dicBytes) || !readFile(dic.chopped(4) + QStringLiteral(".aff"), affBytes))
        return 1;
    std::string out;
    expandAffixes(affBytes, dicBytes, [&](const std::vector<ExpandedForm>& forms) {
        for (const ExpandedForm& form : forms) {
            out += form.text.toStdString();
            out += '\n';
        }
        // Writes out whenever more than 1,048,576 bytes have gathered, so memory stays bounded for
        // large dictionaries. The rest follows after the expansion.
        if (out.size() > (1 << 20)) {
            std::fwrite(out.data(), 1, out.size(), stdout);
            out.clear();
        }
    });
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

// Builds the tree, dropping the words of highest rank while it outgrows the format.
DctLayout buildWithin(WordListResult& list, size_t& trimmed) {
    std::uint64_t budget = spell::dct::MaxNodes;
    trimmed = keepWithin(list, budget);
    for (;;) {
        try {
            return buildDct(list.words);
        } catch (const DctTooLarge& e) {
            // The budget falls by the overshoot or by half a percent, whichever is more, so every
            // round makes progress. An overshoot of 10,000 at a budget of 4,194,303 takes off
            // 20,971 and leaves 4,173,332.
            budget -= std::max<std::uint64_t>(e.needed - spell::dct::MaxNodes, budget / 200);
            trimmed += keepWithin(list, budget);
        }
    }
}

// Reads all sources into one builder, so words from different files end up in one list. An empty
// result means a file could not be read, which readFile has already reported.
std::optional<WordListResult> gather(const QStringList& sources, int maxAffixes,
                                     bool apostropheAccents) {
    WordListBuilder builder;
    builder.setApostropheAccents(apostropheAccents);
    for (const QString& source : sources) {
        // The ending alone decides how a source is read, and it is case sensitive: "X.DIC" would
        // be taken as a plain word list.
        if (source.endsWith(QStringLiteral(".dic"))) {
            if (!addHunspell(source, maxAffixes, builder))
                return std::nullopt;
            continue;
        }
        QByteArray text;
        if (!readFile(source, text))
            return std::nullopt;
        builder.addList(text);
    }
    return builder.finish();
}

// Returns the exit code: 0 on success, 1 when reading or writing fails, 2 for a wrong command
// line.
int run(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    // Taken only when --forms is followed by exactly one argument. Otherwise the loop below meets
    // it as an unknown option.
    if (args.size() == 2 && args[0] == QStringLiteral("--forms"))
        return printForms(args[1]);
    bool listAll = false;
    bool apostropheAccents = false;
    // An unknown option empties the argument list, which ends the loop and leads to the usage
    // text.
    while (!args.isEmpty() && args[0].startsWith(QStringLiteral("--"))) {
        const QString option = args.takeFirst();
        if (option == QStringLiteral("--list-dropped"))
            listAll = true;
        else if (option == QStringLiteral("--apostrophe-accents"))
            apostropheAccents = true;
        else
            args = {};
    }
    // At least one source and the output file have to remain.
    if (args.size() < 2) {
        std::fprintf(stderr,
                     "usage: mkdct [--list-dropped] [--apostrophe-accents] SOURCE... OUTPUT.DCT\n"
                     "       mkdct --forms DICTIONARY.dic\n"
                     "A SOURCE is a UTF-8 word list, one word a line, or a Hunspell "
                     "DICTIONARY.dic with its .aff beside it. --apostrophe-accents also "
                     "stores perche' for perch\xc3\xa9.\n");
        return 2;
    }
    const QString output = args.takeLast();
    // Forms of one affix come first; when they alone outgrow the format, forms of more affixes
    // could never be kept, and are not made.
    std::optional<WordListResult> list;
    // Each pass reads the sources again from the start and replaces the list of the pass before.
    // If the forms of one affix fit, the second pass makes those of up to three. Should these be
    // too many, buildWithin cuts them back.
    for (const int maxAffixes : {1, MaxAffixes}) {
        list = gather(args, maxAffixes, apostropheAccents);
        if (!list)
            return 1;
        if (treeNodes(list->words) > spell::dct::MaxNodes)
            break;
    }
    size_t trimmed = 0;
    const DctLayout layout = buildWithin(*list, trimmed);
    QSaveFile out(output);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed run
    // leaves an existing dictionary as it was.
    if (!out.open(QIODevice::WriteOnly) || out.write(layout.file) != layout.file.size() ||
        !out.commit()) {
        std::fprintf(stderr, "mkdct: cannot write %s: %s\n", qPrintable(output),
                     qPrintable(out.errorString()));
        return 1;
    }
    printReport(*list, layout, output, listAll);
    if (trimmed > 0) {
        // The list cannot be empty here, as buildDct throws when there are no words. Trimming
        // takes the highest ranks first, so the highest one left shows where the cut fell.
        const std::uint16_t top = *std::max_element(list->ranks.begin(), list->ranks.end());
        std::printf("  left out %zu forms to stay within the format's 4,194,303 nodes: kept those "
                    "of %d affix(es) up to %d letters and those of fewer affixes\n",
                    trimmed, affixesOfRank(top), lengthOfRank(top));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        // An unreadable affix condition or a word list that breaks a limit of the format ends up
        // here as one line on stderr.
        return run(argc, argv);
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "mkdct: %s\n", e.what());
        return 1;
    }
}
