#include "platform/memoedit.h"

#include <QFontMetricsF>
#include <QPlainTextDocumentLayout>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextDocument>

// Batches of MemoEdit: Replace All without a layout and a scroll per replacement.
//
// Bringing a caret into view scrolls the least that shows it. The carets of a batch's steps move
// forward through the text and every edit lies after the caret before it, so once the first step
// has been shown, showing only the last one leaves the view where showing each would have,
// provided the view never scrolls sideways and no line appears or disappears on the way.
// Steps that could do either are shown one by one.

namespace platform {

void MemoEdit::beginBatch() {
    if (batchDepth_++ == 0)
        batchHasUndoStep_ = false;
}

void MemoEdit::endBatch() {
    if (--batchDepth_ > 0)
        return;
    stopDeferring();
    batchHasUndoStep_ = false;
}

QTextCursor MemoEdit::currentCursor() const {
    return deferring_ ? batchCursor_ : textCursor();
}

void MemoEdit::showCursor(const QTextCursor& cursor) {
    if (deferring_ && !staysWithinViewWidth(cursor.block().text()))
        stopDeferring();
    if (!deferring_) {
        setTextCursor(cursor);
        return;
    }
    signalDeferredSelection(cursor);
    batchCursor_ = cursor;
}

void MemoEdit::startDeferring() {
    batchCursor_ = textCursor();
    signalledAnchor_ = batchCursor_.anchor();
    signalledPosition_ = batchCursor_.position();
    firstDeferredBlock_ = batchCursor_.blockNumber();
    if (batchHasUndoStep_)
        batchCursor_.joinPreviousEditBlock();
    else
        batchCursor_.beginEditBlock();
    deferring_ = true;
}

void MemoEdit::stopDeferring() {
    if (!deferring_)
        return;
    deferring_ = false;
    // Listeners have heard of every step already.
    const QSignalBlocker quiet(this);
    batchCursor_.endEditBlock();
    layOutDeferredLines();
    setTextCursor(batchCursor_);
}

// Wrapped, a paragraph counts as one line for the scroll bar until it is laid out. The steps
// would have laid out every paragraph they passed; so does the end of the batch, so that the
// scroll bar stands where theirs would.
void MemoEdit::layOutDeferredLines() {
    auto* layout = qobject_cast<QPlainTextDocumentLayout*>(document()->documentLayout());
    if (!wordWrap() || !layout)
        return;
    const QTextBlock last = batchCursor_.block();
    {
        // One size change for the lot, not one per paragraph.
        const QSignalBlocker quiet(layout);
        for (QTextBlock block = document()->findBlockByNumber(firstDeferredBlock_); block.isValid();
             block = block.next()) {
            layout->ensureBlockLayout(block);
            if (block == last)
                break;
        }
    }
    emit layout->documentSizeChanged(layout->documentSize());
}

void MemoEdit::catchUp() const {
    const_cast<MemoEdit*>(this)->stopDeferring();
}

// As QPlainTextEdit signals a new cursor: a selection that appears, goes or moves, then a moved
// caret.
void MemoEdit::signalDeferredSelection(const QTextCursor& next) {
    const bool hadSelection = signalledAnchor_ != signalledPosition_;
    const bool moved = next.position() != signalledPosition_;
    const bool selectionMoved = moved || next.anchor() != signalledAnchor_;
    signalledAnchor_ = next.anchor();
    signalledPosition_ = next.position();
    if (hadSelection != next.hasSelection())
        emit copyAvailable(next.hasSelection());
    if (hadSelection != next.hasSelection() || (next.hasSelection() && selectionMoved))
        emit selectionChanged();
    if (moved)
        emit cursorPositionChanged();
}

namespace {

// Characters whose advances add up to the width of a run of them, but for kerning: Latin, with
// no combining marks and no script that shapes its letters.
constexpr char16_t LastSimpleChar = 0x2ff;

} // namespace

qreal MemoEdit::summedAdvances(QStringView text, const QFontMetricsF& metrics) const {
    const QFont font = document()->defaultFont();
    if (advances_.empty() || advancesFont_ != font) {
        advances_.assign(LastSimpleChar + 1, -1);
        advancesFont_ = font;
    }
    qreal width = 0;
    for (const QChar c : text) {
        if (c.unicode() > LastSimpleChar)
            return -1;
        qreal& advance = advances_[c.unicode()];
        if (advance < 0)
            advance = metrics.horizontalAdvance(c);
        width += advance;
    }
    return width;
}

bool MemoEdit::staysWithinViewWidth(QStringView line) const {
    if (horizontalScrollBar()->value() != 0)
        return false;
    const QTextDocument* doc = document();
    const QFontMetricsF metrics(doc->defaultFont(), viewport());
    const qreal tab = doc->defaultTextOption().tabStopDistance();
    // The caret's own width and the few pixels kept free beside it.
    const qreal room = viewport()->width() - 2 * doc->documentMargin() - 16;
    // Shaping a line costs far more than adding up its characters' advances; kerning moves the
    // sum by a few per cent at most, so only a sum near the edge needs the shaped width.
    const auto fits = [&](QStringView text) {
        const qreal tabs = text.count(u'\t') * tab;
        const qreal sum = summedAdvances(text, metrics);
        if (sum >= 0 && sum * 1.05 + 2 + tabs <= room)
            return true;
        if (sum >= 0 && sum * 0.95 - 2 + tabs > room)
            return false;
        return metrics.horizontalAdvance(text.toString()) + tabs <= room;
    };
    if (fits(line))
        return true;
    if (!wordWrap())
        return false;
    // Word wrap breaks the line; only a word longer than the view sticks out.
    for (qsizetype i = 0; i < line.size();) {
        qsizetype end = i;
        while (end < line.size() && !line[end].isSpace())
            ++end;
        if (!fits(line.mid(i, end - i)))
            return false;
        i = end + 1;
    }
    return true;
}

bool MemoEdit::canDeferReplacement(const QTextCursor& selection, const QString& text) const {
    if (text.contains(u'\n'))
        return false;
    const QTextBlock block = document()->findBlock(selection.selectionStart());
    if (!block.contains(selection.selectionEnd()))
        return false;
    const int start = selection.selectionStart() - block.position();
    return staysWithinViewWidth(
        block.text().replace(start, selection.selectionEnd() - selection.selectionStart(), text));
}

} // namespace platform
