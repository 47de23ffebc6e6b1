/*
 * Lets assistive tools such as magnifiers read a MemoEdit's text, selection and character
 * positions on screen, and edit it. The factory at the end wraps the control, and Qt then asks
 * interface_cast for the text and editing sides. The wrapper stores no text or selection: queries
 * read the control as it is now, and changes go back through its text cursor or replaceSelection.
 */
#include "platform/memoaccessible.h"

#include "platform/memoedit.h"

#include <QAccessibleWidget>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

namespace platform {

namespace {

class MemoAccessible : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
public:
    explicit MemoAccessible(QPlainTextEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText) {}

    // The caller gets a bare void* and uses it as the interface it asked for, so each cast must
    // pick the matching base, which lies at its own address. A read-only control offers no editing
    // interface here; the editing methods do not check again.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface && !edit()->isReadOnly())
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.multiLine = true;
        s.editable = !edit()->isReadOnly();
        s.readOnly = edit()->isReadOnly();
        s.selectableText = true;
        return s;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return edit()->toPlainText();
        return QAccessibleWidget::text(t);
    }

    // Selection and caret.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        const QTextCursor c = edit()->textCursor();
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && c.hasSelection()) {
            *startOffset = c.selectionStart();
            *endOffset = c.selectionEnd();
        }
    }
    int selectionCount() const override { return edit()->textCursor().hasSelection() ? 1 : 0; }
    // The control holds one selection, so adding one replaces it.
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int) override {
        QTextCursor c = edit()->textCursor();
        c.clearSelection();
        edit()->setTextCursor(c);
    }
    void setSelection(int, int startOffset, int endOffset) override {
        // The start becomes the anchor and the end the caret: 5 and 2 select the same text as 2
        // and 5, with the caret at 2.
        QTextCursor c = cursorAt(startOffset);
        c.setPosition(clamped(endOffset), QTextCursor::KeepAnchor);
        edit()->setTextCursor(c);
    }
    int cursorPosition() const override { return edit()->textCursor().position(); }
    void setCursorPosition(int position) override { edit()->setTextCursor(cursorAt(position)); }

    // Text and where it is drawn.
    QString text(int startOffset, int endOffset) const override {
        return edit()->toPlainText().mid(startOffset, endOffset - startOffset);
    }
    // The document also counts the separator that ends its last block: "ab" counts 3 and gives 2,
    // an empty text gives 0.
    int characterCount() const override { return edit()->document()->characterCount() - 1; }
    QRect characterRect(int offset) const override {
        const QTextCursor c = cursorAt(offset);
        const QTextBlock block = c.block();
        const QTextLayout* layout = block.layout();
        if (!layout)
            return {};
        const int inBlock = c.position() - block.position();
        const QTextLine line = layout->lineForTextPosition(inBlock);
        if (!line.isValid())
            return {};
        // The block's place in the viewport, from the control's own geometry of it.
        const QPointF origin = edit()->blockPlace(block).topLeft();
        const qreal x = line.cursorToX(inBlock);
        // The width reaches to the next caret place. In "abc" the block length is 4, so offset 3
        // has no next place and gets width 1. In right-to-left text the next place lies to the
        // left, hence min and abs.
        const qreal next = inBlock < block.length() - 1 ? line.cursorToX(inBlock + 1) : x + 1;
        QRectF r(origin.x() + std::min(x, next), origin.y() + line.y(), std::abs(next - x),
                 line.height());
        return QRect(edit()->viewport()->mapToGlobal(r.topLeft().toPoint()), r.size().toSize());
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = edit()->viewport()->mapFromGlobal(point);
        // cursorForPosition gives the nearest position even for a point outside, so such points
        // are turned away first.
        if (!edit()->viewport()->rect().contains(local))
            return -1;
        return edit()->cursorForPosition(local).position();
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        // The end is shown first and the start last, so the start is in view when both do not fit.
        // The caret stays there, with nothing selected.
        QTextCursor c = cursorAt(endIndex);
        edit()->setTextCursor(c);
        c.setPosition(clamped(startIndex));
        edit()->setTextCursor(c);
        edit()->ensureCursorVisible();
    }
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

    // Editing, as typing would.
    void deleteText(int startOffset, int endOffset) override {
        replaceText(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        // replaceSelection acts on the current selection, so the range is selected first. If the
        // result would pass maxLength(), the text stays unchanged and the range stays selected.
        setSelection(0, startOffset, endOffset);
        edit()->replaceSelection(text, Undoable::Yes);
    }

private:
    MemoEdit* edit() const { return static_cast<MemoEdit*>(widget()); }
    int clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }
    QTextCursor cursorAt(int offset) const {
        QTextCursor c(edit()->document());
        // Clamped because setPosition ignores a position outside the document.
        c.setPosition(clamped(offset));
        return c;
    }
};

} // namespace

QAccessibleInterface* memoAccessible(const QString& className, QObject* object) {
    // The name check is what makes the static_cast in edit() valid.
    if (className == QLatin1String("platform::MemoEdit") && object && object->isWidgetType())
        return new MemoAccessible(static_cast<MemoEdit*>(object));
    return nullptr;
}

} // namespace platform
