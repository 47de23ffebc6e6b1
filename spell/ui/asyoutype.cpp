/*
 * Keeps a record of the unknown words in each text block and turns those in view into underlines.
 * An edit corrects or drops the records of the blocks it touched, and zero-interval timers then
 * run the slower work from the event loop: one gathers the words in view, one walks the rest of
 * the text in slices, one looks at the dictionary again. Both passes share the records, so a block
 * that one has checked costs the other little more than a test. An exception while checking
 * switches the whole feature off.
 */
#include "spell/ui/asyoutype.h"

#include "platform/core/prompts.h"
#include "platform/memoedit.h"
#include "spell/engine/dictionary.h"
#include "spell/ui/spell32.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

using platform::Buttons;
using platform::MessageKind;

namespace spell::ui {

namespace {

// The longest the idle pass keeps the event loop waiting.
constexpr qint64 IdleSliceNs = 5'000'000;
// A longer line is checked in parts: what shows first, the rest a piece at a time when idle.
constexpr int LongLine = 4096;
constexpr int IdlePiece = 4096;
// Checked beyond the view's edges, so that a short scroll finds its words checked.
constexpr int ViewMargin = 256;
// An edit at most this long that leaves the caret behind it is the user typing.
constexpr int TypedLength = 2;

// The files and rules the underlines are made with.
QString madeWith(const TDictionary& dictionary, bool skipAddresses) {
    // The last character carries the address rule, so that a change of that rule alone makes a
    // different string and reopenDictionary starts over.
    return dictionary.DictionaryFile() + u'\n' + dictionary.SecondDictionaryFile() + u'\n' +
           dictionary.UserDictionaryFile() + (skipAddresses ? u'\n' : u'\0');
}

} // namespace

SpellAsYouType::SpellAsYouType(platform::MemoEdit& memo, TSpellDlg& spell,
                               platform::Prompts& prompts)
    : memo_(memo), spell_(spell), prompts_(prompts),
      unknown_([this](const std::string& word) { return isUnknown(word); }) {
    for (QTimer* timer : {&show_, &idle_, &reopen_}) {
        timer->setSingleShot(true);
        timer->setInterval(0);
    }
    connect(&show_, &QTimer::timeout, this, &SpellAsYouType::showVisible);
    connect(&idle_, &QTimer::timeout, this, &SpellAsYouType::checkWhenIdle);
    connect(&reopen_, &QTimer::timeout, this, &SpellAsYouType::reopenDictionary);
    connect(memo.document(), &QTextDocument::contentsChange, this, &SpellAsYouType::contentsChange);
    connect(memo.verticalScrollBar(), &QScrollBar::valueChanged, this,
            &SpellAsYouType::scheduleShow);
    connect(memo.horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &SpellAsYouType::scheduleShow);
    // Typing sets typedEnd_ to where the caret lands, so a caret found elsewhere has left the
    // word, and the word may now be underlined.
    connect(&memo, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        if (typedEnd_ >= 0 && memo_.textCursor().position() != typedEnd_) {
            typedEnd_ = -1;
            scheduleShow();
        }
    });
    memo.viewport()->installEventFilter(this);
    connect(&spell, &TSpellDlg::knownWordsChanged, this, &SpellAsYouType::dropKnownWords);
    // Several settings often change together: the dictionary opens once for all of them.
    connect(&spell, &TSpellDlg::dictionaryChanged, &reopen_, qOverload<>(&QTimer::start));
    // A change of settings while the check ran was put off until now.
    connect(&spell, &TSpellDlg::checkEnded, this, [this] {
        if (on_)
            reopen_.start();
    });
}

SpellAsYouType::~SpellAsYouType() {
    removeAdded();
    if (!on_)
        return;
    try {
        spell_.releaseDictionary();
    } catch (const std::exception&) {
        // Closing at the end of the program: the words added were written when added.
    }
}

bool SpellAsYouType::setOn(bool on) {
    if (on == on_)
        return true;
    if (!on) {
        on_ = false;
        show_.stop();
        idle_.stop();
        reopen_.stop();
        forgetAll();
        shown_.reset();
        underlines_.clear();
        memo_.viewport()->update();
        try {
            spell_.releaseDictionary();
        } catch (const std::exception& error) {
            prompts_.message(MessageKind::Error, QString::fromLocal8Bit(error.what()), Buttons::Ok);
        }
        return true;
    }
    try {
        if (!spell_.holdDictionary()) {
            prompts_.message(MessageKind::Error, spell_.dictionaryOpenError(), Buttons::Ok);
            return false;
        }
    } catch (const std::exception& error) {
        prompts_.message(MessageKind::Error, QString::fromLocal8Bit(error.what()), Buttons::Ok);
        return false;
    }
    on_ = true;
    restart();
    return true;
}

// The dictionary is fetched anew for each word, so unknown_ keeps working after a reopening; with
// none held no word counts as unknown.
bool SpellAsYouType::isUnknown(const std::string& word) {
    TDictionary* dictionary = spell_.heldDictionary();
    return dictionary && !dictionary->Lookup(word) && !spell_.remembered().isSkipped(word);
}

void SpellAsYouType::restart() {
    if (TDictionary* dictionary = spell_.heldDictionary())
        files_ = madeWith(*dictionary, spell_.SkipAddresses());
    skip_ = spell_.SkipAddresses() ? Skip::Addresses : Skip::Nothing;
    forgetAll();
    shown_.reset();
    blockCount_ = memo_.document()->blockCount();
    idleFrom_ = 0;
    scheduleShow();
    idle_.start();
}

void SpellAsYouType::reopenDictionary() {
    if (!on_)
        return;
    // A running check keeps its dictionary; it is looked at again when the check ends.
    if (spell_.isChecking())
        return;
    try {
        if (!spell_.holdDictionary()) {
            prompts_.message(MessageKind::Error, spell_.dictionaryOpenError(), Buttons::Ok);
            setOn(false);
            emit stopped();
            return;
        }
    } catch (const std::exception& error) {
        fail(error);
        return;
    }
    if (madeWith(*spell_.heldDictionary(), spell_.SkipAddresses()) != files_)
        restart();
}

void SpellAsYouType::fail(const std::exception& error) {
    prompts_.message(MessageKind::Error, QString::fromLocal8Bit(error.what()), Buttons::Ok);
    setOn(false);
    emit stopped();
}

void SpellAsYouType::contentsChange(int position, int removed, int added) {
    if (!on_)
        return;
    const QTextDocument& document = *memo_.document();
    const QTextBlock first = document.findBlock(position);
    QTextBlock last = document.findBlock(position + added);
    if (!last.isValid())
        last = document.lastBlock();
    const int count = document.blockCount();
    // Both tests are needed: deleting a line break leaves first and last the same but lowers the
    // count, while replacing two lines with two others keeps the count but not the block.
    const bool oneLine = count == blockCount_ && first == last;
    blockCount_ = count;
    try {
        if (!oneLine ||
            !recheckEdit(first, position - first.position(), removed, added, unknown_, skip_))
            forgetFrom(first, last);
    } catch (const std::exception& error) {
        fail(error);
        return;
    }
    // One letter typed at 10 gives added 1, removed 0 and typedEnd_ 11; a pasted word of three
    // letters exceeds the limit, gives -1 and is not held back.
    typedEnd_ = oneLine && added + removed <= TypedLength ? position + added : -1;
    scheduleShow();
}

void SpellAsYouType::forgetFrom(const QTextBlock& first, const QTextBlock& last) {
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        block.setUserData(nullptr);
        if (block == last)
            break;
    }
    idleFrom_ = std::min(idleFrom_, first.blockNumber());
    idle_.start();
}

void SpellAsYouType::forgetAll() {
    for (QTextBlock block = memo_.document()->begin(); block.isValid(); block = block.next())
        block.setUserData(nullptr);
}

void SpellAsYouType::scheduleShow() {
    // A show already waiting takes in later requests too, so a burst of edits and scrolling leads
    // to one look at the view.
    if (on_ && !show_.isActive())
        show_.start();
}

// The length counts the line break, so 4096 characters already make a long line and 4095 do not.
// The range may start below 0 or end past the line, since ViewMargin is added unclamped. Callers
// read the block's record straight afterwards without a null test, so one must exist on return.
void SpellAsYouType::ensureChecked(const QTextBlock& block, int from, int to) {
    if (block.length() > LongLine) {
        checkSpan(block, from, to, unknown_, skip_);
        return;
    }
    const WordMarks* marks = WordMarks::of(block);
    if (!marks || !marks->isCurrent(block))
        checkBlock(block, unknown_, skip_);
}

void SpellAsYouType::showVisible() {
    if (!on_)
        return;
    const QTextDocument& document = *memo_.document();
    QList<QPair<int, int>> visible;
    try {
        for (const auto& [from, to] : memo_.visibleRanges()) {
            const QTextBlock block = document.findBlock(from);
            const int base = block.position();
            ensureChecked(block, from - base - ViewMargin, to - base + ViewMargin);
            // Taken only after ensureChecked, which may make the record. A mark at 10 of length 5
            // is kept by the search for a view starting at 15 and passed over for 16.
            const std::vector<WordMark>& marks = WordMarks::of(block)->marks;
            // The marks lie in order: the first one reaching into view, then on while in it.
            auto mark = std::lower_bound(
                marks.begin(), marks.end(), from - base,
                [](const WordMark& m, int position) { return m.start + m.length < position; });
            for (; mark != marks.end() && base + mark->start <= to; ++mark) {
                // The word at the caret is held back while it is typed: a word from 10 to 14 stays
                // plain with typedEnd_ at 14, and a space typed after it moves typedEnd_ to 15,
                // which lets the underline show.
                const int start = base + mark->start;
                const int end = start + mark->length;
                // A word wrapped onto the next line is in view once.
                if ((start < typedEnd_ && typedEnd_ <= end) ||
                    (!visible.isEmpty() && visible.last().first == start))
                    continue;
                visible.append({start, mark->length});
            }
        }
    } catch (const std::exception& error) {
        fail(error);
        return;
    }
    // An unset shown_ equals no list, not even an empty one, so resetting it forces the rebuild
    // below.
    if (shown_ == visible)
        return;
    shown_ = visible;
    // Cursors follow the edits made before the next look at the view.
    underlines_.clear();
    underlines_.reserve(visible.size());
    for (const auto& [start, length] : visible) {
        QTextCursor cursor(memo_.document());
        cursor.setPosition(start);
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        // No block has length -1, so the first paint works out the spans.
        underlines_.append({cursor, -1, {}, {}});
    }
    memo_.viewport()->update();
}

// Runs for about one slice, stores in idleFrom_ where to go on and starts its own timer again, so
// that input is handled in between.
void SpellAsYouType::checkWhenIdle() {
    if (!on_)
        return;
    QElapsedTimer clock;
    clock.start();
    const QTextDocument& document = *memo_.document();
    try {
        for (QTextBlock block = document.findBlockByNumber(idleFrom_); block.isValid();
             block = block.next()) {
            const WordMarks* marks = WordMarks::of(block);
            if (block.length() > LongLine) {
                while (!checkMore(block, IdlePiece, unknown_, skip_)) {
                    if (clock.nsecsElapsed() >= IdleSliceNs) {
                        // The line is not finished, so the next slice begins with it again, not
                        // with the one after.
                        idleFrom_ = block.blockNumber();
                        idle_.start();
                        return;
                    }
                }
            } else if (!marks || !marks->isCurrent(block)) {
                checkBlock(block, unknown_, skip_);
            }
            if (clock.nsecsElapsed() >= IdleSliceNs && block.next().isValid()) {
                idleFrom_ = block.blockNumber() + 1;
                idle_.start();
                return;
            }
        }
    } catch (const std::exception& error) {
        fail(error);
        return;
    }
    idleFrom_ = document.blockCount();
}

void SpellAsYouType::dropKnownWords() {
    if (!on_)
        return;
    try {
        for (QTextBlock block = memo_.document()->begin(); block.isValid(); block = block.next())
            dropKnownMarks(block, unknown_);
    } catch (const std::exception& error) {
        fail(error);
        return;
    }
    shown_.reset();
    scheduleShow();
}

} // namespace spell::ui
