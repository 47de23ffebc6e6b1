#pragma once

#include "platform/core/editcontrol.h"

#include <QFont>
#include <QFontMetricsF>
#include <QKeySequence>
#include <QList>
#include <QPlainTextEdit>
#include <optional>
#include <vector>

class QMimeData;

namespace platform {

class Clipboard;

// The multi-line text control. Qt stores one character per block break; everything this class
// exposes counts a line break as CR LF, two characters: Windows position = Qt position + the
// number of the block it lies in. A Windows position between a CR and its LF means the end of
// that line.
//
// Window commands keep their keys: the control leaves the menu's shortcuts to the window's
// actions, reports the other Windows clipboard keys as signals, never inserts a tab or lets Tab
// move the focus, shows no context menu of its own and leaves dropped files to the window.
class MemoEdit : public QPlainTextEdit, public EditControl {
    Q_OBJECT
public:
    explicit MemoEdit(QWidget* parent = nullptr);

    int textLength() const override;
    Selection selection() const override;
    bool canUndo() const override;

    QString text() const override;
    // Not limited by maxLength(): a loaded text is never cut short. Clears undo and Modified.
    void setText(const QString& text) override;
    void setSelection(int start, int end) override;
    QString selectedText() const override;
    // Undoable, one step for Undo (with the batch's others, inside a batch); not, the undo
    // history is emptied: older steps would point at wrong positions.
    bool replaceSelection(const QString& text, Undoable undoable) override;

    void cut() override;
    void copy() override;
    // Replaces the selection with the clipboard's text; beeps and inserts nothing when the
    // result would exceed maxLength().
    void paste() override;
    void clearSelection() override;
    void undo() override;
    void emptyUndoBuffer() override;

    bool isModified() const override;
    void setModified(bool modified) override;
    quint64 revision() const override { return revision_; }

    int findText(const QString& what, int from, int to, FindOptions options) const override;

    // Where `block` is drawn in the viewport.
    QRectF blockPlace(const QTextBlock& block) const {
        return blockBoundingGeometry(block).translated(contentOffset());
    }

    // Display lines: with word wrap on, a wrapped paragraph has several.
    int lineCount() const override;
    int lineFromChar(int pos) const override;
    int lineIndex(int line) const override;
    int firstVisibleLine() const override;

    int maxLength() const override { return MaxTextLength; }
    bool hideSelection() const override { return hideSelection_; }
    void setHideSelection(bool hide) override;

    int clientOriginScreenY() const override;
    // Always the rich-edit kind: the program has no plain memo.
    bool isPlainMemo() const override { return false; }
    int lineHeight() const override;
    void repaintNow() override;

    // From the first replacement of a batch on, the control edits inside one document edit block
    // and keeps the selection to itself: no layout, painting or scrolling per step, while the
    // selection, text and change signals stay exact. The view catches up at the end, or earlier
    // before a step whose effect on the view it cannot foresee (a line break in the replaced or
    // the new text, a word wider than the wrapped view, a character outside Latin in an
    // unwrapped line, or any call that needs the layout). The undoable replacements of a batch
    // are one step for Undo.
    void beginBatch() override;
    void endBatch() override;

    // Left margin of the whole text in points.
    void setTextIndent(int points);
    int textIndent() const { return indentPoints_; }
    void setWordWrap(bool wrap);
    bool wordWrap() const { return lineWrapMode() != NoWrap; }

    // Cut, copy and paste go through `clipboard` (not owned); the system clipboard by default.
    void setClipboard(Clipboard* clipboard) { clipboard_ = clipboard; }
    // The window's menu keys: the control leaves them to the window and never acts on them.
    void setWindowShortcuts(QList<QKeySequence> keys) { windowShortcuts_ = std::move(keys); }

    // What shows of the text: for each line in view, the document positions from its character
    // at the view's left edge to the one at its right edge.
    QList<QPair<int, int>> visibleRanges() const;

    int toWindows(int qtPos) const;
    int toQt(int windowsPos) const;

signals:
    // setText is about to replace the whole text.
    void aboutToReplaceText();
    // Every key press and release that reaches the control, handled by it or not.
    void keyDown(QKeyEvent* event);
    void keyUp(QKeyEvent* event);
    void mouseMoved();
    void contextMenuRequested(const QPoint& globalPos);
    // Shift+Del, Ctrl+Ins and Shift+Ins: the window routes them to its own commands.
    void cutRequested();
    void copyRequested();
    void pasteRequested();
    // Input was refused (with a beep) because the text would pass maxLength().
    void inputRefused();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool isWindowShortcut(const QKeyEvent* event) const;
    // Whether the text stays within maxLength() when `removedLength` characters give way to
    // `insertedLength` (Windows counts).
    bool fits(int insertedLength, int removedLength) const;
    // Inserts user input in place of the selection, or beeps when it does not fit.
    void insertUserText(const QString& text);
    // Beeps and says so through inputRefused().
    void refuseInput();
    void applySelectionColors();
    // Has the long lines in view keep their shaped text between paints.
    void keepLongLinesShaped();
    int selectionStartLine() const;
    // Lays out every block up to `last` so that display line numbers before it are exact.
    void layOutUpTo(const QTextBlock& last) const;
    int lineOfQtPosition(int qtPos) const;
    int windowsBlockStart(const QTextBlock& block) const;
    // findText within one line, in the line's own positions.
    int findInBlock(const QTextBlock& block, const QString& what, int from, int lastStart,
                    FindOptions options) const;
    int findAcrossLines(const QStringList& parts, int from, int to, FindOptions options) const;

    // The selection as the program sees it: the widget's, or the batch's while deferring.
    QTextCursor currentCursor() const;
    // Makes `cursor` the selection, brought into view unless deferring.
    void showCursor(const QTextCursor& cursor);
    void startDeferring();
    // Ends the edit block and shows the batch's selection, scrolled as the steps would have.
    void stopDeferring();
    void layOutDeferredLines();
    // For calls that need the layout or the view; const because the text and selection stay.
    void catchUp() const;
    // The signals the widget would have sent had `next` been shown with setTextCursor.
    void signalDeferredSelection(const QTextCursor& next);
    // Whether showing a caret in a line of this text can never scroll sideways.
    bool staysWithinViewWidth(QStringView line) const;
    // The sum of the characters' advances in the text's font, or -1 for a text holding a
    // character whose width depends on its neighbours.
    qreal summedAdvances(QStringView text, const QFontMetricsF& metrics) const;
    // The advance of one character up to U+02FF, measured once per font.
    qreal advanceOf(QChar c, const QFontMetricsF& metrics) const;
    bool canDeferReplacement(const QTextCursor& selection, const QString& text);
    // Whether the batch may keep `cursor` to itself, following the view it would have shown.
    // `inserted`: the text a replacement just put in before the caret, if any.
    bool canDeferCursor(const QTextCursor& cursor, QStringView inserted = {});
    // Unwrapped: where the caret of `cursor` lies across its line, from the advances of the
    // characters walked since the last one, and the sideways scroll that showing it would set.
    bool followCaret(const QTextCursor& cursor, QStringView inserted);
    // Adds the advances of `text` to `x`; false for a character whose width depends on its
    // neighbours.
    bool addAdvances(QStringView text, qreal& x) const;
    // Puts the sideways scroll where the batch's steps before its last one would have left it.
    void restoreDeferredScroll();

    bool hideSelection_ = true;
    quint64 revision_ = 0;
    int indentPoints_ = 0;
    Clipboard* clipboard_ = nullptr;
    QList<QKeySequence> windowShortcuts_;
    int batchDepth_ = 0;
    bool deferring_ = false;
    QTextCursor batchCursor_;
    // Whether the batch has recorded an undo step, which its next undoable replacements join.
    bool batchHasUndoStep_ = false;
    int firstDeferredBlock_ = 0;
    // Anchor and position last signalled while deferring.
    int signalledAnchor_ = 0;
    int signalledPosition_ = 0;
    // Unwrapped lines: the sideways scroll the deferred steps would have set, its limit, and
    // the caret that last centred it (a selection start, whose line before it stays as it is,
    // and the advance from there to the caret), before and after the latest step.
    struct CentredCaret {
        int start = -1;
        qreal extra = 0;
    };
    std::optional<QFontMetricsF> batchMetrics_;
    int deferredScroll_ = 0;
    int deferredScrollMax_ = 0;
    CentredCaret centred_;
    CentredCaret centredBeforeStep_;
    // Where followCaret has walked to: block number, position in it and advance up to there.
    int trackedBlock_ = -1;
    int trackedPos_ = 0;
    qreal trackedX_ = 0;
    // Wrapped lines: the block whose every word is known to fit the view.
    int wordsFitBlock_ = -1;
    // Block number of toQt's last search, where the next one looks first.
    mutable int toQtHint_ = 0;
    // Advances of the characters up to U+02FF in advancesFont_, -1 until measured.
    mutable std::vector<qreal> advances_;
    mutable QFont advancesFont_;
};

} // namespace platform
