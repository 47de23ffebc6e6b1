#pragma once

#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>

class QAction;
class QWidget;

namespace platform {
class Dialogs;
class MemoEdit;
class Prompts;
struct FontChoice;
} // namespace platform

namespace app {

class WindowLayout;

// The look of the text area as the settings give it at start-up.

// Under 750 pixels wide and under 550 high.
bool IsSmallScreen(QSize screen);

// The left margin, in points, of every paragraph while word wrap is off.
inline constexpr int NoWrapIndent = 5;

// Wrapping with no margin and a vertical scroll bar only; or no wrapping, the NoWrapIndent margin
// and both scroll bars. The scroll bars chosen here stay for the whole run.
void applyWordWrapSetting(platform::MemoEdit& memo, bool wrap);
// `font` with the style code, family and size applied, given to the memo in one step: the memo
// loads every font it is given.
void setTextFont(platform::MemoEdit& memo, QFont font, int styleCode, const QString& name,
                 int pointSize, QColor color);
void setTextBackground(QWidget& control, QColor color);
QColor textBackground(const QWidget& control);
QColor textColor(const QWidget& control);

inline const QString ColorHintsMessage =
    QStringLiteral("Text areas may not display all shadings shown in\r"
                   "color dialog box.  Try various backcolor choices\r"
                   "and select one that produces a uniform backcolor.");

// A long change of MainMemo: hourglass and MainMemo hidden (SwitchMemo shows its colour) for the
// life of the object, then MainMemo shown, the normal cursor and the focus back in the text.
class LongTextChange {
public:
    explicit LongTextChange(platform::MemoEdit& memo);
    ~LongTextChange();
    LongTextChange(const LongTextChange&) = delete;
    LongTextChange& operator=(const LongTextChange&) = delete;

private:
    platform::MemoEdit& memo_;
};

// The check items the look commands read; Qt has already flipped a check mark when its command
// runs.
struct AppearanceItems {
    QAction* mnuWordWrap;
    QAction* mnuToolbar;
    QAction* mnuStatusbar;
};

// The look and layout commands of the main window: font, colours, word wrap with the no-wrap
// margin, toolbar and status bar. It listens to MainMemo's selection changes itself.
class Appearance {
public:
    Appearance(const AppearanceItems& items, WindowLayout& layout, platform::Prompts& prompts,
               platform::Dialogs& dialogs);

    enum class Caller { MainMemo, WordWrap };
    // Gives the whole text the left margin `points`, empties the undo buffer and puts the caret
    // at the start; MainMemo is hidden meanwhile and shown again unless the Word Wrap command,
    // which shows it itself, is the caller.
    void SetTextIndent(Caller caller, int points);

    void mnuFontClick();
    void mnuBackcolorClick();
    void mnuColorHintsClick();
    void mnuWordWrapClick();
    void mnuToolbarClick();
    void mnuStatusbarClick();
    // With word wrap off, text that has lost the margin gets it back.
    void MainMemoSelectionChange();

private:
    void applyFont(const platform::FontChoice& choice);

    WindowLayout& layout_;
    platform::MemoEdit& memo_;
    platform::Prompts& prompts_;
    platform::Dialogs& dialogs_;
    QAction* mnuWordWrap;
    QAction* mnuToolbar;
    QAction* mnuStatusbar;
    bool settingIndent_ = false;
};

} // namespace app
