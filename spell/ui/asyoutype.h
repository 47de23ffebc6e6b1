#pragma once

#include "spell/ui/wordmarks.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTextCursor>
#include <QTimer>
#include <optional>
#include <string>

class QMenu;
class QAction;
class QPoint;
class QTextBlock;

namespace platform {
class MemoEdit;
class Prompts;
} // namespace platform

namespace spell::ui {

class TSpellDlg;

// Check spelling as you type: the words the spell check would ask about get a red wavy
// underline. What shows is checked at once, the rest of the text a slice at a time when the
// program is idle; an edit checks only the words it touches. The dictionary, the user
// dictionary and the Skip All list are the spell-check component's, so either way of checking
// knows at once what the other learnt.
class SpellAsYouType : public QObject {
    Q_OBJECT
public:
    SpellAsYouType(platform::MemoEdit& memo, TSpellDlg& spell, platform::Prompts& prompts);
    ~SpellAsYouType() override;

    bool isOn() const { return on_; }
    // False, with the reason shown, when the dictionary cannot be opened.
    bool setOn(bool on);
    // Whether every line of the text has been checked.
    bool isComplete() const { return on_ && !idle_.isActive(); }

    // The words underlined in view.
    QList<QTextCursor> underlines() const;

    // Puts the suggestions for the underlined word at `globalPos`, "Add to Dictionary",
    // "Ignore All" and a separator at the top of `menu`; elsewhere the menu stays as it is.
    // The items go again when the menu has closed.
    void preparePopup(QMenu& menu, const QPoint& globalPos);

signals:
    // Checking stopped by itself: the dictionary could not be used.
    void stopped();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isUnknown(const std::string& word);
    void contentsChange(int position, int removed, int added);
    void forgetFrom(const QTextBlock& first, const QTextBlock& last);
    void forgetAll();
    void scheduleShow();
    // Checks the block, or of a long one the words touching [from, to) (block positions).
    void ensureChecked(const QTextBlock& block, int from, int to);
    void paintUnderlines(const QRect& area);
    // The underlines of the lines in view, checking those not checked yet.
    void showVisible();
    void checkWhenIdle();
    void dropKnownWords();
    void restart();
    void reopenDictionary();
    void fail(const std::exception& error);

    void removeAdded();
    void removeAddedLater();
    void replaceWord(int start, const QString& word, const QString& replacement);
    void addToDictionary(const QString& word);

    platform::MemoEdit& memo_;
    TSpellDlg& spell_;
    platform::Prompts& prompts_;
    UnknownWord unknown_;
    Skip skip_ = Skip::Nothing;
    bool on_ = false;
    // The files and rules the underlines were made with.
    QString files_;
    int blockCount_ = 0;
    // Lines before this one have all been checked by the idle pass.
    int idleFrom_ = 0;
    // Where the last keystroke left the caret: the word being typed there is not underlined yet.
    int typedEnd_ = -1;
    QTimer show_;
    QTimer idle_;
    QTimer reopen_;
    QList<QPointer<QAction>> added_;
    // The underlines shown, none when they are to be made again.
    std::optional<QList<QPair<int, int>>> shown_;

public:
    // Where a word's wave goes in its line's layout: on two lines when the word wraps.
    struct WaveSpan {
        int lineNumber = -1;
        qreal x0 = 0;
        qreal x1 = 0;
        qreal bottom = 0;
    };
    // A word underlined in view; its spans hold while its line keeps the length they had.
    struct Underline {
        QTextCursor word;
        int blockLength = -1;
        WaveSpan first;
        WaveSpan second;
    };

private:
    QList<Underline> underlines_;
    bool painting_ = false;
};

} // namespace spell::ui
