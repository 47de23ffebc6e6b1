#pragma once

#include <QString>

namespace platform {

// The system clipboard. hasText() never blocks: it answers from a cache kept fresh by the
// clipboard's change notification.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual bool hasText() const = 0;
    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;
    // Empties every format.
    virtual void clear() = 0;
};

} // namespace platform
