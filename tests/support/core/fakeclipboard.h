#pragma once

#include "platform/core/clipboard.h"

#include <optional>

namespace testsupport {

// An in-memory clipboard. setNonText() stands for data that is not text (a picture, say):
// the clipboard is then not empty but hasText() is false.
class FakeClipboard : public platform::Clipboard {
public:
    bool hasText() const override { return text_.has_value(); }
    QString text() const override { return text_.value_or(QString()); }
    void setText(const QString& text) override { text_ = text; }
    void clear() override {
        text_.reset();
        nonText_ = false;
        ++clears_;
    }

    void setNonText() {
        text_.reset();
        nonText_ = true;
    }
    bool isEmpty() const { return !text_ && !nonText_; }
    int clears() const { return clears_; }

private:
    std::optional<QString> text_;
    bool nonText_ = false;
    int clears_ = 0;
};

} // namespace testsupport
