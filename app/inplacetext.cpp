#include "app/inplacetext.h"

#include "platform/core/editcontrol.h"

#include <QPlainTextEdit>
#include <QScrollBar>

namespace app {

namespace {

// The common whole lines at the beginning and the end of `a` and `b`, which do not overlap:
// the edit is the lines between, so a caret keeps its line and a line added at the end comes
// before the text's last, empty line rather than in front of the caret standing on it.
struct CommonEnds {
    int prefix = 0;
    int suffix = 0;
};

bool startsLine(const QString& s, qsizetype at) {
    return at == 0 || s[at - 1] == '\n';
}

CommonEnds commonEnds(const QString& a, const QString& b) {
    const int shorter = int(qMin(a.size(), b.size()));
    int prefix = 0;
    while (prefix < shorter && a[prefix] == b[prefix])
        ++prefix;
    while (prefix > 0 && a[prefix - 1] != '\n')
        --prefix;
    int suffix = 0;
    while (suffix < shorter - prefix && a[a.size() - 1 - suffix] == b[b.size() - 1 - suffix])
        ++suffix;
    while (suffix > 0 && !(startsLine(a, a.size() - suffix) && startsLine(b, b.size() - suffix)))
        --suffix;
    return {prefix, suffix};
}

// Where a position of the old text lies in the new one: unchanged before the edit, moved with
// the lines after it, and inside the edit as far in as the new lines reach.
int mapPosition(int pos, const CommonEnds& ends, int oldLength, int newLength) {
    // The end stays the end, as where one follows a file that grows.
    if (pos == oldLength)
        return newLength;
    if (pos <= ends.prefix)
        return pos;
    if (pos >= oldLength - ends.suffix)
        return pos + newLength - oldLength;
    return ends.prefix + qMin(pos - ends.prefix, newLength - ends.suffix - ends.prefix);
}

} // namespace

bool replaceTextInPlace(platform::EditControl& memo, const QString& text) {
    const QString old = memo.text();
    if (old == text)
        return true;
    const CommonEnds ends = commonEnds(old, text);
    const int oldLength = int(old.size());
    const int newLength = int(text.size());
    const platform::Selection was = memo.selection();
    auto* view = dynamic_cast<QPlainTextEdit*>(&memo);
    const int oldLines = memo.lineCount();
    const int top = view ? view->verticalScrollBar()->value() : 0;
    const int topPosition = memo.lineIndex(memo.firstVisibleLine());

    memo.setSelection(ends.prefix, oldLength - ends.suffix);
    if (!memo.replaceSelection(text.mid(ends.prefix, newLength - ends.suffix - ends.prefix),
                               platform::Undoable::Yes)) {
        memo.setSelection(was.start, was.end);
        return false;
    }
    memo.setSelection(mapPosition(was.start, ends, oldLength, newLength),
                      mapPosition(was.end, ends, oldLength, newLength));
    if (view) {
        // Lines added or removed above the view move it with the text it showed.
        const int shift = topPosition >= oldLength - ends.suffix ? memo.lineCount() - oldLines : 0;
        view->verticalScrollBar()->setValue(top + shift);
    }
    return true;
}

} // namespace app
