#pragma once

#include <QFont>
#include <QObject>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QVBoxLayout;
class QWidget;

namespace platform {
class MemoEdit;
}

namespace app {

// The controls of the main window's client area, top to bottom: the toolbar panel with its
// bevel, the character count lying over the toolbar's right end, the text area (SwitchMemo under
// MainMemo, same place) and the status bar with its label and clock panel.
class WindowLayout : public QObject {
    Q_OBJECT
public:
    // Builds the controls into `client`, which the window makes its central widget.
    explicit WindowLayout(QWidget* client);

    QWidget* pnlSpeedBar;
    QFrame* Bevel1;
    QLabel* pnlChars;
    QPlainTextEdit* SwitchMemo;
    platform::MemoEdit* MainMemo;
    QFrame* pnlStatusBar;
    QLabel* lblStatusBar;
    QLabel* pnlDateTime;

    static constexpr int SpeedBarHeight = 34;

    // MainMemo's design font, 17 pixels bold. The memo is not given it here: the settings' font
    // replaces it before the text is first shown, and each font the memo is given is loaded.
    QFont memoDesignFont() const;

    // Wider and taller panels for a screen under 750 x 550.
    void applySmallScreen();
    // Widens the clock panel, where its font needs it, to the widest date and time it can show
    // with these separators.
    void fitClockPanel(const QString& dateSeparator, const QString& timeSeparator);
    // Puts `bar` between the toolbar and the text, where it takes its own height when shown.
    void insertAboveText(QWidget* bar);
    // Centres the status label and the clock panel vertically in the status bar.
    void centreStatusBarLabels();
    // Puts the clock panel flush right in the status bar and the character count 2 pixels from
    // the toolbar's right end.
    void placeRightAlignedPanels();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* client_;
    QVBoxLayout* column_;
};

} // namespace app
