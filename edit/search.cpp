#include "edit/search.h"

#include <QCursor>
#include <QGuiApplication>

namespace edit {

namespace {

// Lets the screen catch up while keeping clicks and keys queued, so a second Find Next cannot
// start inside the first one.
void updateScreen(const SearchHost& host) {
    host.events.processPendingExceptInput();
}

class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

int findFrom(const QString& text, platform::FindOptions options, int start,
             const platform::EditControl& memo) {
    if (start > memo.textLength())
        return -1;
    return memo.findText(text, start, -1, options);
}

void endOfText(SearchState& state, const SearchHost& host) {
    host.system.beep();
    const int start = host.memo.selection().start;
    host.memo.setSelection(start, start);
    updateScreen(host);
    host.prompts.message(platform::MessageKind::Information, EndOfTextMessage,
                         platform::Buttons::Ok);
    updateScreen(host);
    state = SearchState{};
}

QString tooLongMessage(const platform::EditControl& memo) {
    return QStringLiteral("Cannot replace: the text would exceed %1 characters.")
        .arg(memo.maxLength());
}

// Selects the next occurrence as FindNextMatch does; false at the end of the text, where the
// caller shows the end.
bool selectNextMatch(const QString& text, platform::FindOptions options, SearchState& state,
                     const SearchHost& host) {
    if (text != state.LastText)
        state.Start = 0;
    const int hit = findFrom(text, options, state.Start, host.memo);
    if (hit < 0)
        return false;
    host.memo.setSelection(hit, hit + int(text.size()));
    state.Start = host.memo.selection().end + 1;
    state.LastText = text;
    return true;
}

enum class ReplaceEnd { Done, EndOfText, TooLong };

// The replacements of one Replace or Replace All, shown as one change of the text control.
ReplaceEnd replaceInBatch(const ReplaceRequest& request, SearchState& state,
                          const SearchHost& host) {
    // One busy cursor for the lot: each change of it is a round trip to the display server.
    const BusyCursor busy;
    const platform::BatchEdit batch(host.memo);
    do {
        if (host.memo.selectedText() != request.findWhat &&
            !selectNextMatch(request.findWhat, request.options, state, host))
            return ReplaceEnd::EndOfText;
        // A replacement that does not fit would leave the hit selected, and Replace All would
        // try it again for ever.
        if (!host.memo.replaceSelection(request.replaceWith, platform::Undoable::Yes))
            return ReplaceEnd::TooLong;
        state.Start = host.memo.selection().end + 1;
        if (host.memoChange)
            host.memoChange();
    } while (request.replaceAll);
    return ReplaceEnd::Done;
}

} // namespace

void FindNextMatch(const QString& text, platform::FindOptions options, SearchState& state,
                   const SearchHost& host) {
    // The dialogs never submit an empty text; an empty one would match everywhere.
    if (text.isEmpty())
        return;
    bool found = false;
    {
        const BusyCursor busy;
        found = selectNextMatch(text, options, state, host);
    }
    if (!found)
        endOfText(state, host);
}

void replaceMatches(const ReplaceRequest& request, SearchState& state, const SearchHost& host) {
    if (request.findWhat.isEmpty())
        return;
    // The batch is over before a box shows the screen.
    switch (replaceInBatch(request, state, host)) {
    case ReplaceEnd::Done:
        break;
    case ReplaceEnd::EndOfText:
        endOfText(state, host);
        break;
    case ReplaceEnd::TooLong:
        host.prompts.message(platform::MessageKind::Warning, tooLongMessage(host.memo),
                             platform::Buttons::Ok);
        break;
    }
}

} // namespace edit
