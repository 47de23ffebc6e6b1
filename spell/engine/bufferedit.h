#pragma once

#include "bufferpchar.h"

namespace spell {

// A buffer over an edit control (the main text control or any single-line edit). The control's
// positions count a line break as two, as its CR LF text does, so buffer positions are control
// positions plus one. Its modified state means "the text changed since SetModified" and comes
// from the control's revision: the control's Modified flag is the document's, and a check that
// cleared it would let New or Open drop unsaved work without asking.
class TCEBuffer : public TPCharBuffer {
public:
    explicit TCEBuffer(platform::EditControl& source);

    bool GetModified() const override;
    void SetModified(bool Value) override;
    int GetWordScreenY() const override;
    int GetTextSize() const override;
    void Reload() override;
    void SelectWord() override;
    void ReplaceWord(const QString& NewWord) override;

private:
    quint64 seenRevision_;
};

} // namespace spell
