#include "platform/memoedit.h"

#include "platform/core/clipboard.h"
#include "platform/editcontroltext.h"
#include "platform/memoaccessible.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QPlainTextDocumentLayout>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextLayout>

namespace platform {

namespace {

const QString crLf = QStringLiteral("\r\n");

// The line break other programs expect on this system's clipboard.
QString clipboardLineBreak() {
#ifdef Q_OS_WIN
    return crLf;
#else
    return QStringLiteral("\n");
#endif
}

} // namespace

MemoEdit::MemoEdit(QWidget* parent) : QPlainTextEdit(parent) {
    static const bool accessible = (QAccessible::installFactory(memoAccessible), true);
    Q_UNUSED(accessible);
    setTabChangesFocus(false);
    viewport()->setMouseTracking(true);
    // The strip left free by the text indent shows the text's background, not the window's.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    applySelectionColors();
    // textChanged comes once for every step of a batch too.
    connect(this, &QPlainTextEdit::textChanged, this, [this] { ++revision_; });
}

int MemoEdit::textLength() const {
    const QTextDocument* doc = document();
    return doc->characterCount() - 1 + doc->blockCount() - 1;
}

Selection MemoEdit::selection() const {
    const QTextCursor cursor = currentCursor();
    return {toWindows(cursor.selectionStart()), toWindows(cursor.selectionEnd())};
}

bool MemoEdit::canUndo() const {
    return document()->isUndoAvailable();
}

QString MemoEdit::text() const {
    return document()->toRawText().replace(QChar::ParagraphSeparator, crLf);
}

void MemoEdit::setText(const QString& text) {
    emit aboutToReplaceText();
    catchUp();
    // Qt wraps a word wider than the view in time that grows with the square of its length (a
    // minute for a 1,000,000-character word): a text holding such a run wraps anywhere instead.
    constexpr qsizetype LongestWordWrapped = 10000;
    setWordWrapMode(hasUnbrokenRunLongerThan(text, LongestWordWrapped)
                        ? QTextOption::WrapAnywhere
                        : QTextOption::WrapAtWordBoundaryOrAnywhere);
    setPlainText(plainTextBreaksAsNormalized(text) ? text : normalizeLineBreaks(text));
    document()->clearUndoRedoStacks();
    document()->setModified(false);
}

void MemoEdit::setSelection(int start, int end) {
    QTextCursor cursor = currentCursor();
    if (start < 0) {
        cursor.clearSelection();
        showCursor(cursor);
        return;
    }
    const int length = textLength();
    if (end < 0 || end > length)
        end = length;
    cursor.setPosition(toQt(start));
    cursor.setPosition(toQt(end), QTextCursor::KeepAnchor);
    showCursor(cursor);
}

QString MemoEdit::selectedText() const {
    return currentCursor().selectedText().replace(QChar::ParagraphSeparator, crLf);
}

bool MemoEdit::fits(int insertedLength, int removedLength) const {
    return qint64(textLength()) - removedLength + insertedLength <= maxLength();
}

bool MemoEdit::replaceSelection(const QString& text, Undoable undoable) {
    const QString normalized = normalizeLineBreaks(text);
    if (!fits(windowsLength(normalized), selection().length()))
        return false;
    if (deferring_ && !canDeferReplacement(currentCursor(), normalized))
        stopDeferring();
    QTextDocument* doc = document();
    QTextCursor cursor = currentCursor();
    // The advances walked up to a place the edit changes no longer hold.
    if (cursor.blockNumber() == trackedBlock_ &&
        cursor.selectionStart() < cursor.block().position() + trackedPos_)
        trackedBlock_ = -1;
    if (undoable == Undoable::Yes) {
        // The undoable replacements of one batch are one step for Undo.
        if (batchHasUndoStep_)
            cursor.joinPreviousEditBlock();
        else
            cursor.beginEditBlock();
        cursor.insertText(normalized);
        cursor.endEditBlock();
        batchHasUndoStep_ = batchDepth_ > 0;
    } else {
        const bool undoEnabled = doc->isUndoRedoEnabled();
        doc->setUndoRedoEnabled(false);
        cursor.insertText(normalized);
        doc->setUndoRedoEnabled(undoEnabled);
        doc->clearUndoRedoStacks();
        doc->setModified(true);
        batchHasUndoStep_ = false;
    }
    if (deferring_) {
        emit textChanged();
        const bool foreseen = canDeferCursor(cursor, normalized);
        signalDeferredSelection(cursor);
        batchCursor_ = cursor;
        if (!foreseen)
            stopDeferring();
        return true;
    }
    setTextCursor(cursor);
    if (batchDepth_ > 0)
        startDeferring();
    return true;
}

void MemoEdit::insertUserText(const QString& text) {
    catchUp();
    const QString normalized = normalizeLineBreaks(text);
    if (!fits(windowsLength(normalized), selection().length())) {
        refuseInput();
        return;
    }
    QTextCursor cursor = textCursor();
    cursor.insertText(normalized);
    setTextCursor(cursor);
    ensureCursorVisible();
}

void MemoEdit::refuseInput() {
    QApplication::beep();
    emit inputRefused();
}

void MemoEdit::cut() {
    catchUp();
    if (isReadOnly() || !textCursor().hasSelection())
        return;
    copy();
    clearSelection();
}

void MemoEdit::copy() {
    const QTextCursor cursor = currentCursor();
    if (!cursor.hasSelection())
        return;
    const QString text =
        cursor.selectedText().replace(QChar::ParagraphSeparator, clipboardLineBreak());
    if (clipboard_)
        clipboard_->setText(text);
    else
        QGuiApplication::clipboard()->setText(text);
}

void MemoEdit::paste() {
    if (isReadOnly())
        return;
    const QString text = clipboard_ ? clipboard_->text() : QGuiApplication::clipboard()->text();
    if (!text.isEmpty())
        insertUserText(text);
}

void MemoEdit::clearSelection() {
    catchUp();
    QTextCursor cursor = textCursor();
    if (isReadOnly() || !cursor.hasSelection())
        return;
    cursor.removeSelectedText();
    setTextCursor(cursor);
}

void MemoEdit::undo() {
    catchUp();
    QPlainTextEdit::undo();
}

void MemoEdit::emptyUndoBuffer() {
    catchUp();
    QTextDocument* doc = document();
    const bool modified = doc->isModified();
    doc->clearUndoRedoStacks();
    if (!modified)
        return;
    // The document counts a text as unmodified when the undo history stands where it stood at
    // the last clear of the flag; emptied, that is where a later undo ends. Set afresh, the flag
    // holds until it is cleared again. Unseen: the flag ends as it began.
    const QSignalBlocker quiet(doc);
    doc->setModified(false);
    doc->setModified(true);
}

bool MemoEdit::isModified() const {
    return document()->isModified();
}

void MemoEdit::setModified(bool modified) {
    document()->setModified(modified);
}

int MemoEdit::toWindows(int qtPos) const {
    const QTextDocument* doc = document();
    qtPos = qBound(0, qtPos, doc->characterCount() - 1);
    return qtPos + doc->findBlock(qtPos).blockNumber();
}

int MemoEdit::toQt(int windowsPos) const {
    const QTextDocument* doc = document();
    windowsPos = qBound(0, windowsPos, textLength());
    // A search and its selection ask about the line of the last answer or one a little after
    // it: walking there from the last answer beats a search from the top.
    QTextBlock block = doc->findBlockByNumber(toQtHint_);
    if (block.isValid()) {
        int number = toQtHint_;
        int start = block.position() + number;
        for (int steps = 0; start <= windowsPos && steps < 16; ++steps) {
            // The next line starts after this one's characters and its CR LF.
            const int nextStart = start + block.length() + 1;
            const QTextBlock next = block.next();
            if (windowsPos < nextStart || !next.isValid()) {
                toQtHint_ = number;
                return start - number + qMin(windowsPos - start, block.length() - 1);
            }
            block = next;
            start = nextStart;
            ++number;
        }
    }
    // Every block before the one sought adds at least its CR LF, so the block number is at most
    // half the position.
    int low = 0;
    int high = qMin(doc->blockCount() - 1, windowsPos / 2);
    while (low < high) {
        const int middle = low + (high - low + 1) / 2;
        if (doc->findBlockByNumber(middle).position() + middle <= windowsPos)
            low = middle;
        else
            high = middle - 1;
    }
    toQtHint_ = low;
    block = doc->findBlockByNumber(low);
    return block.position() + qMin(windowsPos - (block.position() + low), block.length() - 1);
}

int MemoEdit::windowsBlockStart(const QTextBlock& block) const {
    return block.position() + block.blockNumber();
}

int MemoEdit::findText(const QString& what, int from, int to, FindOptions options) const {
    const int length = textLength();
    if (to < 0 || to > length)
        to = length;
    from = qMax(from, 0);
    if (what.isEmpty() || to - from < what.size())
        return -1;
    const QStringList parts = what.split(crLf);
    for (const QString& part : parts) {
        if (part.contains(u'\r') || part.contains(u'\n'))
            return -1; // the text holds no lone CR or LF
    }
    if (parts.size() > 1)
        return findAcrossLines(parts, from, to, options);
    const int lastStart = to - int(what.size());
    QTextBlock block = document()->findBlock(toQt(from));
    for (int start = windowsBlockStart(block); block.isValid() && start <= lastStart;
         start += block.length() + 1, block = block.next()) {
        const int at = findInBlock(block, what, from - start, lastStart - start, options);
        if (at >= 0)
            return start + at;
    }
    return -1;
}

// A line can be the whole text, and a search from a hit usually finds the next one near it: the
// line is read in pieces that grow from a small one, each with the characters around it that
// a whole-word match looks at.
int MemoEdit::findInBlock(const QTextBlock& block, const QString& what, int from, int lastStart,
                          FindOptions options) const {
    const int length = block.length() - 1;
    constexpr int ShortLine = 4096;
    if (length <= ShortLine)
        return int(findInLine(block.text(), what, from, lastStart, options));
    from = qMax(from, 0);
    lastStart = qMin(lastStart, length - int(what.size()));
    QTextCursor piece(block);
    for (int size = 256; from <= lastStart; from += size, size = qMin(size * 2, 1 << 16)) {
        const int first = qMax(from - 1, 0);
        const int last = qMin(from + size + int(what.size()), length);
        piece.setPosition(block.position() + first);
        piece.setPosition(block.position() + last, QTextCursor::KeepAnchor);
        const QString text = piece.selectedText();
        const qsizetype at =
            findInLine(text, what, from - first, qMin(lastStart, from + size - 1) - first, options);
        if (at >= 0)
            return first + int(at);
    }
    return -1;
}

int MemoEdit::findAcrossLines(const QStringList& parts, int from, int to,
                              FindOptions options) const {
    const Qt::CaseSensitivity cs = options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const int lastStart = to - int(parts.join(crLf).size());
    const QString& first = parts.first();
    const QString& last = parts.last();
    QTextBlock block = document()->findBlock(toQt(from));
    for (int blockStart = windowsBlockStart(block); block.isValid();
         blockStart += block.length() + 1, block = block.next()) {
        const QString text = block.text();
        const qsizetype offset = text.size() - first.size();
        const int start = blockStart + int(offset);
        if (start > lastStart)
            return -1;
        if (offset < 0 || start < from || QStringView(text).mid(offset).compare(first, cs) != 0)
            continue;
        if (options.wholeWord && offset > 0 && isWordChar(text[offset - 1]))
            continue;
        QTextBlock next = block.next();
        qsizetype i = 1;
        for (; i + 1 < parts.size() && next.isValid(); ++i, next = next.next()) {
            if (next.text().compare(parts[i], cs) != 0)
                break;
        }
        if (i + 1 < parts.size() || !next.isValid())
            continue;
        const QString lastText = next.text();
        if (!lastText.startsWith(last, cs))
            continue;
        if (options.wholeWord && lastText.size() > last.size() && isWordChar(lastText[last.size()]))
            continue;
        return start;
    }
    return -1;
}

void MemoEdit::layOutUpTo(const QTextBlock& last) const {
    auto* layout = qobject_cast<QPlainTextDocumentLayout*>(document()->documentLayout());
    if (!wordWrap() || !layout)
        return; // unwrapped, every block is one line
    for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next()) {
        layout->ensureBlockLayout(block);
        if (block == last)
            return;
    }
}

int MemoEdit::lineOfQtPosition(int qtPos) const {
    const QTextBlock block = document()->findBlock(qtPos);
    if (!wordWrap())
        return block.blockNumber();
    layOutUpTo(block);
    const QTextLine line = block.layout()->lineForTextPosition(qtPos - block.position());
    return block.firstLineNumber() + (line.isValid() ? line.lineNumber() : 0);
}

int MemoEdit::selectionStartLine() const {
    return lineOfQtPosition(currentCursor().selectionStart());
}

int MemoEdit::lineCount() const {
    catchUp();
    if (!wordWrap())
        return document()->blockCount();
    layOutUpTo(document()->lastBlock());
    return document()->lineCount();
}

int MemoEdit::lineFromChar(int pos) const {
    catchUp();
    return pos < 0 ? selectionStartLine() : lineOfQtPosition(toQt(pos));
}

int MemoEdit::lineIndex(int line) const {
    catchUp();
    if (line < 0)
        line = selectionStartLine();
    if (!wordWrap()) {
        const QTextBlock block = document()->findBlockByNumber(line);
        return block.isValid() ? windowsBlockStart(block) : -1;
    }
    auto* layout = qobject_cast<QPlainTextDocumentLayout*>(document()->documentLayout());
    for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next()) {
        if (layout)
            layout->ensureBlockLayout(block);
        const int inBlock = line - block.firstLineNumber();
        if (inBlock < block.lineCount()) {
            const QTextLine textLine = block.layout()->lineAt(inBlock);
            return toWindows(block.position() + (textLine.isValid() ? textLine.textStart() : 0));
        }
    }
    return -1;
}

int MemoEdit::firstVisibleLine() const {
    catchUp();
    const QTextBlock top = firstVisibleBlock();
    if (!wordWrap())
        return top.blockNumber();
    layOutUpTo(top);
    const qreal blockTop = blockBoundingGeometry(top).translated(contentOffset()).top();
    const QTextLayout* layout = top.layout();
    // Scrolling leaves a pixel or so of the line above showing; it is not counted.
    for (int i = 0; i < layout->lineCount(); ++i) {
        if (blockTop + layout->lineAt(i).rect().center().y() > 0)
            return top.firstLineNumber() + i;
    }
    return top.firstLineNumber();
}

void MemoEdit::setHideSelection(bool hide) {
    catchUp();
    hideSelection_ = hide;
    applySelectionColors();
}

// Without the focus the selection is painted with the Inactive colours: hidden means painted as
// plain text, shown means painted as with the focus.
void MemoEdit::applySelectionColors() {
    QPalette p = palette();
    const QColor background =
        p.color(QPalette::Active, hideSelection_ ? QPalette::Base : QPalette::Highlight);
    const QColor foreground =
        p.color(QPalette::Active, hideSelection_ ? QPalette::Text : QPalette::HighlightedText);
    if (p.color(QPalette::Inactive, QPalette::Highlight) == background &&
        p.color(QPalette::Inactive, QPalette::HighlightedText) == foreground)
        return;
    p.setColor(QPalette::Inactive, QPalette::Highlight, background);
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, foreground);
    setPalette(p);
}

QList<QPair<int, int>> MemoEdit::visibleRanges() const {
    QList<QPair<int, int>> ranges;
    const QRect view = viewport()->rect();
    const QPointF offset = contentOffset();
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const QRectF box = blockBoundingGeometry(block).translated(offset);
        if (box.top() > view.bottom())
            break;
        const QTextLayout* layout = block.layout();
        if (!block.isVisible() || !layout)
            continue;
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const qreal top = box.top() + line.y();
            if (top + line.height() < view.top())
                continue;
            if (top > view.bottom())
                break;
            ranges.append({block.position() + line.xToCursor(view.left() - box.left()),
                           block.position() + line.xToCursor(view.right() - box.left())});
        }
    }
    return ranges;
}

void MemoEdit::paintEvent(QPaintEvent* event) {
    keepLongLinesShaped();
    QPlainTextEdit::paintEvent(event);
}

// Qt drops a line's shaped text once it has drawn it, and shapes the whole line again for the
// next caret blink or paint, however little of it shows: for a long line that is nearly all of
// the work. Kept, the text costs memory only for the lines that are long.
void MemoEdit::keepLongLinesShaped() {
    constexpr int LongLine = 4096;
    const int bottom = viewport()->height();
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        if (block.length() > LongLine && block.layout())
            block.layout()->setCacheEnabled(true);
        if (blockBoundingGeometry(block).translated(contentOffset()).bottom() > bottom)
            break;
    }
}

int MemoEdit::clientOriginScreenY() const {
    catchUp();
    return viewport()->mapToGlobal(QPoint(0, 0)).y();
}

int MemoEdit::lineHeight() const {
    return fontMetrics().height();
}

void MemoEdit::repaintNow() {
    catchUp();
    viewport()->repaint();
}

void MemoEdit::setTextIndent(int points) {
    catchUp();
    indentPoints_ = points;
    setViewportMargins(qRound(points * logicalDpiX() / 72.0), 0, 0, 0);
}

void MemoEdit::setWordWrap(bool wrap) {
    catchUp();
    setLineWrapMode(wrap ? WidgetWidth : NoWrap);
}

} // namespace platform
