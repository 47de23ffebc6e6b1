#pragma once

#include "platform/core/editcontrol.h"

#include <QMetaObject>
#include <QPalette>

class QLineEdit;

namespace platform {

// The edit-control interface over an existing single-line edit, which it does not own. One line,
// so positions are the line edit's own.
class LineEditControl : public EditControl {
public:
    explicit LineEditControl(QLineEdit& edit);
    ~LineEditControl() override;
    LineEditControl(const LineEditControl&) = delete;
    LineEditControl& operator=(const LineEditControl&) = delete;

    int textLength() const override;
    Selection selection() const override;
    bool canUndo() const override;

    QString text() const override;
    void setText(const QString& text) override;
    void setSelection(int start, int end) override;
    QString selectedText() const override;
    bool replaceSelection(const QString& text, Undoable undoable) override;

    void cut() override;
    void copy() override;
    // Refused whole, with a beep, when the result would exceed maxLength().
    void paste() override;
    void clearSelection() override;
    void undo() override;
    void emptyUndoBuffer() override;

    bool isModified() const override;
    void setModified(bool modified) override;
    // Counts the changes since this wrapper was made.
    quint64 revision() const override { return revision_; }

    int findText(const QString& what, int from, int to, FindOptions options) const override;

    int lineCount() const override { return 1; }
    int lineFromChar(int) const override { return 0; }
    int lineIndex(int line) const override { return line <= 0 ? 0 : -1; }
    int firstVisibleLine() const override { return 0; }

    int maxLength() const override;
    bool hideSelection() const override { return hideSelection_; }
    // A line edit keeps its selection visible while its window is active; `hide` == false also
    // keeps it visible in an inactive window, until `hide` == true gives back the edit's palette.
    void setHideSelection(bool hide) override;

    int clientOriginScreenY() const override;
    bool isPlainMemo() const override { return false; }
    int lineHeight() const override;
    void repaintNow() override;

    // One short line lays out at once: the steps of a batch are shown as they come.
    void beginBatch() override {}
    void endBatch() override {}

private:
    QLineEdit& edit_;
    QMetaObject::Connection changes_;
    quint64 revision_ = 0;
    bool hideSelection_ = true;
    QPalette paletteBeforeShown_;
};

} // namespace platform
