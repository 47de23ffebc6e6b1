#include "edit/search.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

namespace edit {

namespace {

// Lets the screen catch up while keeping clicks and keys queued, so a second Find Next cannot
// start inside the first one.
void updateScreen() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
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
    const BusyCursor busy;
    if (start > memo.textLength())
        return -1;
    return memo.findText(text, start, -1, options);
}

void endOfText(SearchState& state, const SearchHost& host) {
    host.system.beep();
    const int start = host.memo.selection().start;
    host.memo.setSelection(start, start);
    updateScreen();
    host.prompts.message(platform::MessageKind::Information, EndOfTextMessage,
                         platform::Buttons::Ok);
    updateScreen();
    state = SearchState{};
}

QString tooLongMessage(const platform::EditControl& memo) {
    return QStringLiteral("Cannot replace: the text would exceed %1 characters.")
        .arg(memo.maxLength());
}

} // namespace

void FindNextMatch(const QString& text, platform::FindOptions options, SearchState& state,
                   const SearchHost& host) {
    // The dialogs never submit an empty text; an empty one would match everywhere.
    if (text.isEmpty())
        return;
    if (text != state.LastText)
        state.Start = 0;
    const int hit = findFrom(text, options, state.Start, host.memo);
    if (hit < 0) {
        endOfText(state, host);
        return;
    }
    host.memo.setSelection(hit, hit + int(text.size()));
    state.Start = host.memo.selection().end + 1;
    state.LastText = text;
}

void replaceMatches(const ReplaceRequest& request, SearchState& state, const SearchHost& host) {
    if (request.findWhat.isEmpty())
        return;
    do {
        if (host.memo.selectedText() != request.findWhat)
            FindNextMatch(request.findWhat, request.options, state, host);
        if (host.memo.selection().length() == 0)
            return;
        // A replacement that does not fit would leave the hit selected, and Replace All would
        // try it again for ever.
        if (!host.memo.replaceSelection(request.replaceWith, false)) {
            host.prompts.message(platform::MessageKind::Warning, tooLongMessage(host.memo),
                                 platform::Buttons::Ok);
            return;
        }
        state.Start = host.memo.selection().end + 1;
        if (host.memoChange)
            host.memoChange();
    } while (request.replaceAll);
}

} // namespace edit
