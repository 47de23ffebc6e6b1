// libFuzzer target: the input is what an editor sends to quelm-spell -a, after one byte of
// options. The pipe loop answers every line it checks with exactly one block that ends in an
// empty line, and every line of a block reports one word.
#include "fuzzcheck.h"
#include "pipemode.h"
#include "platform/core/prompts.h"
#include "spell/engine/dictionary.h"
#include "tools/mkdct/dctbuilder.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>

using namespace spell;

namespace {

class NoPrompts : public platform::Prompts {
public:
    platform::Answer message(platform::MessageKind, const QString&, platform::Buttons) override {
        return platform::Answer::Ok;
    }
};

const QByteArray& dictionaryBytes() {
    static const QByteArray bytes =
        buildDct({"CAT", "DOG", "HOUSE", "NOTE", "QUICK", "THE", "WORD", "\x82T\x82"}).file;
    return bytes;
}

// The lines runPipe checks: every line but a command line, the last one also without a newline.
qsizetype checkedLines(const QByteArray& input) {
    QList<QByteArray> lines = input.split('\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    qsizetype checked = 0;
    for (const QByteArray& line : lines)
        checked += line.isEmpty() || !QByteArray("*&@#!%+-~").contains(line[0]);
    return checked;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    const bool skipAddresses = data[0] & 1;
    const int maxSuggestions = data[0] >> 1 & 7;
    const QByteArray input(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    static NoPrompts prompts;
    static QTemporaryDir folder;
    const QString userFile = folder.filePath(QStringLiteral("USERDCT.TXT"));
    QFile::remove(userFile);
    TDictionary dictionary(prompts);
    dictionary.Open(memoryDictionarySource(dictionaryBytes()), userFile);

    // An empty QByteArray still has a buffer, which fmemopen needs.
    std::FILE* in = fmemopen(const_cast<char*>(input.constData()), size_t(input.size()), "r");
    char* outBuffer = nullptr;
    size_t outSize = 0;
    std::FILE* out = open_memstream(&outBuffer, &outSize);
    fuzzCheck(in && out, "the pipe's streams can be made");
    const PipeEnd end = runPipe(dictionary, maxSuggestions, skipAddresses, QString(), in, out);
    std::fclose(in);
    std::fclose(out);
    const QByteArray output(outBuffer, qsizetype(outSize));
    std::free(outBuffer);
    fuzzCheck(end == PipeEnd::Done, "the pipe reads its input to the end and saves its words");

    fuzzCheck(output.startsWith(IspellBanner), "the banner comes first");
    const QList<QByteArray> answers =
        output.sliced(qsizetype(std::strlen(IspellBanner))).split('\n');
    fuzzCheck(answers.last().isEmpty(), "the output ends with a whole line");
    const qsizetype blocks = answers.count(QByteArray()) - 1;
    fuzzCheck(blocks == checkedLines(input), "one answer for every line checked");
    for (const QByteArray& answer : answers)
        fuzzCheck(answer.isEmpty() || answer == "*" || answer.startsWith("& ") ||
                      answer.startsWith("# "),
                  "every line of an answer reports one word");
    return 0;
}
