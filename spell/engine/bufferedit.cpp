/*
 * Feeds a control's text to the word scanner as a converted copy: Reload fills it, the inherited
 * NextWord sets the word bounds, and SelectWord and ReplaceWord apply them to the control.
 */
#include "bufferedit.h"

#include "caret.h"
#include "charsets.h"
#include "platform/core/editcontrol.h"

namespace spell {

TCEBuffer::TCEBuffer(platform::EditControl& source)
    : TPCharBuffer(&source), seenRevision_(source.revision()) {
    construct();
}

bool TCEBuffer::GetModified() const {
    return ModifiedFlag || Source->revision() != seenRevision_;
}

void TCEBuffer::SetModified(bool Value) {
    ModifiedFlag = Value;
    seenRevision_ = Source->revision();
}

int TCEBuffer::GetWordScreenY() const {
    return Source->isPlainMemo() ? CaretScreenY(*Source) : Source->clientOriginScreenY();
}

int TCEBuffer::GetTextSize() const {
    return Source->textLength() + 1;
}

void TCEBuffer::Reload() {
    // The size comes from the text actually read, so a control that changed under us can never
    // make the copy run past the storage.
    const QString text = Source->text();
    const int textSize = static_cast<int>(text.size()) + 1;
    char* storage = storageFor(textSize);
    displayToOemInto(text, storage);
    storage[textSize - 1] = '\0';
    TextSize = textSize;
    // Needed even when Position stays the same: storage may have moved, leaving Current stale, and
    // a shorter text clamps Position.
    moveTo(Position);
}

void TCEBuffer::SelectWord() {
    Source->setSelection(WordStart - 1, WordEnd - 1);
    Source->repaintNow();
}

// Overwrites the control's selection, so SelectWord must come first. With WordStart 5, WordEnd 8
// and Position 8, the first move returns to 5.
void TCEBuffer::ReplaceWord(const QString& NewWord) {
    moveTo(Position - (WordEnd - WordStart));
    Source->replaceSelection(NewWord, platform::Undoable::Yes);
    moveTo(Position + Source->selection().length());
    Reload();
}

} // namespace spell
