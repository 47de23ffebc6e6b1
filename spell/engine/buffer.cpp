#include "buffer.h"

#include <algorithm>

namespace spell {

namespace {
// The text size a buffer assumes when its source cannot tell.
constexpr int DefaultTextSize = 28671;
} // namespace

int TAbsBuffer::GetTextSize() const {
    return DefaultTextSize;
}

void TAbsBuffer::construct() {
    Capacity = GetTextSize() + HeadroomBytes;
    Buffer.assign(Capacity, '\0');
    ResetPosition();
    Reload();
}

char* TAbsBuffer::storageFor(int textSize) {
    // Every Reload comes here before it copies the new text in.
    skippedCurrent_ = false;
    if (textSize > Capacity) {
        Capacity = textSize + HeadroomBytes;
        Buffer.resize(Capacity, '\0');
    }
    return Buffer.data();
}

bool TAbsBuffer::inSkippedWord() {
    if (!skippedCurrent_) {
        skipped_ = SkippedWords(std::string_view(Buffer.data(), std::size_t(TextSize - 1)));
        skippedCurrent_ = true;
    }
    return skipped_.skips(WordStart - 1, WordEnd - 1);
}

void TAbsBuffer::moveTo(int position) {
    Position = std::clamp(position, 1, TextSize);
    Current = Buffer.data() + Position - 1;
}

} // namespace spell
