/*
 * Keeps an edit control's text, selection, clipboard and undo state in plain members, so code
 * written against platform::EditControl runs without a window. Pasting and clearing are both
 * undoable calls of replaceSelection, so a change to that method reaches them too. Scroll
 * position, line height, screen origin and length limit are not computed from the text: the
 * getters return what the test stored.
 */
#pragma once

#include "platform/core/editcontrol.h"

namespace testsupport {

// A QString-backed edit control with CR LF text, for tests that need no widgets. Screen geometry
// is whatever the test sets.
class FakeEditControl : public platform::EditControl {
public:
    // The members have their defaults before this body runs. A virtual call in a constructor
    // resolves to this class's setText, even when a subclass overrides it.
    explicit FakeEditControl(const QString& text = QString()) { setText(text); }

    // Counts UTF-16 units, so a line break counts as two: "a\r\nb" has length 4.
    int textLength() const override { return static_cast<int>(text_.size()); }
    platform::Selection selection() const override { return selection_; }
    bool canUndo() const override { return canUndo_; }

    QString text() const override { return text_; }
    void setText(const QString& text) override;
    void setSelection(int start, int end) override;
    QString selectedText() const override;
    bool replaceSelection(const QString& text, platform::Undoable undoable) override;

    void cut() override;
    void copy() override;
    void paste() override { replaceSelection(clipboard_, platform::Undoable::Yes); }
    void clearSelection() override { replaceSelection(QString(), platform::Undoable::Yes); }
    void undo() override;
    // Drops only the flag. undoText_ keeps its string, so canUndo() is what tells whether an undo
    // is on offer.
    void emptyUndoBuffer() override { canUndo_ = false; }

    bool isModified() const override { return modified_; }
    void setModified(bool modified) override { modified_ = modified; }
    quint64 revision() const override { return revision_; }

    int findText(const QString& what, int from, int to,
                 platform::FindOptions options) const override;

    int lineCount() const override {
        // Counts breaks, not lines, hence the 1 added: empty text has 1 line, "a\r\nb" has 2, and
        // so has "a\r\n". A lone CR or LF does not count.
        return static_cast<int>(text_.count(QStringLiteral("\r\n"))) + 1;
    }
    int lineFromChar(int pos) const override;
    int lineIndex(int line) const override;
    int firstVisibleLine() const override { return firstVisibleLine_; }

    int maxLength() const override { return maxLength_; }
    bool hideSelection() const override { return hideSelection_; }
    void setHideSelection(bool hide) override { hideSelection_ = hide; }

    int clientOriginScreenY() const override { return clientOriginScreenY_; }
    bool isPlainMemo() const override { return plainMemo_; }
    int lineHeight() const override { return lineHeight_; }
    void repaintNow() override { ++repaints_; }
    void beginBatch() override { ++batchDepth_; }
    // Batches nest by counting. There is no floor at zero, so an endBatch() without its
    // beginBatch() shows up as a depth of -1.
    void endBatch() override { --batchDepth_; }

    void setFirstVisibleLine(int line) { firstVisibleLine_ = line; }
    void setMaxLength(int length) { maxLength_ = length; }
    void setClientOriginScreenY(int y) { clientOriginScreenY_ = y; }
    void setPlainMemo(bool plainMemo) { plainMemo_ = plainMemo; }
    void setLineHeight(int height) { lineHeight_ = height; }
    int repaints() const { return repaints_; }
    // How many batches are open now.
    int batchDepth() const { return batchDepth_; }

private:
    QString text_;
    platform::Selection selection_;
    QString undoText_;
    bool canUndo_ = false;
    bool modified_ = false;
    quint64 revision_ = 0;
    QString clipboard_;
    int firstVisibleLine_ = 0;
    int maxLength_ = MaxTextLength;
    int clientOriginScreenY_ = 0;
    bool plainMemo_ = false;
    int lineHeight_ = 16;
    bool hideSelection_ = true;
    int repaints_ = 0;
    int batchDepth_ = 0;
};

} // namespace testsupport
