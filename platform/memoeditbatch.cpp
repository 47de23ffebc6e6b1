#include "platform/memoedit.h"

#include <QFontMetricsF>
#include <QPlainTextDocumentLayout>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

// Batches of MemoEdit: Replace All without a layout and a scroll per replacement.
//
// Bringing a caret into view scrolls the least that shows it up or down, and centres it when it
// lies left or right of the view. The carets of a batch's steps move forward through the text
// and every edit lies after the caret before it, so once the first step has been shown, showing
// only the last one leaves the view as high as showing each would have, provided no line
// appears or disappears on the way. Sideways, the steps' scrolling is followed from the
// advances of the characters each caret passes (unwrapped), or known not to happen because
// every word fits the view (wrapped). Steps whose effect cannot be foreseen so are shown one by
// one.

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
    if (deferring_ && !canDeferCursor(cursor))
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
    deferredScroll_ = horizontalScrollBar()->value();
    deferredScrollMax_ = horizontalScrollBar()->maximum();
    centred_ = centredBeforeStep_ = {};
    trackedBlock_ = -1;
    wordsFitBlock_ = -1;
    batchMetrics_.emplace(document()->defaultFont(), viewport());
    summedAdvances({}, *batchMetrics_); // measured in the font in use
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
    restoreDeferredScroll();
    setTextCursor(batchCursor_);
}

// The text before a centred selection start is the text now, so Qt's own caret rectangle there
// gives the centre the step chose; only the few characters from there to its caret are summed.
void MemoEdit::restoreDeferredScroll() {
    if (wordWrap() || centredBeforeStep_.start < 0)
        return;
    QTextCursor at(document());
    at.setPosition(qMin(centredBeforeStep_.start, document()->characterCount() - 1));
    const int x = cursorRect(at).center().x() + horizontalScrollBar()->value() +
                  qRound(centredBeforeStep_.extra);
    horizontalScrollBar()->setValue(x - viewport()->width() / 2);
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

qreal MemoEdit::advanceOf(QChar c, const QFontMetricsF& metrics) const {
    qreal& advance = advances_[c.unicode()];
    if (advance < 0)
        advance = metrics.horizontalAdvance(c);
    return advance;
}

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
        width += advanceOf(c, metrics);
    }
    return width;
}

bool MemoEdit::addAdvances(QStringView text, qreal& x) const {
    const qreal tab = document()->defaultTextOption().tabStopDistance();
    for (const QChar c : text) {
        if (c == u'\t' && tab > 0)
            x = (std::floor(x / tab) + 1) * tab;
        else if (c.unicode() > LastSimpleChar)
            return false;
        else
            x += advanceOf(c, *batchMetrics_);
    }
    return true;
}

bool MemoEdit::followCaret(const QTextCursor& cursor, QStringView inserted) {
    const QTextBlock block = cursor.block();
    const int base = block.position();
    const int start = cursor.selectionStart() - base;
    const int caret = cursor.position() - base;
    centredBeforeStep_ = centred_;
    if (start < 0)
        return false; // a selection over several lines
    if (trackedBlock_ != block.blockNumber() || trackedPos_ > start) {
        trackedBlock_ = block.blockNumber();
        trackedPos_ = 0;
        trackedX_ = 0;
    }
    // The text from the place walked to up to the caret: what was just put in when it reaches
    // there, else one read of the line.
    const int from = trackedPos_;
    const int to = qMax(start, caret);
    QString read;
    QStringView text = inserted;
    if (inserted.isEmpty() || start != caret || from + inserted.size() != caret) {
        QTextCursor range(block);
        range.setPosition(base + from);
        range.setPosition(base + to, QTextCursor::KeepAnchor);
        read = range.selectedText();
        text = read;
    }
    qreal x = trackedX_;
    if (!addAdvances(text.first(start - from), x))
        return false;
    trackedPos_ = start;
    trackedX_ = x;
    if (!addAdvances(text.sliced(start - from), x))
        return false;
    const int width = viewport()->width();
    const int left = qRound(document()->documentMargin() + x);
    if (left < deferredScroll_ || left + 1 > deferredScroll_ + width) {
        deferredScroll_ = qBound(0, left - width / 2, deferredScrollMax_);
        centred_ = {base + start, x - trackedX_};
    }
    return true;
}

bool MemoEdit::canDeferCursor(const QTextCursor& cursor, QStringView inserted) {
    if (!wordWrap())
        return followCaret(cursor, inserted);
    // Each line's words are measured once; a replacement measures those it makes.
    if (cursor.blockNumber() == wordsFitBlock_)
        return true;
    if (!staysWithinViewWidth(cursor.block().text()))
        return false;
    wordsFitBlock_ = cursor.blockNumber();
    return true;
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

bool MemoEdit::canDeferReplacement(const QTextCursor& selection, const QString& text) {
    if (text.contains(u'\n'))
        return false;
    const QTextBlock block = document()->findBlock(selection.selectionStart());
    if (!block.contains(selection.selectionEnd()))
        return false;
    if (!wordWrap())
        return std::all_of(text.begin(), text.end(),
                           [](QChar c) { return c.unicode() <= LastSimpleChar || c == u'\t'; });
    if (block.blockNumber() != wordsFitBlock_ && !canDeferCursor(QTextCursor(block)))
        return false;
    // The other words of the line fit already: only the words the new text makes are measured,
    // out to the blanks on either side, read a character at a time since a line can be long.
    const QTextDocument& doc = *document();
    int from = selection.selectionStart();
    while (from > block.position() && !doc.characterAt(from - 1).isSpace())
        --from;
    int to = selection.selectionEnd();
    const int end = block.position() + block.length() - 1;
    while (to < end && !doc.characterAt(to).isSpace())
        ++to;
    QTextCursor before(block);
    before.setPosition(from);
    before.setPosition(selection.selectionStart(), QTextCursor::KeepAnchor);
    QTextCursor after(block);
    after.setPosition(selection.selectionEnd());
    after.setPosition(to, QTextCursor::KeepAnchor);
    return staysWithinViewWidth(before.selectedText() + text + after.selectedText());
}

} // namespace platform
