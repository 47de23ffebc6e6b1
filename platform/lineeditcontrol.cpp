#include "platform/lineeditcontrol.h"

#include "platform/editcontroltext.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

namespace platform {

int LineEditControl::textLength() const {
    return int(m_edit.text().size());
}

Selection LineEditControl::selection() const {
    if (!m_edit.hasSelectedText())
        return {m_edit.cursorPosition(), m_edit.cursorPosition()};
    return {m_edit.selectionStart(), m_edit.selectionEnd()};
}

bool LineEditControl::canUndo() const {
    return m_edit.isUndoAvailable();
}

QString LineEditControl::text() const {
    return m_edit.text();
}

void LineEditControl::setText(const QString& text) {
    m_edit.setText(text);
}

void LineEditControl::setSelection(int start, int end) {
    if (start < 0) {
        m_edit.setCursorPosition(m_edit.cursorPosition());
        return;
    }
    const int length = textLength();
    if (end < 0 || end > length)
        end = length;
    start = qBound(0, start, length);
    m_edit.setSelection(start, end - start);
}

QString LineEditControl::selectedText() const {
    return m_edit.selectedText();
}

bool LineEditControl::replaceSelection(const QString& text, bool canUndo) {
    const Selection range = selection();
    if (qint64(textLength()) - range.length() + text.size() > maxLength())
        return false;
    if (canUndo) {
        m_edit.insert(text);
        return true;
    }
    // setText is the line edit's only way to drop its undo history.
    const QString old = m_edit.text();
    m_edit.setText(old.left(range.start) + text + old.mid(range.end));
    m_edit.setCursorPosition(range.start + int(text.size()));
    m_edit.setModified(true);
    return true;
}

void LineEditControl::cut() {
    m_edit.cut();
}

void LineEditControl::copy() {
    m_edit.copy();
}

void LineEditControl::paste() {
    const QString text = QGuiApplication::clipboard()->text();
    if (qint64(textLength()) - selection().length() + text.size() > maxLength()) {
        QApplication::beep();
        return;
    }
    m_edit.paste();
}

void LineEditControl::clearSelection() {
    if (m_edit.hasSelectedText())
        m_edit.del();
}

void LineEditControl::undo() {
    m_edit.undo();
}

void LineEditControl::emptyUndoBuffer() {
    const bool modified = m_edit.isModified();
    const int cursor = m_edit.cursorPosition();
    const Selection range = selection();
    const bool caretAtStart = m_edit.hasSelectedText() && cursor == range.start;
    m_edit.setText(m_edit.text());
    if (range.length() == 0)
        m_edit.setCursorPosition(cursor);
    else if (caretAtStart)
        m_edit.setSelection(range.end, -range.length());
    else
        m_edit.setSelection(range.start, range.length());
    m_edit.setModified(modified);
}

bool LineEditControl::isModified() const {
    return m_edit.isModified();
}

void LineEditControl::setModified(bool modified) {
    m_edit.setModified(modified);
}

int LineEditControl::findText(const QString& what, int from, int to, FindOptions options) const {
    const QString text = m_edit.text();
    if (to < 0 || to > text.size())
        to = int(text.size());
    return int(findInLine(text, what, from, to - what.size(), options));
}

int LineEditControl::maxLength() const {
    return m_edit.maxLength();
}

void LineEditControl::setHideSelection(bool hide) {
    if (hide)
        return;
    QPalette p = m_edit.palette();
    p.setColor(QPalette::Inactive, QPalette::Highlight,
               p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText,
               p.color(QPalette::Active, QPalette::HighlightedText));
    m_edit.setPalette(p);
}

int LineEditControl::clientOriginScreenY() const {
    return m_edit.mapToGlobal(QPoint(0, 0)).y();
}

int LineEditControl::lineHeight() const {
    return m_edit.fontMetrics().height();
}

void LineEditControl::repaintNow() {
    m_edit.repaint();
}

} // namespace platform
