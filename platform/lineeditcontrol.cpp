/*
 * Adapts a single-line Qt edit to the general edit-control interface. Much of it forwards to the
 * widget; the rest bridges differences: ranges given as start and end, length limits that refuse
 * instead of truncating, and undo history that Qt drops only through setText. As setText also
 * resets caret, selection and modified flag, callers of it here put back what must survive. A
 * text-change connection drives the revision counter and ends with this wrapper.
 */
#include "platform/lineeditcontrol.h"

#include "platform/editcontroltext.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

namespace platform {

LineEditControl::LineEditControl(QLineEdit& edit)
    : edit_(edit),
      changes_(QObject::connect(&edit, &QLineEdit::textChanged, [this] { ++revision_; })) {}

// The edit may outlive this wrapper, and the lambda holds this; left connected, the next change
// would write to a destroyed object.
LineEditControl::~LineEditControl() {
    QObject::disconnect(changes_);
}

int LineEditControl::textLength() const {
    return int(edit_.text().size());
}

Selection LineEditControl::selection() const {
    if (!edit_.hasSelectedText())
        return {edit_.cursorPosition(), edit_.cursorPosition()};
    return {edit_.selectionStart(), edit_.selectionEnd()};
}

bool LineEditControl::canUndo() const {
    return edit_.isUndoAvailable();
}

QString LineEditControl::text() const {
    return edit_.text();
}

void LineEditControl::setText(const QString& text) {
    edit_.setText(text);
}

// A negative start drops the selection and leaves the caret in place; a negative end means the end
// of the text. With 10 characters, (0, -1) selects everything and (3, 50) selects 3 to 10. An end
// before the start gives a negative length, which puts the caret at the lower end.
void LineEditControl::setSelection(int start, int end) {
    if (start < 0) {
        edit_.setCursorPosition(edit_.cursorPosition());
        return;
    }
    const int length = textLength();
    if (end < 0 || end > length)
        end = length;
    start = qBound(0, start, length);
    edit_.setSelection(start, end - start);
}

QString LineEditControl::selectedText() const {
    return edit_.selectedText();
}

bool LineEditControl::replaceSelection(const QString& text, Undoable undoable) {
    const Selection range = selection();
    // The selected part is leaving, so it does not count. With a limit of 10 and 8 characters, 3
    // of them selected, 5 new ones fit and 6 are refused with nothing changed.
    if (qint64(textLength()) - range.length() + text.size() > maxLength())
        return false;
    if (undoable == Undoable::Yes) {
        edit_.insert(text);
        return true;
    }
    // setText is the line edit's only way to drop its undo history.
    const QString old = edit_.text();
    edit_.setText(old.left(range.start) + text + old.mid(range.end));
    // setText leaves the caret at the end and clears the modified flag. Replacing 4 to 7 of "one
    // two" with "six!" puts the caret at 8.
    edit_.setCursorPosition(range.start + int(text.size()));
    edit_.setModified(true);
    return true;
}

void LineEditControl::cut() {
    edit_.cut();
}

void LineEditControl::copy() {
    edit_.copy();
}

void LineEditControl::paste() {
    const QString text = QGuiApplication::clipboard()->text();
    // Tested beforehand because the line edit itself would insert as much as fits.
    if (qint64(textLength()) - selection().length() + text.size() > maxLength()) {
        QApplication::beep();
        return;
    }
    edit_.paste();
}

void LineEditControl::clearSelection() {
    // Without a selection, del() would remove the character after the caret.
    if (edit_.hasSelectedText())
        edit_.del();
}

void LineEditControl::undo() {
    edit_.undo();
}

// Setting the same text drops the history without emitting textChanged, so revision() stays the
// same.
void LineEditControl::emptyUndoBuffer() {
    const bool modified = edit_.isModified();
    const int cursor = edit_.cursorPosition();
    const Selection range = selection();
    const bool caretAtStart = edit_.hasSelectedText() && cursor == range.start;
    edit_.setText(edit_.text());
    if (range.length() == 0)
        edit_.setCursorPosition(cursor);
    else if (caretAtStart)
        edit_.setSelection(range.end, -range.length());
    else
        edit_.setSelection(range.start, range.length());
    edit_.setModified(modified);
}

bool LineEditControl::isModified() const {
    return edit_.isModified();
}

void LineEditControl::setModified(bool modified) {
    edit_.setModified(modified);
}

int LineEditControl::findText(const QString& what, int from, int to, FindOptions options) const {
    const QString text = edit_.text();
    if (to < 0 || to > text.size())
        to = int(text.size());
    // The last start is where a match still ends by `to`: with `to` 10 and 3 characters sought, it
    // is 7. The whole line is passed so that word boundaries see the characters beyond `to`.
    return int(findInLine(text, what, from, to - what.size(), options));
}

int LineEditControl::maxLength() const {
    return edit_.maxLength();
}

void LineEditControl::setHideSelection(bool hide) {
    // Also protects the saved palette: a second call with false would save the altered one over
    // the original.
    if (hide == hideSelection_)
        return;
    hideSelection_ = hide;
    if (hide) {
        edit_.setPalette(paletteBeforeShown_);
        return;
    }
    paletteBeforeShown_ = edit_.palette();
    QPalette p = edit_.palette();
    // An inactive window then draws the selection in its active colours.
    p.setColor(QPalette::Inactive, QPalette::Highlight,
               p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText,
               p.color(QPalette::Active, QPalette::HighlightedText));
    edit_.setPalette(p);
}

int LineEditControl::clientOriginScreenY() const {
    return edit_.mapToGlobal(QPoint(0, 0)).y();
}

int LineEditControl::lineHeight() const {
    return edit_.fontMetrics().height();
}

void LineEditControl::repaintNow() {
    edit_.repaint();
}

} // namespace platform
