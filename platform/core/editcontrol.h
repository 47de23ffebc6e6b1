#pragma once

#include <QString>

namespace platform {

// A text position range in edit-control positions (0-based, every line break counts two).
struct Selection {
    int start = 0;
    int end = 0;
    int length() const { return end - start; }
    bool operator==(const Selection&) const = default;
};

// Whether a replacement is a step for Undo.
enum class Undoable { Yes, No };

struct FindOptions {
    bool matchCase = false;
    bool wholeWord = false;
};

// The edit-control semantics the whole program counts in: positions are 0-based and every line
// break is CR LF, two characters, in lengths, selections, searches and replacements. Text read
// through this interface has CR LF line breaks. Widget-free so the spelling engine can use it.
class EditControl {
public:
    static constexpr int MaxTextLength = 1000000;

    virtual ~EditControl() = default;

    // O(1) or O(log n): called on every mouse move.
    virtual int textLength() const = 0;
    virtual Selection selection() const = 0;
    virtual bool canUndo() const = 0;

    virtual QString text() const = 0;
    // Replaces the whole text; LF, CR and CR LF breaks are all accepted. Clears undo and the
    // modified flag.
    virtual void setText(const QString& text) = 0;
    // Positions are clamped to the text; end == -1 means the end of the text, start == -1 removes
    // the selection and leaves the caret where it is. A position between a CR and its LF means the
    // end of that line. The caret goes to `end`.
    virtual void setSelection(int start, int end) = 0;
    virtual QString selectedText() const = 0;
    // Replaces the selection and leaves the caret after the inserted text, nothing selected.
    // Returns false (and changes nothing) when the result would exceed maxLength(). A replacement
    // that is not undoable empties the undo history.
    virtual bool replaceSelection(const QString& text, Undoable undoable) = 0;

    virtual void cut() = 0;
    virtual void copy() = 0;
    virtual void paste() = 0;
    // Deletes the selection (the Delete command).
    virtual void clearSelection() = 0;
    virtual void undo() = 0;
    virtual void emptyUndoBuffer() = 0;

    // The document's dirty flag: set by every edit, cleared by loading and saving.
    virtual bool isModified() const = 0;
    virtual void setModified(bool modified) = 0;
    // Grows with every change of the text (typing, replacements, undo, setText) and never goes
    // back, so equal values mean an unchanged text. Unlike the Modified flag nothing else sets or
    // clears it: a long operation that lets events through compares it to notice edits.
    virtual quint64 revision() const = 0;

    // Start of the first match of `what` lying wholly within [from, to] (to == -1: the end), or
    // -1. A CR LF in `what` matches a line break. Whole word: no letter, digit or underscore
    // directly before or after the match.
    virtual int findText(const QString& what, int from, int to, FindOptions options) const = 0;

    // Lines are display lines: with word wrap on, a wrapped paragraph has several.
    virtual int lineCount() const = 0;
    // Line holding position `pos`; pos == -1 means the start of the selection (or the caret).
    virtual int lineFromChar(int pos) const = 0;
    // Position of the first character of `line`, or -1 past the last line; line == -1 means the
    // line of the selection's start (or the caret).
    virtual int lineIndex(int line) const = 0;
    virtual int firstVisibleLine() const = 0;

    virtual int maxLength() const = 0;
    virtual bool hideSelection() const = 0;
    virtual void setHideSelection(bool hide) = 0;

    // Screen geometry for keeping a dialog off the current word.
    virtual int clientOriginScreenY() const = 0;
    // True for a plain multi-line memo; false for the rich-edit main text control and single lines.
    virtual bool isPlainMemo() const = 0;
    // Line height in pixels derived from the font, as the memo lays out its lines.
    virtual int lineHeight() const = 0;
    // Paint now, so a selection shows while another window has the focus.
    virtual void repaintNow() = 0;

    // A run of selections and replacements the control may show as one change, as Replace All
    // does. Inside it every call keeps its meaning and its change notifications, but the control
    // may put off laying out, painting and bringing the selection into view until the outermost
    // endBatch(), which leaves the view where the separate steps would have left it. Batches nest.
    // Use BatchEdit rather than calling these directly.
    virtual void beginBatch() = 0;
    virtual void endBatch() = 0;
};

// Scope of one EditControl batch; end it before anything that shows the screen to the user.
class BatchEdit {
public:
    explicit BatchEdit(EditControl& control) : control_(control) { control_.beginBatch(); }
    ~BatchEdit() { control_.endBatch(); }
    BatchEdit(const BatchEdit&) = delete;
    BatchEdit& operator=(const BatchEdit&) = delete;

private:
    EditControl& control_;
};

} // namespace platform
