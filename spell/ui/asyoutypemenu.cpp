// The right-click items for an underlined word.
#include "spell/ui/asyoutype.h"

#include "platform/core/prompts.h"
#include "platform/memoedit.h"
#include "spell/engine/charsets.h"
#include "spell/engine/dictionary.h"
#include "spell/engine/suggest.h"
#include "spell/ui/spell32.h"

#include <QAction>
#include <QMenu>
#include <QTextBlock>
#include <algorithm>

using platform::Buttons;
using platform::MessageKind;

namespace spell::ui {

namespace {

constexpr int MaxSuggestions = 5;

} // namespace

// The word and its suggestions are found before the first item is made, so a failure there leaves
// the menu without added items. The handlers hold copies of start, word and suggestion, because
// they run after this method has returned.
void SpellAsYouType::preparePopup(QMenu& menu, const QPoint& globalPos) {
    removeAdded();
    TDictionary* dictionary = spell_.heldDictionary();
    if (!on_ || !dictionary)
        return;
    const QTextCursor at = memo_.cursorForPosition(memo_.viewport()->mapFromGlobal(globalPos));
    const QTextBlock block = at.block();
    QString word;
    int start = 0;
    QStringList suggestions;
    try {
        const int inBlock = at.positionInBlock();
        // An empty range at the caret is enough: on a long line only the words touching it need
        // checking.
        ensureChecked(block, inBlock, inBlock);
        const WordMarks* marks = WordMarks::of(block);
        // Both ends count as a hit: a mark at 4 of length 5 answers to positions 4 to 9.
        const auto hit = std::find_if(marks->marks.begin(), marks->marks.end(), [&](auto& mark) {
            return mark.start <= inBlock && inBlock <= mark.start + mark.length;
        });
        if (hit == marks->marks.end())
            return;
        start = block.position() + hit->start;
        word = block.text().mid(hit->start, hit->length);
        suggestions = GetSuggestions(*dictionary, word, MaxSuggestions);
    } catch (const std::exception& error) {
        fail(error);
        return;
    }

    // Null for an empty menu, where insertAction then appends. All items go in before this same
    // action, so they keep the order they are added in.
    QAction* const before = menu.actions().value(0);
    const auto add = [&](QAction* action) {
        added_.append(action);
        menu.insertAction(before, action);
    };
    QFont bold = menu.font();
    bold.setBold(true);
    for (const QString& suggestion : suggestions) {
        // A single & would be taken as a shortcut mark, so the shown text doubles it; the handler
        // keeps the plain suggestion.
        auto* action = new QAction(QString(suggestion).replace(u'&', QStringLiteral("&&")), &menu);
        action->setFont(bold);
        connect(action, &QAction::triggered, this,
                [this, start, word, suggestion] { replaceWord(start, word, suggestion); });
        add(action);
    }
    auto* addWord = new QAction(QStringLiteral("Add to Dictionary"), &menu);
    connect(addWord, &QAction::triggered, this, [this, word] { addToDictionary(word); });
    add(addWord);
    auto* ignore = new QAction(QStringLiteral("Ignore All"), &menu);
    connect(ignore, &QAction::triggered, this,
            [this, word] { spell_.skipAll(DisplayToOem(word)); });
    add(ignore);
    auto* separator = new QAction(&menu);
    separator->setSeparator(true);
    add(separator);
    // The same menu may come here again, and one connection is enough; Qt can tell duplicates for
    // member functions, not for lambdas.
    connect(&menu, &QMenu::aboutToHide, this, &SpellAsYouType::removeAddedLater,
            Qt::UniqueConnection);
}

void SpellAsYouType::removeAdded() {
    // The menu owns the items too; if it went first, the pointer is null and the delete does
    // nothing.
    for (const QPointer<QAction>& action : std::as_const(added_))
        delete action.data();
    added_.clear();
}

// The menu hides before it runs the chosen item.
void SpellAsYouType::removeAddedLater() {
    QTimer::singleShot(0, this, &SpellAsYouType::removeAdded);
}

void SpellAsYouType::replaceWord(int start, const QString& word, const QString& replacement) {
    QTextCursor there(memo_.document());
    there.setPosition(start);
    there.setPosition(start + int(word.size()), QTextCursor::KeepAnchor);
    // The text may have changed since the menu was filled, so the word is replaced only if it
    // still stands there.
    if (there.selectedText() != word)
        return;
    memo_.setSelection(memo_.toWindows(start), memo_.toWindows(start + int(word.size())));
    memo_.replaceSelection(replacement, platform::Undoable::Yes);
}

void SpellAsYouType::addToDictionary(const QString& word) {
    TDictionary* dictionary = spell_.heldDictionary();
    if (!dictionary)
        return;
    try {
        dictionary->AddWord(DisplayToOem(word));
        // Written at once, so that no word the user added waits for the end of the program.
        dictionary->SaveUserDictionary();
    } catch (const std::exception& error) {
        prompts_.message(MessageKind::Error, QString::fromLocal8Bit(error.what()), Buttons::Ok);
    }
    // Also after an error: when only the saving failed, the word may be known already.
    dropKnownWords();
}

} // namespace spell::ui
