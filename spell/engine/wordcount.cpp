#include "wordcount.h"
#include "buffer.h"

#include "platform/core/eventpump.h"

#include <string>
#include <unordered_set>

void TAbsBuffer::CountWords(int& Words, int& Unique, WordCountProgress& progress,
                            platform::EventPump& events) {
    ResetPosition();
    Words = 0;
    Unique = 0;
    // Words are upper-cased (a-z) before they are listed, so equal entries are equal regardless
    // of letter case.
    std::unordered_set<std::string> listed;
    if (!progress.isVisible()) {
        progress.show();
    }
    std::string word;
    do {
        word = NextWord();
        for (char& ch : word) {
            if (ch >= 'a' && ch <= 'z') {
                ch = static_cast<char>(ch - 'a' + 'A');
            }
        }
        if (!word.empty()) {
            ++Words;
            listed.insert(word);
        }
        progress.update(Words, static_cast<int>(listed.size()));
        events.processPending();
        if (!progress.isVisible()) {
            Words = 0;
            listed.clear();
            break;
        }
    } while (!word.empty());
    Unique = static_cast<int>(listed.size());
}
