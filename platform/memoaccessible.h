#pragma once

class QObject;
class QAccessibleInterface;
class QString;

namespace platform {

// The accessible text of MemoEdit. Qt's own interface for a QPlainTextEdit places every
// character as if its line were the first one (the plain layout keeps no block positions), so a
// magnifier following the caret stays on line 1; this one asks the control where the character
// is drawn. Offsets are those of the plain text, a line break one character, as the text the
// interface reports.
QAccessibleInterface* memoAccessible(const QString& className, QObject* object);

} // namespace platform
