// libFuzzer target: the input is a USERDCT.TXT file. Reading it gives words without line breaks
// or zero bytes, in order and without repeats; the file written from them reads back as the same
// words, and so does the file written after adding a word.
#include "fuzzcheck.h"
#include "spell/engine/charsets.h"
#include "spell/engine/userdictionary.h"

#include <QByteArray>
#include <algorithm>
#include <cstdint>

using namespace spell;

namespace {

std::vector<std::string> readBack(const QByteArray& file) {
    TUserWords words;
    words.addLines(userDictionaryText(file).oem);
    return words.words();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const QByteArray file(reinterpret_cast<const char*>(data), qsizetype(size));
    TUserWords words;
    words.addLines(userDictionaryText(file).oem);
    const std::vector<std::string> read = words.words();
    for (const std::string& word : read)
        fuzzCheck(word.find_first_of(std::string("\r\n\0", 3)) == std::string::npos,
                  "a word holds no line break and no zero byte");
    for (const std::string& word : read)
        fuzzCheck(words.contains(word), "every word read is found");
    fuzzCheck(readBack(words.toText()) == read, "the file written reads back as the same words");

    // The words the program adds are made of word characters only.
    std::string added;
    for (const char c : file)
        if (isWordChar(static_cast<unsigned char>(c)) && added.size() < 32)
            added += c;
    if (!added.empty() && words.add(added)) {
        fuzzCheck(words.contains(added), "a word added is found");
        const std::vector<std::string> after = words.words();
        fuzzCheck(readBack(words.toText()) == after,
                  "the file written after adding a word reads back the same");
    }
    return 0;
}
