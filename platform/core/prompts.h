#pragma once

#include <QPoint>
#include <QString>

namespace platform {

enum class MessageKind { Warning, Information, Confirmation, Error };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
// Closed: a Yes/No box closed by its title bar's close button, which answers neither.
enum class Answer { Ok, Cancel, Yes, No, Closed };

// Modal message boxes. The first button is the default; Escape answers Cancel, or No where there
// is no Cancel, or OK in an OK box. Tests use a scripted double that asserts every box.
class Prompts {
public:
    virtual ~Prompts() = default;
    virtual Answer message(MessageKind kind, const QString& text, Buttons buttons) = 0;
    // The same box with its top-left corner at `topLeft` on the screen. Doubles that do not care
    // where a box stands keep this default.
    virtual Answer messageAt(MessageKind kind, const QString& text, Buttons buttons,
                             QPoint topLeft) {
        Q_UNUSED(topLeft);
        return message(kind, text, buttons);
    }
};

} // namespace platform
