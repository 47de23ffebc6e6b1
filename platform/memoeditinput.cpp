/*
 * Decides which keys, composed text, pastes and drops the base editor gets and which are answered
 * here. A key passes event() first, where window shortcuts are left to the window, and then
 * keyPressEvent(), which tries shortcuts and Tab, clipboard keys, Insert, Enter and typed text in
 * that order. Typed and composed text is measured with fits() before it goes in, while Enter,
 * pastes and drops of text go through insertUserText(). Drags holding local files are left for the
 * window.
 */
#include "platform/editcontroltext.h"
#include "platform/memoedit.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QUrl>
#include <algorithm>

// Key, mouse, drop and input-method handling of MemoEdit.

namespace platform {

namespace {

// The keypad flag is dropped so that exact comparisons match keypad keys too: Shift with the
// keypad's Insert then equals Qt::ShiftModifier.
Qt::KeyboardModifiers modifiersOf(const QKeyEvent* event) {
    return event->modifiers() & ~Qt::KeypadModifier;
}

// Qt's redo keys: the program has no Redo, so the control must not redo by itself either.
bool isRedoKey(const QKeySequence& keys) {
    return keys == QKeySequence(Qt::CTRL | Qt::Key_Y) ||
           keys == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
}

enum class ClipboardKey { None, Cut, Copy, Paste };

ClipboardKey clipboardKey(const QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = modifiersOf(event);
    if (modifiers == Qt::ShiftModifier && event->key() == Qt::Key_Delete)
        return ClipboardKey::Cut;
    if (modifiers == Qt::ShiftModifier && event->key() == Qt::Key_Insert)
        return ClipboardKey::Paste;
    if (modifiers == Qt::ControlModifier && event->key() == Qt::Key_Insert)
        return ClipboardKey::Copy;
    return ClipboardKey::None;
}

bool isTab(const QKeyEvent* event) {
    return event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
}

// Enter, also with Shift or Ctrl, which Qt would turn into a soft line break or ignore.
bool isEnter(const QKeyEvent* event) {
    return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
           !(event->modifiers() & (Qt::AltModifier | Qt::MetaModifier));
}

// The empty check is needed because all_of is true for an empty range, as with a lone Shift.
// Backspace carries a control character, so it does not count as typing.
bool typesText(const QKeyEvent* event) {
    const QString text = event->text();
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

// One local file among several URLs is enough; a drag of web links alone is not a file drag.
bool hasLocalFiles(const QMimeData* mime) {
    if (!mime->hasUrls())
        return false;
    const QList<QUrl> urls = mime->urls();
    return std::any_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); });
}

} // namespace

// Redo keys count even when windowShortcuts_ does not list them: event() ignores them and
// keyPressEvent() then swallows them, so neither step reaches the base editor's redo.
bool MemoEdit::isWindowShortcut(const QKeyEvent* event) const {
    const QKeySequence keys(QKeyCombination(modifiersOf(event), Qt::Key(event->key())));
    return isRedoKey(keys) || windowShortcuts_.contains(keys);
}

bool MemoEdit::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (isWindowShortcut(key)) {
            key->ignore(); // the window's action takes it
            return true;
        }
        // Accepting the override makes Qt deliver the combination as an ordinary key press, which
        // keyPressEvent() turns into a request signal.
        if (clipboardKey(key) != ClipboardKey::None) {
            key->accept();
            return true;
        }
    }
    return QPlainTextEdit::event(event);
}

void MemoEdit::keyPressEvent(QKeyEvent* event) {
    // Ends a deferred batch first, so that textCursor() and the listeners of keyDown see the real
    // caret.
    catchUp();
    emit keyDown(event);
    if (isWindowShortcut(event) || isTab(event)) {
        event->accept();
        return;
    }
    switch (clipboardKey(event)) {
    case ClipboardKey::Cut:
        emit cutRequested();
        return;
    case ClipboardKey::Copy:
        emit copyRequested();
        return;
    case ClipboardKey::Paste:
        emit pasteRequested();
        return;
    case ClipboardKey::None:
        break;
    }
    if (event->key() == Qt::Key_Insert && event->modifiers() == Qt::NoModifier) {
        setOverwriteMode(!overwriteMode());
        event->accept();
        return;
    }
    if (!isReadOnly() && isEnter(event)) {
        insertUserText(QStringLiteral("\n"));
        event->accept();
        return;
    }
    if (!isReadOnly() && typesText(event)) {
        // fits() gets the length going in and the length coming out. Typing x over a selection of
        // length 5 asks for 1 and 5; in overwrite mode inside a line, 1 and 1; at a line's end, 1
        // and 0.
        const QTextCursor cursor = textCursor();
        // Overwrite mode replaces one character unless the caret ends its line.
        const int removed = cursor.hasSelection()                     ? selection().length()
                            : overwriteMode() && !cursor.atBlockEnd() ? 1
                                                                      : 0;
        if (!fits(windowsLength(event->text()), removed)) {
            refuseInput();
            event->accept();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void MemoEdit::keyReleaseEvent(QKeyEvent* event) {
    emit keyUp(event);
    QPlainTextEdit::keyReleaseEvent(event);
}

void MemoEdit::inputMethodEvent(QInputMethodEvent* event) {
    catchUp();
    if (event->commitString().isEmpty()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    // The event is rebuilt so that the commit can be left out when it does not fit, while the
    // preedit text still reaches the base class and keeps the composition in step.
    QInputMethodEvent normalized(event->preeditString(), event->attributes());
    const QString commit = normalizeLineBreaks(event->commitString());
    if (fits(windowsLength(commit), selection().length() + event->replacementLength()))
        normalized.setCommitString(commit, event->replacementStart(), event->replacementLength());
    else
        refuseInput();
    QPlainTextEdit::inputMethodEvent(&normalized);
}

void MemoEdit::mouseMoveEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseMoveEvent(event);
    emit mouseMoved();
}

// The base handler is not called, since it would open Qt's own menu.
void MemoEdit::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    emit contextMenuRequested(event->globalPos());
}

void MemoEdit::dragEnterEvent(QDragEnterEvent* event) {
    if (hasLocalFiles(event->mimeData())) {
        event->ignore(); // files are opened by the window
        return;
    }
    QPlainTextEdit::dragEnterEvent(event);
}

void MemoEdit::dragMoveEvent(QDragMoveEvent* event) {
    if (hasLocalFiles(event->mimeData())) {
        event->ignore();
        return;
    }
    QPlainTextEdit::dragMoveEvent(event);
}

void MemoEdit::dropEvent(QDropEvent* event) {
    if (hasLocalFiles(event->mimeData())) {
        event->ignore();
        return;
    }
    QPlainTextEdit::dropEvent(event);
}

bool MemoEdit::canInsertFromMimeData(const QMimeData* source) const {
    return !isReadOnly() && source->hasText() && !hasLocalFiles(source);
}

void MemoEdit::insertFromMimeData(const QMimeData* source) {
    if (canInsertFromMimeData(source))
        insertUserText(source->text());
}

void MemoEdit::changeEvent(QEvent* event) {
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        applySelectionColors();
}

} // namespace platform
