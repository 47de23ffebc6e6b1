#include "bufferpchar.h"

#include "charsets.h"

#include <cstring>

namespace spell {

std::unique_ptr<TPCharBuffer> TPCharBuffer::CreateForText(std::string_view Text) {
    return std::unique_ptr<TPCharBuffer>(new TPCharBuffer(Text));
}

TPCharBuffer::TPCharBuffer(std::string_view text) : TAbsBuffer(nullptr), SourceText(text) {
    construct();
}

std::string TPCharBuffer::NextWord() {
    WordStart = Position;
    WordEnd = Position;
    IsNumber = true;
    // Scans with a local index and settles Position and Current once: this runs for every word
    // of the text. The terminating zero at TextSize is a separator, so both loops stop there.
    const char* text = Buffer.data();
    int position = Position;
    while (position < TextSize && !isWordChar(text[position - 1])) {
        ++position;
    }
    if (position >= TextSize) {
        moveTo(position);
        return {};
    }
    WordStart = position;
    while (position < TextSize && isWordChar(text[position - 1])) {
        if (IsNumber && !isDigitChar(text[position - 1])) {
            IsNumber = false;
        }
        ++position;
    }
    moveTo(position);
    WordEnd = position;
    return std::string(text + WordStart - 1, static_cast<size_t>(WordEnd - WordStart));
}

void TPCharBuffer::BackToWordStart() {
    while (isWordChar(*Current) && Position > 1) {
        moveTo(Position - 1);
    }
}

void TPCharBuffer::Reload() {
    const int textSize = static_cast<int>(SourceText.size()) + 1;
    char* storage = storageFor(textSize);
    std::memcpy(storage, SourceText.data(), SourceText.size());
    storage[textSize - 1] = '\0';
    TextSize = textSize;
    moveTo(Position);
}

void TPCharBuffer::ReplaceWord(const QString&) {
    Reload();
}

} // namespace spell
