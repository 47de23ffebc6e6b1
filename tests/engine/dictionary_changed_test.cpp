#include "engine/dictionary_fixture.h"
#include "support/core/scriptedprompts.h"

#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace dictionarytest;

namespace {

// Enough words for the tree to fill many pages of the file.
std::vector<std::string> manyWords() {
    std::vector<std::string> words;
    for (char a = 'a'; a <= 'z'; ++a)
        for (char b = 'a'; b <= 'z'; ++b)
            for (const char* tail : {"", "x", "yz", "ing"})
                words.push_back(std::string{a, b} + tail);
    std::sort(words.begin(), words.end());
    return words;
}

// Every lookup finds its word or finds the file corrupt, and some do. Once a map has been found
// cut short, no lookup answers any more.
void expectFoundOrCorrupt(TDictionary& dictionary, const std::vector<std::string>& words,
                          bool staysCorrupt) {
    bool corrupt = false;
    for (const std::string& word : words) {
        try {
            EXPECT_TRUE(dictionary.Lookup(word)) << word;
            EXPECT_FALSE(corrupt && staysCorrupt) << word << " answered after the map was lost";
        } catch (const TEDictionaryCorrupt&) {
            corrupt = true;
        }
    }
    EXPECT_TRUE(corrupt);
}

TEST(DictionaryChanged, FileCutShortUnderAnOpenDictionaryIsCorruptNotACrash) {
    const std::vector<std::string> words = manyWords();
    const QByteArray bytes = buildDct(words).file;
    ASSERT_GT(bytes.size(), 4 * 4096);
    testsupport::ScriptedPrompts prompts;
    TDictionary dictionary(prompts);
    QTemporaryDir folder;
    openFrom(Source::MappedFile, dictionary, bytes, folder.path());
    ASSERT_TRUE(dictionary.Lookup(words.back()));
    ASSERT_TRUE(QFile::resize(dictionary.DictionaryFile(), dct::HeaderSize + dct::BlockSizeBytes));
    expectFoundOrCorrupt(dictionary, words, true);
}

// In the child of a death test: opens a mapped dictionary, then is sent SIGBUS as `kill -BUS`
// sends it. Exits normally only when the signal was swallowed.
void sentSigbusUnderAGuard(const std::vector<std::string>& words) {
    rlimit noCore{};
    ::setrlimit(RLIMIT_CORE, &noCore);
    testsupport::ScriptedPrompts prompts;
    TDictionary dictionary(prompts);
    QTemporaryDir folder;
    openFrom(Source::MappedFile, dictionary, buildDct(words).file, folder.path());
    ::kill(::getpid(), SIGBUS);
    std::exit(dictionary.Lookup(words.back()) ? 0 : 1);
}

// A stray SIGBUS was taken for a fault in the map: swallowed, and every guard was off afterwards,
// so a dictionary cut short later ended the process. It now takes its default action.
TEST(DictionaryChangedDeathTest, AStraySigbusIsNotOurs) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
#ifdef __SANITIZE_ADDRESS__
    // The sanitizer's own handler was there first: the signal is handed on to it.
    EXPECT_EXIT(sentSigbusUnderAGuard(manyWords()), testing::ExitedWithCode(1), "DEADLYSIGNAL");
#else
    EXPECT_EXIT(sentSigbusUnderAGuard(manyWords()), testing::KilledBySignal(SIGBUS), "");
#endif
}

// Bytes that lose their tail after the header and the first block were read, as a file cut
// short that is read a block at a time.
class ShrinkingSource : public DictionarySource {
public:
    explicit ShrinkingSource(QByteArray bytes) : bytes_(std::move(bytes)), size_(bytes_.size()) {}
    qint64 size() const override { return size_; }
    qint64 read(qint64 offset, char* to, qint64 length) override {
        if (++reads_ > 2)
            bytes_.truncate(dct::HeaderSize + dct::BlockSizeBytes);
        const qint64 n = std::clamp<qint64>(bytes_.size() - offset, 0, length);
        std::memcpy(to, bytes_.constData() + offset, size_t(n));
        return n;
    }

private:
    QByteArray bytes_;
    const qint64 size_;
    int reads_ = 0;
};

TEST(DictionaryChanged, BlockReadShortOfTheOpenedSizeIsCorrupt) {
    const std::vector<std::string> words = manyWords();
    testsupport::ScriptedPrompts prompts;
    TDictionary dictionary(prompts);
    dictionary.Open(std::make_unique<ShrinkingSource>(buildDct(words).file), QString());
    expectFoundOrCorrupt(dictionary, words, false);
}

} // namespace
