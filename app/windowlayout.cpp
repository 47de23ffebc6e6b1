/*
 * Builds the main window's child controls and keeps them in place as the window changes. A
 * vertical layout stacks the toolbar, text area and status bar, while the count panel, the clock,
 * the status label and the bevel are positioned by hand. An event filter on the client re-places
 * those at each resize, and the same filter on MainMemo swaps SwitchMemo in and out.
 * applySmallScreen and fitClockPanel change sizes only, so the positions are stale until
 * centreStatusBarLabels and placeRightAlignedPanels have run.
 */
#include "app/windowlayout.h"

#include "platform/announcedlabel.h"
#include "platform/memoedit.h"
#include "platform/statusbarrole.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStringList>
#include <QVBoxLayout>
#include <array>

namespace app {

namespace {

QFont panelFont(const QWidget* w) {
    QFont f = w->font();
    // Sized in pixels like the geometry of the panels, so that a higher logical DPI does not make
    // the text outgrow them.
    f.setPixelSize(13);
    return f;
}

QLabel* loweredPanel(const QString& name, QWidget* parent) {
    auto* panel = new QLabel(parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // A label otherwise guesses whether its text is markup; this shows the characters as they are.
    panel->setTextFormat(Qt::PlainText);
    panel->setFont(panelFont(panel));
    return panel;
}

// The widest of `texts` in `panel`'s font.
int widestOf(const QLabel* panel, const QStringList& texts) {
    const QFontMetrics metrics = panel->fontMetrics();
    int widest = 0;
    for (const QString& text : texts)
        widest = qMax(widest, metrics.horizontalAdvance(text));
    return widest;
}

// The advances of the clock's numbers, 0 to 99 with and without a leading zero, in a panel's
// font. Each text is measured once, though the fields share most of them.
class NumberWidths {
public:
    // Padded numbers below 10 have a leading zero.
    enum class Digits { Padded, Unpadded };

    explicit NumberWidths(const QLabel* panel) {
        const QFontMetrics metrics = panel->fontMetrics();
        // A field of two filled with zeros turns 7 into "07" and leaves 42 alone, so from 10 up
        // this table serves both styles.
        for (int n = 0; n < 100; ++n)
            padded_[n] =
                metrics.horizontalAdvance(QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
        // single_[0] keeps its initial 0, so an unpadded range starting at 0 would count that
        // number as having no width.
        for (int n = 1; n < 10; ++n)
            single_[n] = metrics.horizontalAdvance(QString::number(n));
    }
    // The widest of the numbers from `first` to `last` (0 to 99; 1 up without a leading zero).
    int widest(int first, int last, Digits digits) const {
        int widest = 0;
        for (int n = first; n <= last; ++n)
            widest = qMax(widest, digits == Digits::Padded || n >= 10 ? padded_[n] : single_[n]);
        return widest;
    }

private:
    std::array<int, 100> padded_{};
    std::array<int, 10> single_{};
};

// Makes `panel` at least wide enough for `textWidth` pixels of text inside its bevel.
void fitPanel(QLabel* panel, int textWidth) {
    // The bevel, the label's margin and a pixel of air on either side.
    const int needed = textWidth + 2 * (panel->frameWidth() + panel->margin() + 1);
    // Only widens, so the width a panel already has acts as its minimum. With a 1-pixel frame and
    // a margin of 1, each side takes 3 pixels, and a 58-pixel panel holds up to 52 pixels of text.
    if (panel->width() < needed)
        panel->resize(needed, panel->height());
}

} // namespace

// The controls are children of `client`, directly or through one another, and so is this object.
// They are destroyed with it, and the raw pointers need no delete.
WindowLayout::WindowLayout(QWidget* client) : QObject(client), client_(client) {
    auto* column = new QVBoxLayout(client);
    column_ = column;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    pnlSpeedBar = new QWidget(client);
    pnlSpeedBar->setObjectName(QStringLiteral("pnlSpeedBar"));
    pnlSpeedBar->setAccessibleName(QStringLiteral("Toolbar"));
    pnlSpeedBar->setFixedHeight(SpeedBarHeight);
    pnlSpeedBar->setMouseTracking(true);
    column->addWidget(pnlSpeedBar);

    Bevel1 = new QFrame(pnlSpeedBar);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    // This width is provisional: placeRightAlignedPanels stretches the line to the client's width.
    Bevel1->setGeometry(0, 0, pnlSpeedBar->width(), 2);

    auto* textArea = new QWidget(client);
    auto* stack = new QGridLayout(textArea);
    stack->setContentsMargins(0, 0, 0, 0);
    SwitchMemo = new QPlainTextEdit(textArea);
    SwitchMemo->setObjectName(QStringLiteral("SwitchMemo"));
    SwitchMemo->setAccessibleName(QStringLiteral("Text area"));
    // Shown only while MainMemo is hidden, so that a screen reader never finds an empty second
    // text under the real one.
    QSizePolicy kept = SwitchMemo->sizePolicy();
    // Keeps this memo's claim on the grid cell while it is hidden, so that switching between the
    // two memos does not disturb the layout.
    kept.setRetainSizeWhenHidden(true);
    SwitchMemo->setSizePolicy(kept);
    SwitchMemo->hide();
    SwitchMemo->setReadOnly(true);
    SwitchMemo->setFocusPolicy(Qt::NoFocus);
    SwitchMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    SwitchMemo->setTabChangesFocus(true);
    SwitchMemo->setContextMenuPolicy(Qt::NoContextMenu);
    MainMemo = new platform::MemoEdit(textArea);
    MainMemo->setObjectName(QStringLiteral("MainMemo"));
    MainMemo->setAccessibleName(QStringLiteral("Text"));
    MainMemo->setStatusTip(QStringLiteral("Right-click mouse for popup menu"));
    MainMemo->setMouseTracking(true);
    // Find, Replace and the spell check select text while their dialog has the focus.
    MainMemo->setHideSelection(false);
    // Both memos share one cell; raise() settles that MainMemo lies on top.
    stack->addWidget(SwitchMemo, 0, 0);
    stack->addWidget(MainMemo, 0, 0);
    MainMemo->raise();
    MainMemo->installEventFilter(this);
    // The stretch factor gives the text area the height that the fixed bars leave over.
    column->addWidget(textArea, 1);

    pnlStatusBar = new QFrame(client);
    pnlStatusBar->setObjectName(QStringLiteral("pnlStatusBar"));
    pnlStatusBar->setAccessibleName(QStringLiteral("Status bar"));
    platform::readAsStatusBar(pnlStatusBar);
    pnlStatusBar->setStatusTip(QStringLiteral("Load file by dragging and dropping on window"));
    pnlStatusBar->setFixedHeight(23);
    pnlStatusBar->setMouseTracking(true);
    pnlStatusBar->setFont(panelFont(pnlStatusBar));
    column->addWidget(pnlStatusBar);

    lblStatusBar = new QLabel(pnlStatusBar);
    lblStatusBar->setObjectName(QStringLiteral("lblStatusBar"));
    lblStatusBar->setAccessibleDescription(QStringLiteral("Status line"));
    lblStatusBar->setTextFormat(Qt::PlainText);
    lblStatusBar->setMouseTracking(true);
    lblStatusBar->setGeometry(3, 3, 400, lblStatusBar->sizeHint().height());

    pnlDateTime = loweredPanel(QStringLiteral("pnlDateTime"), pnlStatusBar);
    pnlDateTime->setAlignment(Qt::AlignCenter);
    pnlDateTime->setToolTip(QStringLiteral("Date & Time"));
    pnlDateTime->setAccessibleDescription(QStringLiteral("Date & Time"));
    pnlDateTime->setGeometry(505, 4, 130, 19);

    // A child of the client, not of the toolbar it overlaps: its coordinates are the client's, and
    // it has to be raised above its siblings.
    pnlChars = loweredPanel(QStringLiteral("pnlChars"), client);
    pnlChars->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pnlChars->setMargin(1);
    pnlChars->setToolTip(QStringLiteral("Char Count"));
    pnlChars->setAccessibleDescription(QStringLiteral("Char Count"));
    pnlChars->setGeometry(600, 10, 58, 18);
    // The longest count the text can reach, seven digits and the space.
    fitPanel(pnlChars, widestOf(pnlChars, {QStringLiteral("1000000 ")}));
    pnlChars->raise();
    for (QLabel* panel : {lblStatusBar, pnlDateTime, pnlChars})
        platform::announceTextChanges(panel);

    // Installed last, because a resize leads to placeRightAlignedPanels, which uses the panels
    // made above.
    client->installEventFilter(this);
}

QFont WindowLayout::memoDesignFont() const {
    QFont design = MainMemo->font();
    design.setPixelSize(17);
    design.setBold(true);
    return design;
}

// The amounts are added to the current sizes, so a second call would add them again: the status
// bar goes from 23 to 25, then to 27.
void WindowLayout::applySmallScreen() {
    pnlChars->resize(pnlChars->width() + 6, pnlChars->height());
    pnlStatusBar->setFixedHeight(pnlStatusBar->height() + 2);
    pnlDateTime->resize(pnlDateTime->width() + 8, pnlDateTime->height());
}

void WindowLayout::fitClockPanel(const QString& dateSeparator, const QString& timeSeparator) {
    // Digits need not share one width: each field is measured at its widest value. The panel
    // shows "M/DD/YY   H:MM AM/PM".
    using enum NumberWidths::Digits;
    const NumberWidths numbers(pnlDateTime);
    // The terms follow the format: month, day, year, hour and minute, two date separators, one
    // time separator, four spaces (three before the hour, one after the minutes) and the wider of
    // AM and PM.
    const int width = numbers.widest(1, 12, Unpadded) + numbers.widest(1, 31, Padded) +
                      numbers.widest(0, 99, Padded) + numbers.widest(1, 12, Unpadded) +
                      numbers.widest(0, 59, Padded) + 2 * widestOf(pnlDateTime, {dateSeparator}) +
                      widestOf(pnlDateTime, {timeSeparator}) +
                      widestOf(pnlDateTime, {QStringLiteral("    ")}) +
                      widestOf(pnlDateTime, {QStringLiteral("AM"), QStringLiteral("PM")});
    fitPanel(pnlDateTime, width);
}

// The toolbar's index is looked up at each call, so a bar inserted later lands directly under the
// toolbar, above the earlier ones.
void WindowLayout::insertAboveText(QWidget* bar) {
    column_->insertWidget(column_->indexOf(pnlSpeedBar) + 1, bar);
}

void WindowLayout::centreStatusBarLabels() {
    // setFixedHeight sets the maximum too, so this is the bar's intended height even before the
    // layout has run. A 19-pixel clock in a 23-pixel bar gets y = 4 / 2 + 1 = 3.
    const int barHeight = pnlStatusBar->maximumHeight();
    lblStatusBar->move(lblStatusBar->x(), (barHeight - lblStatusBar->height()) / 2);
    pnlDateTime->move(pnlDateTime->x(), (barHeight - pnlDateTime->height()) / 2 + 1);
}

void WindowLayout::placeRightAlignedPanels() {
    const int width = client_->width();
    // The status bar spans the client without margins, so the client's width serves for its
    // children as well. At 640, a 130-pixel clock goes to x = 510 and a 58-pixel count panel to
    // 580.
    pnlDateTime->move(width - pnlDateTime->width(), pnlDateTime->y());
    pnlChars->move(width - pnlChars->width() - 2, pnlChars->y());
    // Needs the clock's new position, so the clock is moved first. In a very narrow window the
    // difference turns negative, and the label gets width 0.
    lblStatusBar->resize(qMax(0, pnlDateTime->x() - lblStatusBar->x()), lblStatusBar->height());
    Bevel1->resize(width, Bevel1->height());
}

bool WindowLayout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_ && event->type() == QEvent::Resize)
        placeRightAlignedPanels();
    // isHidden() is true only when the memo itself was hidden. A Hide event that comes from its
    // window being hidden therefore does not bring up SwitchMemo.
    if (watched == MainMemo && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        SwitchMemo->setVisible(MainMemo->isHidden());
    return QObject::eventFilter(watched, event);
}

} // namespace app
