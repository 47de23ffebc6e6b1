// Every window of the program on the Wayland platform, under the headless weston that
// wayland.sh starts: each one is mapped and exposed by the compositor and shows on its screen
// (a screenshot of the compositor's output changes), and nothing crashes on the way.

#include "app/commands.h"
#include "app/mainwindow.h"
#include "app/program.h"
#include "platform/core/qteventpump.h"
#include "platform/helpwindow.h"
#include "platform/memoedit.h"
#include "platform/qthelpviewer.h"
#include "platform/qtsystem.h"
#include "platform/windowsystem.h"
#include "spell/ui/absspell.h"
#include "spell/ui/spell32.h"
#include "support/core/fakeclipboard.h"
#include "support/core/fakeshell.h"
#include "support/core/memorysettingsbackend.h"
#include "support/gui/scripteddialogs.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

using namespace spell::ui;

using namespace app;

namespace {

// How long any one step may take. Generous: a loaded machine or the sanitizers make a step many
// times slower than its usual fraction of a second, and a slow step must not look like a broken
// one. Every wait ends sooner, at the event it waits for.
constexpr int WaitMs = 60000;

// Every box is answered as Escape would answer it, and remembered.
class EscapeEveryBox : public platform::Prompts {
public:
    platform::Answer message(platform::MessageKind, const QString& text,
                             platform::Buttons buttons) override {
        shown << text;
        switch (buttons) {
        case platform::Buttons::Ok:
            return platform::Answer::Ok;
        case platform::Buttons::YesNo:
            return platform::Answer::No;
        default:
            return platform::Answer::Cancel;
        }
    }
    QStringList shown;
};

// The compositor's output as weston-screenshooter writes it, one PNG a call, kept under `name`.
class Screenshots {
public:
    explicit Screenshots(QString folder) : dir_(std::move(folder)) {}

    QImage take(const QString& name) {
        const QStringList before = dir_.entryList({QStringLiteral("wayland-screenshot*.png")});
        QProcess shooter;
        shooter.setWorkingDirectory(dir_.path());
        shooter.start(QStringLiteral("weston-screenshooter"), {});
        EXPECT_TRUE(shooter.waitForFinished(WaitMs))
            << "weston-screenshooter did not finish within " << WaitMs / 1000 << " s";
        EXPECT_EQ(shooter.exitCode(), 0) << shooter.readAllStandardError().toStdString();
        for (const QString& file : dir_.entryList({QStringLiteral("wayland-screenshot*.png")})) {
            if (before.contains(file))
                continue;
            const QString kept = dir_.filePath(name + QStringLiteral(".png"));
            QFile::remove(kept);
            QFile::rename(dir_.filePath(file), kept);
            return QImage(kept);
        }
        ADD_FAILURE() << "weston-screenshooter wrote no file for " << name.toStdString();
        return {};
    }

private:
    QDir dir_;
};

// Calls `look` after each Show event of any widget, from the event loop that delivers it.
class ShowWatch : public QObject {
public:
    explicit ShowWatch(std::function<void()> look) : look_(std::move(look)) {
        qApp->installEventFilter(this);
    }
    ~ShowWatch() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType())
            QTimer::singleShot(0, this, [this] { look_(); });
        return false;
    }

private:
    std::function<void()> look_;
};

int changedPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return a.width() * a.height();
    int changed = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            changed += a.pixel(x, y) != b.pixel(x, y);
    return changed;
}

class WaylandWindowsTest : public testing::Test {
protected:
    WaylandWindowsTest() : shots(qEnvironmentVariable("QUELM_SHOTS")) {
        settings.set(ProgramTitle, QStringLiteral("Autoload"), QStringLiteral("0"));
        window = std::make_unique<TMainQuelm95>(services, nullptr);
        prompts.shown.clear();
    }

    // Waits until `widget`'s window is exposed, then until the screen shows a change from the
    // last screenshot: the window's first frame has reached the compositor. Only a screenshot
    // can tell, so one is taken after each pass of events until one differs.
    void expectShown(QWidget* widget, const QString& name) {
        ASSERT_NE(widget, nullptr) << name.toStdString();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(widget, WaitMs))
            << name.toStdString() << " was not exposed within " << WaitMs / 1000 << " s";
        QImage shot;
        const QDeadlineTimer deadline(WaitMs);
        do {
            widget->repaint();
            QCoreApplication::processEvents();
            shot = shots.take(name);
        } while (changedPixels(shot, last_) < MinChanged && !deadline.hasExpired() &&
                 (QTest::qWait(50), true));
        EXPECT_GE(changedPixels(shot, last_), MinChanged)
            << name.toStdString() << " did not show on the screen within " << WaitMs / 1000 << " s";
        last_ = shot;
    }

    QAction* item(const char* name) const {
        return window->commands().item(QString::fromLatin1(name));
    }
    static QWidget* topLevel(const char* objectName) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(objectName) && w->isVisible())
                return w;
        return nullptr;
    }
    // Runs `command`, which holds its own loop while the window `find` gives is up (a modal box,
    // a question of the spell check); once that window shows, it is checked as `name` inside
    // that loop, and `close` ends the command, also when the check failed. A window that never
    // shows fails the test and still ends the command.
    void whileShown(QAction* command, const std::function<QWidget*()>& find, const QString& name,
                    const std::function<void()>& close) {
        bool checked = false;
        const auto checkOnce = [&](QWidget* shown) {
            if (checked)
                return;
            checked = true;
            expectShown(shown, name);
            close();
        };
        // Every widget shown anywhere makes the test look again, once events are let through:
        // the window is found when it shows, whatever loop the command runs meanwhile.
        ShowWatch watch([&] {
            if (QWidget* shown = find(); shown && shown->isVisible())
                checkOnce(shown);
        });
        QTimer giveUp;
        giveUp.setSingleShot(true);
        QObject::connect(&giveUp, &QTimer::timeout, [&] {
            if (!checked)
                ADD_FAILURE() << name.toStdString() << " did not show within " << WaitMs / 1000
                              << " s";
            checkOnce(nullptr);
        });
        giveUp.start(WaitMs);
        command->trigger();
        EXPECT_TRUE(checked) << name.toStdString() << ": the command ended before it showed";
    }
    static QWidget* spellDialog() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TAbsSpellDialog*>(w) && w->isVisible())
                return w;
        return nullptr;
    }

    static constexpr int MinChanged = 400;
    EscapeEveryBox prompts;
    testsupport::ScriptedDialogs dialogs;
    testsupport::FakeShell shell;
    platform::QtHelpViewer help;
    platform::QtSystem system;
    testsupport::FakeClipboard clipboard;
    testsupport::MemorySettingsBackend settings;
    platform::QtEventPump events;
    Services services{prompts, dialogs, shell, help, system, clipboard, settings, events};
    Screenshots shots;
    QImage last_;
    std::unique_ptr<TMainQuelm95> window;
};

TEST_F(WaylandWindowsTest, EveryWindowShowsUnderTheCompositor) {
    ASSERT_EQ(QGuiApplication::platformName(), "wayland");
    EXPECT_FALSE(platform::windowRules().placesWindows);
    last_ = shots.take(QStringLiteral("desktop"));

    window->MainMemo()->setPlainText(QStringLiteral("A note with a mispelled word.\nSecond line."));
    window->show();
    expectShown(window.get(), QStringLiteral("main"));

    item("mnuFind")->trigger();
    QWidget* find = topLevel("FindDialog1");
    expectShown(find, QStringLiteral("find"));
    find->close();

    item("mnuWordCount")->trigger();
    QWidget* count = topLevel("WordForm");
    expectShown(count, QStringLiteral("wordcount"));
    count->close();

    whileShown(item("mnuAbout"), &QApplication::activeModalWidget, QStringLiteral("about"), [] {
        if (QWidget* about = QApplication::activeModalWidget())
            about->close();
    });

    item("mnuContents")->trigger();
    expectShown(help.window(), QStringLiteral("help"));
    help.window()->close();

    const struct {
        const char* style;
        const char* language;
        const char* shot;
    } styles[] = {
        {"mnuDialogWordPerfect", "mnuSpellEnglish", "spell-wordperfect"},
        {"mnuDialogMSWord", "mnuSpellSpanish", "spell-msword-es"},
        {"mnuDialogWordPro96", "mnuSpellEnglish", "spell-wordpro96"},
    };
    for (const auto& s : styles) {
        item(s.style)->trigger();
        item(s.language)->trigger();
        window->MainMemo()->setSelection(0, 0);
        whileShown(item("mnuSpellCheck"), &spellDialog, QString::fromLatin1(s.shot),
                   [this] { window->spellDlg1()->cancelCheck(); });
        EXPECT_FALSE(window->spellDlg1()->dialog()->isVisible()) << s.shot;
    }

    window->close();
    EXPECT_FALSE(window->isVisible());
}

} // namespace
