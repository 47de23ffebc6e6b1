/*
 * Builds a small fixed-size splash window, gets it on screen before a long load, and takes it away
 * when it would cover a modal box. showPainted installs the window as an event filter on the
 * application object, and hideEvent removes it again, so the filter is tied to the time the splash
 * is up.
 */
#include "app/splash.h"

#include "app/glyphs.h"
#include "app/program.h"
#include "platform/core/eventpump.h"
#include "platform/windowsystem.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWindow>

namespace app {

TSplash::TSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("Splash"));
    setAutoFillBackground(true);
    setFixedSize(292, 78);

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("Image1"));
    icon->setGeometry(21, 12, 32, 32);
    icon->setPixmap(programIcon().pixmap(32, 32));

    auto* text = new QLabel(QStringLiteral("Loading large file,  please wait..."), this);
    text->setObjectName(QStringLiteral("Label1"));
    text->setGeometry(55, 27, 223, 23);
    text->setAlignment(Qt::AlignCenter);
    QFont f = text->font();
    f.setPixelSize(13);
    text->setFont(f);
    QPalette p = text->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    text->setPalette(p);

    const QScreen* screen = QGuiApplication::primaryScreen();
    // Moves the window only where the platform rules let a program place its own windows. For 292
    // x 78, rect().center() is (145, 38), which turns the screen's centre into the top left
    // corner.
    if (screen && platform::windowRules().placesWindows)
        move(screen->geometry().center() - rect().center());
    FormCreate();
}

void TSplash::FormCreate() {
    setWindowTitle(applicationTitle());
}

void TSplash::showPainted(platform::EventPump& events) {
    QCoreApplication::instance()->installEventFilter(this);
    show();
    constexpr int StepMs = 20;
    constexpr int MaxWaitMs = 500;
    // `waited` counts rounds, not measured time: at most 500 / 20 = 25 waits, so a window that is
    // never exposed cannot block start-up.
    for (int waited = 0; waited < MaxWaitMs && !(windowHandle() && windowHandle()->isExposed());
         waited += StepMs)
        events.waitForEvents(StepMs);
    repaint();
}

bool TSplash::eventFilter(QObject* watched, QEvent* event) {
    // The filter sees events of every object in the application, this window's own Show among
    // them.
    if (event->type() == QEvent::Show && watched != this) {
        const auto* shown = qobject_cast<QWidget*>(watched);
        if (shown && shown->isWindow() && shown->isModal())
            hide();
    }
    return false;
}

void TSplash::hideEvent(QHideEvent* event) {
    QCoreApplication::instance()->removeEventFilter(this);
    QWidget::hideEvent(event);
}

} // namespace app
