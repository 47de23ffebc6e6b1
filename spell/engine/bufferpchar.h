#pragma once

#include "buffer.h"

#include <memory>
#include <string_view>

namespace spell {

// A buffer over a string in the dictionary character set. It owns no source control, so it
// keeps its own modified flag and replacing a word changes nothing.
class TPCharBuffer : public TAbsBuffer {
public:
    static std::unique_ptr<TPCharBuffer> CreateForText(std::string_view Text);

    bool GetModified() const override { return ModifiedFlag; }
    void SetModified(bool Value) override { ModifiedFlag = Value; }
    std::string NextWord() override;
    void BackToWordStart() override;
    void Reload() override;
    void ReplaceWord(const QString& NewWord) override;

protected:
    // For buffers over a control; the caller runs construct().
    explicit TPCharBuffer(platform::EditControl* source) : TAbsBuffer(source) {}

    bool ModifiedFlag = false;
    // Not owned; must outlive the buffer.
    std::string_view SourceText;

private:
    explicit TPCharBuffer(std::string_view text);
};

} // namespace spell
