// libFuzzer target: the input is a word followed by a .DCT file; the word is looked up, added,
// and given to both suggestion operations.
#include "platform/core/prompts.h"
#include "spell/engine/charsets.h"
#include "spell/engine/dictionary.h"
#include "spell/engine/suggest.h"

#include <QByteArray>
#include <cstdint>
#include <cstring>

using namespace spell;

namespace {

class NoPrompts : public platform::Prompts {
public:
    platform::Answer message(platform::MessageKind, const QString&, platform::Buttons) override {
        return platform::Answer::Ok;
    }
};

} // namespace

// Layout of an input: one byte w, then w bytes of word, then the dictionary bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    const size_t wordLength = std::min<size_t>(data[0], size - 1);
    const std::string word(reinterpret_cast<const char*>(data + 1), wordLength);
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1 + wordLength),
                           qsizetype(size - 1 - wordLength));
    static NoPrompts prompts;
    TDictionary dictionary(prompts);
    try {
        dictionary.Open(memoryDictionarySource(bytes), QString());
        dictionary.Lookup(word);
        const QString shown = OemToDisplay(word);
        GetSuggestions(dictionary, shown, 10);
        GetQuickSuggestions(dictionary, shown, 10);
        GetQuickSuggestions(dictionary, QString(), 255);
        dictionary.AddWord(word);
        dictionary.Lookup(word);
    } catch (const TEDictionaryCorrupt&) {
    } catch (const TEDictionaryFileError&) {
    }
    return 0;
}
