/*
 * Walks the document's blocks in order and copies each block's text, or, with wrapping on, cuts
 * that text into pieces at the line bounds held by the block's own layout.
 */
#include "edit/printlines.h"

#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

namespace edit {

QStringList printLines(const QPlainTextEdit& memo) {
    QTextDocument* document = memo.document();
    const bool wrapped = memo.lineWrapMode() != QPlainTextEdit::NoWrap;
    auto* layout = qobject_cast<QPlainTextDocumentLayout*>(document->documentLayout());
    QStringList lines;
    lines.reserve(document->blockCount());
    for (QTextBlock block = document->firstBlock(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        if (!wrapped || !layout) {
            lines.append(text);
            continue;
        }
        // Blocks may be laid out lazily. Without this call lineCount() could still be 0, and a
        // long block would come out unwrapped.
        layout->ensureBlockLayout(block);
        const QTextLayout* blockLayout = block.layout();
        if (blockLayout->lineCount() <= 1) {
            lines.append(text);
            continue;
        }
        for (int i = 0; i < blockLayout->lineCount(); ++i) {
            const QTextLine line = blockLayout->lineAt(i);
            lines.append(text.mid(line.textStart(), line.textLength()));
        }
    }
    // "a\n" is two blocks, "a" and "", and gives one line. "a\n\n" keeps one of its empty lines.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace edit
