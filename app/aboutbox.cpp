/*
 * Builds a fixed-size dialog once, in its constructor, and afterwards only positions it and
 * directs its focus. The texts are worked out during construction and not refreshed later.
 * Construction ends in FormCreate, which centres the children; showing the dialog centres it on
 * the primary screen where the window rules let a program place windows, and each activation puts
 * the focus on the panel. A click, Enter through the default button and Esc all end in the
 * button's clicked signal, which accepts the dialog.
 */
#include "app/aboutbox.h"

#include "app/version.h"
#include "platform/core/inisettingsbackend.h"
#include "platform/windowsystem.h"

#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace app {

namespace {

QLabel* centredLine(const QString& text, int top, QWidget* panel) {
    auto* label = new QLabel(panel);
    label->setGeometry(25, top, 260, 17);
    label->setAlignment(Qt::AlignCenter);
    // A line too long for its place (a deep settings path) loses its middle, not its ends.
    const QString shown = label->fontMetrics().elidedText(text, Qt::ElideMiddle, label->width());
    label->setText(shown);
    if (shown != text)
        label->setToolTip(text);
    return label;
}

QString settingsPlace() {
#ifdef Q_OS_WIN
    return QStringLiteral("HKCU\\Software\\Orvane\\Quelm97");
#else
    return settingsPlaceText(platform::IniSettingsBackend::defaultIniPath(), QDir::homePath());
#endif
}

} // namespace

// Both paths are brought to native separators first, so that they compare alike. The separator
// added to the home folder keeps a sibling out: with home "/home/ann", "/home/ann/q.ini" becomes
// "~/q.ini", but "/home/anna/q.ini" stays whole. An empty home shortens nothing.
QString settingsPlaceText(const QString& path, const QString& home) {
    const QString native = QDir::toNativeSeparators(path);
    const QString nativeHome = QDir::toNativeSeparators(home);
    if (!home.isEmpty() && native.startsWith(nativeHome + QDir::separator()))
        return QStringLiteral("~") + native.mid(nativeHome.size());
    return native;
}

TAbtQuelm95::TAbtQuelm95(bool smallScreen, QWidget* parent)
    // A close box and no minimize or maximize button.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("AbtQuelm95"));
    setWindowTitle(QStringLiteral("About Quelm97"));
    setFixedSize(329, 221);
    // Set before the labels exist: they inherit this font, and centredLine measures its text with
    // it to decide what to cut.
    QFont f = font();
    f.setPixelSize(13);
    setFont(f);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setGeometry(9, 10, 310, 147);
    Panel1->setFocusPolicy(Qt::StrongFocus);

    PgmTitle = new QLabel(QStringLiteral("Quelm97"), Panel1);
    PgmTitle->setObjectName(QStringLiteral("PgmTitle"));
    PgmTitle->setGeometry(22, 18, 265, 36);
    PgmTitle->setAlignment(Qt::AlignCenter);
    QFont title = PgmTitle->font();
    title.setPixelSize(30);
    title.setBold(true);
    PgmTitle->setFont(title);

    lblVersion = centredLine(QStringLiteral("Version ") + programVersion(), 70, Panel1);
    lblLicence = centredLine(QStringLiteral("Free software under the MIT licence"), 90, Panel1);
    lblSettings = centredLine(QStringLiteral("Settings: ") + settingsPlace(), 109, Panel1);
    // The panel takes the focus when the box opens: a screen reader reads what it shows.
    Panel1->setAccessibleName(PgmTitle->text());
    Panel1->setAccessibleDescription(
        QStringList{lblVersion->text(), lblLicence->text(), lblSettings->text()}.join(u'\n'));

    OKButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton),
                               QStringLiteral("&OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(116, 175, 96, 33);
    // Tab passes the button by, but as the default button it still answers Enter while the panel
    // has the focus.
    OKButton->setFocusPolicy(Qt::ClickFocus);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    FormCreate(smallScreen);
}

void TAbtQuelm95::FormCreate(bool smallScreen) {
    if (smallScreen)
        PgmTitle->move(PgmTitle->x(), PgmTitle->y() - 5);
    // Integer halves: (329 - 310) / 2 + 1 puts the panel at x = 10, (310 - 265) / 2 the title at
    // 22 inside it, and (329 - 96) / 2 the button at 116.
    Panel1->move((width() - Panel1->width()) / 2 + 1, Panel1->y());
    PgmTitle->move((Panel1->width() - PgmTitle->width()) / 2, PgmTitle->y());
    OKButton->move((width() - OKButton->width()) / 2, OKButton->y());
}

// The OK button is not to start focused.
void TAbtQuelm95::FormActivate() {
    Panel1->setFocus(Qt::ActiveWindowFocusReason);
}

bool TAbtQuelm95::event(QEvent* event) {
    // The base class goes first, so its own handling of the activation cannot move the focus away
    // again afterwards.
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return handled;
}

// OK is also the cancel button: Esc presses it.
void TAbtQuelm95::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Going through the button makes Esc return Accepted, where QDialog's own Esc handling
        // would reject.
        OKButton->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TAbtQuelm95::showEvent(QShowEvent* event) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen && platform::windowRules().placesWindows) {
        const QRect area = screen->geometry();
        // The screen's origin is added because a primary screen need not start at 0,0. On 1920 by
        // 1080 at the origin, the dialog lands at 795,429.
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    QDialog::showEvent(event);
}

} // namespace app
