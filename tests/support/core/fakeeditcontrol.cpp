/*
 * Imitates a text edit control in memory, with the text, selection, undo copy and clipboard held
 * as plain members. Text passes through withCrLf on its way in, so stored line breaks are two
 * characters long and positions count both. Whatever replaces the text also raises the revision
 * and resets the selection.
 */
#include "fakeeditcontrol.h"

#include <QRegularExpression>

#include <algorithm>

namespace testsupport {

namespace {

QString withCrLf(const QString& text) {
    // The pair comes first in the pattern, so it is matched as one break; otherwise "\r\n" would
    // turn into two.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    QString result = text;
    return result.replace(breaks, QStringLiteral("\r\n"));
}

bool isWordCharacter(QChar ch) {
    return ch.isLetterOrNumber() || ch == u'_';
}

} // namespace

void FakeEditControl::setText(const QString& text) {
    text_ = withCrLf(text);
    ++revision_;
    selection_ = {};
    canUndo_ = false;
    modified_ = false;
}

// A negative position means the end of the text and larger ones are cut to it. In a text of 10, -1
// and 4 select 4 to 10.
void FakeEditControl::setSelection(int start, int end) {
    const int length = textLength();
    start = start < 0 ? length : std::min(start, length);
    end = end < 0 ? length : std::min(end, length);
    selection_ = {std::min(start, end), std::max(start, end)};
}

QString FakeEditControl::selectedText() const {
    return text_.mid(selection_.start, selection_.length());
}

bool FakeEditControl::replaceSelection(const QString& text, platform::Undoable undoable) {
    const QString inserted = withCrLf(text);
    // Measured after the line breaks are widened, so a lone "\n" needs room for two. A refusal
    // changes nothing.
    if (textLength() - selection_.length() + inserted.size() > maxLength_) {
        return false;
    }
    if (undoable == platform::Undoable::Yes) {
        undoText_ = text_;
        canUndo_ = true;
    }
    text_.replace(selection_.start, selection_.length(), inserted);
    ++revision_;
    const int caret = selection_.start + static_cast<int>(inserted.size());
    selection_ = {caret, caret};
    modified_ = true;
    return true;
}

void FakeEditControl::cut() {
    copy();
    clearSelection();
}

void FakeEditControl::copy() {
    if (selection_.length() > 0) {
        clipboard_ = selectedText();
    }
}

void FakeEditControl::undo() {
    if (!canUndo_) {
        return;
    }
    // The swap keeps the undone text, so a second undo brings it back.
    std::swap(text_, undoText_);
    ++revision_;
    selection_ = {};
    modified_ = true;
}

int FakeEditControl::findText(const QString& what, int from, int to,
                              platform::FindOptions options) const {
    // The limit applies to where a match starts, so the match itself may run past it.
    const int last = to < 0 ? textLength() : std::min(to, textLength());
    const auto cs = options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (int at = static_cast<int>(text_.indexOf(what, from, cs)); at >= 0 && at <= last;
         at = static_cast<int>(text_.indexOf(what, at + 1, cs))) {
        const bool wordBefore = at > 0 && isWordCharacter(text_[at - 1]);
        const qsizetype after = at + what.size();
        const bool wordAfter = after < text_.size() && isWordCharacter(text_[after]);
        if (!options.wholeWord || (!wordBefore && !wordAfter)) {
            return at;
        }
    }
    return -1;
}

int FakeEditControl::lineFromChar(int pos) const {
    if (pos < 0) {
        pos = selection_.start;
    }
    return static_cast<int>(QStringView(text_).left(pos).count(QStringLiteral("\r\n")));
}

int FakeEditControl::lineIndex(int line) const {
    if (line < 0) {
        line = lineFromChar(selection_.end);
    }
    int start = 0;
    for (int i = 0; i < line; ++i) {
        const int lineBreak = static_cast<int>(text_.indexOf(QStringLiteral("\r\n"), start));
        if (lineBreak < 0) {
            return -1;
        }
        start = lineBreak + 2;
    }
    return start;
}

} // namespace testsupport
