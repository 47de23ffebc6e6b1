#pragma once

class QLabel;
class QString;

namespace platform {

// A panel whose new text a screen reader is told about as text, as GTK's labels do: the label is
// read as a text (not only by its name), and setAnnouncedText sends each change both as a new
// name and as the text removed and inserted, which the AT-SPI bridge passes on as
// text-changed:delete and text-changed:insert. Qt's own label has no text interface, so the
// bridge would drop a text change sent for it.
void announceTextChanges(QLabel* label);
void setAnnouncedText(QLabel* label, const QString& text);

} // namespace platform
