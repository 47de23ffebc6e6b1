#pragma once

#include "skippedwords.h"

#include <QString>

#include <string>

namespace platform {
class EditControl;
class EventPump;
} // namespace platform

namespace spell {

class WordCountProgress;

// A private copy of a source text in the dictionary character set, read one word after another.
// Positions are 1-based byte indices and at the same time the source control's character
// positions plus one.
class TAbsBuffer {
public:
    static constexpr int HeadroomBytes = 4096;

    TAbsBuffer(const TAbsBuffer&) = delete;
    TAbsBuffer& operator=(const TAbsBuffer&) = delete;
    virtual ~TAbsBuffer() = default;

    virtual bool GetModified() const = 0;
    virtual void SetModified(bool Value) = 0;
    // Screen Y of the current word's line, 0 when unknown.
    virtual int GetWordScreenY() const { return 0; }

    virtual int GetTextSize() const;
    // The next word, or the empty string at the end of the text.
    virtual std::string NextWord() = 0;
    // From inside a word, back to the separator in front of it (or to position 1).
    virtual void BackToWordStart() = 0;
    // Reads the source again, keeping the position.
    virtual void Reload() = 0;
    virtual void SelectWord() {}
    // Puts NewWord (display set) in place of the selected word and reloads; the next NextWord
    // reads the replacement.
    virtual void ReplaceWord(const QString& NewWord) = 0;
    // Counts every word and the distinct ones (letter case aside), showing the progress and
    // dispatching pending events after every word; closing the progress stops the count and
    // yields 0 and 0.
    virtual void CountWords(int& Words, int& Unique, WordCountProgress& progress,
                            platform::EventPump& events);

    void ResetPosition() { moveTo(1); }

    int textSize() const { return TextSize; }
    int wordStart() const { return WordStart; }
    int wordEnd() const { return WordEnd; }
    bool isNumber() const { return IsNumber; }
    // Whether the word NextWord gave is part of a web or e-mail address or a file path, or holds
    // a digit: words a check that skips addresses passes over.
    bool inSkippedWord();
    int capacity() const { return Capacity; }
    int position() const { return Position; }

protected:
    explicit TAbsBuffer(platform::EditControl* source) : Source(source) {}

    // The construction proper; the most derived constructor runs it so that GetTextSize and
    // Reload are its own.
    void construct();
    // Room for `textSize` bytes, growing the storage when the source has outgrown it.
    char* storageFor(int textSize);
    // Position and Current together, kept inside the text.
    void moveTo(int position);

    int TextSize = 1;
    const char* Current = nullptr;
    int WordStart = 1;
    int WordEnd = 1;
    platform::EditControl* Source;
    bool IsNumber = false;
    std::string Buffer;
    int Capacity = 0;
    int Position = 1;

private:
    SkippedWords skipped_;
    // Cleared whenever the text is read again.
    bool skippedCurrent_ = false;
};

} // namespace spell
