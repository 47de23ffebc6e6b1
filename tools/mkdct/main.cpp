// mkdct: builds a .DCT dictionary from a UTF-8 word list, one word per line.
#include "tools/mkdct/dctbuilder.h"
#include "tools/mkdct/wordlist.h"

#include <QFile>
#include <QSaveFile>
#include <QString>
#include <cstdio>
#include <stdexcept>

namespace {

// Lines shown after a count when --list-dropped is not given.
constexpr int examplesShown = 5;

// The texts complete the "dropped N with ...:" line of printReport(), so they must read well after
// "with".
const char* reasonText(DropReason reason) {
    switch (reason) {
    case DropReason::NotInCodePage:
        return "a character code page 437 lacks";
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

// Ends the line its caller began. Eight lines print as five and " ...", while five or fewer print
// without the dots; `listAll` prints all eight.
void printExamples(const std::vector<QByteArray>& lines, bool listAll) {
    const size_t shown = listAll ? lines.size() : std::min<size_t>(lines.size(), examplesShown);
    for (size_t i = 0; i < shown; ++i)
        std::printf(" %s", lines[i].constData());
    std::printf("%s\n", shown < lines.size() ? " ..." : "");
}

void printReport(const WordListResult& list, const DctLayout& layout, const QString& output,
                 bool listAll) {
    std::printf("%s: %d lines, kept %zu words (%d duplicates after folding A-Z)\n",
                qPrintable(output), list.lines, list.words.size(), list.duplicates);
    // The two numbers can differ: the first counts lines ending in 's, the second only those whose
    // base word was not listed.
    if (list.possessives > 0) {
        std::printf("  %d with a final 's, found through the word before it; stored that word for "
                    "%zu not listed otherwise:",
                    list.possessives, list.possessiveBases.size());
        printExamples(list.possessiveBases, listAll);
    }
    // The enumerator values double as indexes into `dropped`, with Count as the end, so a new
    // reason must go before Count and needs a text in reasonText().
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

int run(int argc, char** argv) {
    // The option counts only as the first of three arguments; four entries in argv without it lead
    // to the usage message.
    const bool listAll = argc == 4 && QByteArray(argv[1]) == "--list-dropped";
    if (argc != 3 && !listAll) {
        std::fprintf(stderr, "usage: mkdct [--list-dropped] WORDLIST.txt OUTPUT.DCT\n");
        // Exit code 2 means wrong usage; failures to read, build or write give 1.
        return 2;
    }
    // Counted from the end to suit both forms: entries 1 and 2 without the option, 2 and 3 with
    // it.
    const QString input = QString::fromLocal8Bit(argv[argc - 2]);
    const QString output = QString::fromLocal8Bit(argv[argc - 1]);
    QFile in(input);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "mkdct: cannot read %s: %s\n", qPrintable(input),
                     qPrintable(in.errorString()));
        return 1;
    }
    const QByteArray text = in.readAll();
    // readAll() returns what it got before an error, so without this check a partly read list
    // would pass for a complete, shorter one.
    if (in.error() != QFileDevice::NoError) {
        std::fprintf(stderr, "mkdct: cannot read %s: %s\n", qPrintable(input),
                     qPrintable(in.errorString()));
        return 1;
    }
    const WordListResult list = readWordList(text);
    // Throws when the words break a format limit. The output is not open yet at this point, so an
    // existing dictionary stays as it was.
    const DctLayout layout = buildDct(list.words);
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // write leaves the old dictionary in place.
    QSaveFile out(output);
    if (!out.open(QIODevice::WriteOnly) || out.write(layout.file) != layout.file.size() ||
        !out.commit()) {
        std::fprintf(stderr, "mkdct: cannot write %s: %s\n", qPrintable(output),
                     qPrintable(out.errorString()));
        return 1;
    }
    // Comes after the commit, so the report is printed only for a file that was really written.
    printReport(list, layout, output, listAll);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Turns the limit errors thrown by buildDct() into a message and exit code 1.
    try {
        return run(argc, argv);
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "mkdct: %s\n", e.what());
        return 1;
    }
}
