#include "bufferpchar.h"

#include "charsets.h"

#include <cstring>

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
    std::string word;
    while (!isWordChar(*Current) && Position < TextSize) {
        moveTo(Position + 1);
    }
    if (Position >= TextSize) {
        return word;
    }
    WordStart = Position;
    while (isWordChar(*Current) && Position < TextSize) {
        const char ch = *Current;
        word += ch;
        moveTo(Position + 1);
        if (IsNumber && !isDigitChar(ch)) {
            IsNumber = false;
        }
        WordEnd = Position;
    }
    return word;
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
