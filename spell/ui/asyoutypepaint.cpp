// The waves under the underlined words, painted over the text the control has painted.
#include "spell/ui/asyoutype.h"

#include "platform/memoedit.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace spell::ui {

namespace {

// One period of the red wave, tiled under a word: far cheaper than drawing a line per word.
const QPixmap& waveTile() {
    static const QPixmap tile = [] {
        QPixmap pixmap(4, 3);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setPen(QPen(Qt::red, 1));
        painter.drawPolyline(QPolygon({{0, 2}, {1, 1}, {2, 0}, {3, 1}}));
        return pixmap;
    }();
    return tile;
}

// The wave under x0..x1 with its lowest points on y.
void drawWave(QPainter& painter, int x0, int x1, int y) {
    if (x1 > x0)
        painter.drawTiledPixmap(QRect(x0, y - 2, x1 - x0, 3), waveTile(), QPoint(x0 % 4, 0));
}

} // namespace

// The underlines are painted over the text once the control has painted it: drawing them as
// formats of the text would make Qt lay out or draw each line again.
bool SpellAsYouType::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize)
        scheduleShow();
    if (event->type() != QEvent::Paint || painting_ || underlines_.isEmpty())
        return QObject::eventFilter(watched, event);
    {
        const QScopedValueRollback guard(painting_, true);
        QCoreApplication::sendEvent(watched, event);
    }
    paintUnderlines(static_cast<QPaintEvent*>(event)->rect());
    return true;
}

namespace {

using WaveSpan = SpellAsYouType::WaveSpan;

std::pair<WaveSpan, WaveSpan> waveSpans(const QTextBlock& block, int start, int end) {
    const QTextLayout& layout = *block.layout();
    const QTextLine from = layout.lineForTextPosition(start - block.position());
    const QTextLine to = layout.lineForTextPosition(end - block.position());
    if (!from.isValid() || !to.isValid())
        return {};
    const qreal x0 = from.cursorToX(start - block.position());
    const qreal x1 = to.cursorToX(end - block.position());
    if (from.lineNumber() == to.lineNumber())
        return {{from.lineNumber(), x0, x1, from.y() + from.height()}, {}};
    return {{from.lineNumber(), x0, from.x() + from.naturalTextWidth(), from.y() + from.height()},
            {to.lineNumber(), to.x(), x1, to.y() + to.height()}};
}

} // namespace

QList<QTextCursor> SpellAsYouType::underlines() const {
    QList<QTextCursor> words;
    for (const Underline& underline : underlines_)
        words << underline.word;
    return words;
}

void SpellAsYouType::paintUnderlines(const QRect& area) {
    QPainter painter(memo_.viewport());
    const QTextDocument& document = *memo_.document();
    const QAbstractTextDocumentLayout& layout = *document.documentLayout();
    // Where the current block's layout lies in the view: from a caret rectangle for the first.
    QTextBlock block;
    QPointF origin;
    for (Underline& underline : underlines_) {
        const int start = underline.word.selectionStart();
        if (!block.contains(start)) {
            const QTextBlock next = document.findBlock(start);
            if (block.isValid()) {
                // Down past the lines between, as the control stacks them.
                for (; block.isValid() && block != next; block = block.next())
                    origin.ry() += layout.blockBoundingRect(block).height();
            } else {
                block = next;
                const QTextLine first = block.layout()->lineAt(0);
                if (!first.isValid())
                    continue;
                const QRect caret = memo_.cursorRect(QTextCursor(block));
                origin = QPointF(caret.left() - first.cursorToX(0), caret.top() - first.y());
            }
        }
        // The spans hold while the block keeps its length; an edit not yet looked at has
        // changed it.
        if (underline.blockLength != block.length()) {
            std::tie(underline.first, underline.second) =
                waveSpans(block, start, underline.word.selectionEnd());
            underline.blockLength = block.length();
        }
        for (const WaveSpan* span : {&underline.first, &underline.second}) {
            if (span->lineNumber < 0)
                continue;
            const int bottom = int(origin.y() + span->bottom) - 1;
            if (bottom < area.top() - 2 || bottom - 3 > area.bottom())
                continue;
            drawWave(painter, int(origin.x() + span->x0), int(origin.x() + span->x1), bottom);
        }
    }
}

} // namespace spell::ui
