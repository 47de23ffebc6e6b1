/*
 * Builds the main window, wires the parts that do the work, and carries it from start-up to close.
 * The constructor creates the parts and ends in FormCreate, which reads settings, opens the
 * start-up document and starts recovery, history and timers, in an order the later steps depend
 * on. The menu ticks hold the current options: applySettings sets them, and settingsAtClose reads
 * them back for the store. Many of the short methods at the end pass a call on to a part that may
 * not exist yet, and so test its pointer.
 */
#include "app/mainwindow.h"

#include "app/aboutbox.h"
#include "app/appearance.h"
#include "app/backup.h"
#include "app/backuphistory.h"
#include "app/changenotice.h"
#include "app/commands.h"
#include "app/diskchanges.h"
#include "app/documents.h"
#include "app/drop.h"
#include "app/glyphs.h"
#include "app/program.h"
#include "app/quelmfile.h"
#include "app/recovery.h"
#include "app/restorefrombackup.h"
#include "app/spellchoice.h"
#include "app/spellsettings.h"
#include "app/splash.h"
#include "app/systemwording.h"
#include "document/windowstate.h"
#include "edit/abortprint.h"
#include "edit/commandstate.h"
#include "edit/datetimetext.h"
#include "edit/editcommands.h"
#include "edit/findreplace.h"
#include "edit/printing.h"
#include "edit/statusline.h"
#include "platform/announcedlabel.h"
#include "platform/core/datapaths.h"
#include "platform/memoedit.h"
#include "platform/windowsystem.h"
#include "spell/ui/asyoutype.h"
#include "spell/ui/spell32.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

namespace app {

using document::FirstWindowState;
using document::launcherAskedMinimized;
using document::placeOnScreens;
using document::SettingsStore;
using document::WindowPlace;
using spell::ui::SpellAsYouType;
using spell::ui::TSpellDlg;

TMainQuelm95::TMainQuelm95(Services& services, TSplash* splash, QWidget* parent)
    : QMainWindow(parent), services_(services), splash_(splash) {
    setObjectName(QStringLiteral("MainQuelm95"));
    setWindowTitle(ProgramTitle);
    // The help window has no parent to take the icon from: every window of the program gets it.
    QApplication::setWindowIcon(programIcon());
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(client);
    // The layout comes before the commands, which put their buttons on its speed bar.
    layout_ = new WindowLayout(client);
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    commands_ = std::make_unique<Commands>(this, menuBar(), layout_->pnlSpeedBar);
    // A QMainWindow's height includes its menu bar, so the bar's height is added to that of the
    // area below it.
    resize(666, 369 + menuBar()->sizeHint().height());

    // The window is the timers' parent and deletes them.
    const auto timer = [this](const char* name, int interval) {
        auto* t = new QTimer(this);
        t->setObjectName(QString::fromLatin1(name));
        t->setInterval(interval);
        return t;
    };
    ClockTimer = timer("ClockTimer", 30000);
    BackupTimer = timer("BackupTimer", 60000);
    MinimizeTimer = timer("MinimizeTimer", 750);
    connect(ClockTimer, &QTimer::timeout, this, &TMainQuelm95::ClockTimerTimer);
    connect(BackupTimer, &QTimer::timeout, this, &TMainQuelm95::BackupTimerTimer);
    connect(MinimizeTimer, &QTimer::timeout, this, &TMainQuelm95::MinimizeTimerTimer);
    // Ticks can arrive while FormCreate is still waiting in a dialog, so the handlers must cope
    // with a half-built window. MinimizeTimer is started later, by FormCreate.
    ClockTimer->start();
    BackupTimer->start();

    documents_ = std::make_unique<Documents>(*this, services_);
    MainMemo()->setClipboard(&services_.clipboard);
    // The command state comes first because the edit commands keep working through it; printing
    // reaches it too, when it asks for the speed buttons to be updated.
    commandState_ = std::make_unique<edit::CommandState>(commands_->stateControls(*layout_),
                                                         services_.clipboard, services_.system);
    editCommands_ = std::make_unique<edit::EditCommands>(*commandState_, services_.clipboard,
                                                         services_.prompts, services_.system);
    appearance_ = std::make_unique<Appearance>(commands_->appearanceItems(), *layout_,
                                               services_.prompts, services_.dialogs);
    findReplace_ =
        std::make_unique<edit::FindReplace>(this, edit::SearchHost{.memo = *MainMemo(),
                                                                   .system = services_.system,
                                                                   .prompts = services_.prompts,
                                                                   .events = services_.events,
                                                                   .memoChange = {}});
    // The options are passed as functions, so that each print sees the path, tick and setting of
    // that moment and not those of start-up.
    printing_ = std::make_unique<edit::Printing>(
        edit::PrintHost{.memo = *MainMemo(),
                        .prompts = services_.prompts,
                        .dialogs = services_.dialogs,
                        .events = services_.events,
                        .title = [this] { return documents_->CurrentFilePath(); },
                        .headerFooter = [this] { return checked("mnuHeaderFooter"); },
                        .forceMonoColor = [this] { return settings_.forceMonoColor; },
                        .updateSpeedButtons = [this] { commandState_->UpdateSpeedButtons(); }});
    // The spelling dialog is made before the language choice and the check as you type, since both
    // are built on it.
    SpellDlg1 = new TSpellDlg(this, services_.prompts, services_.events, services_.system);
    applySpellDlg1Settings(
        *SpellDlg1, platform::userDataFolder(programDirOf(services_.system.executablePath())));
    spellChoice_ = new SpellChoice(*commands_, *SpellDlg1, this);
    commandState_->setKeyboardKeeper([this] { return SpellDlg1->isChecking(); });
    spellAsYouType_ = std::make_unique<SpellAsYouType>(*MainMemo(), *SpellDlg1, services_.prompts);
    // When checking as you type stops by itself, the menu tick must follow, or settingsAtClose
    // would store it as still on.
    connect(spellAsYouType_.get(), &SpellAsYouType::stopped, this,
            [this] { setChecked("mnuSpellAsYouType", false); });
    connectCommands();
    connectMemo();
    // Comes last because it uses nearly every part made above.
    FormCreate();
}

TMainQuelm95::~TMainQuelm95() = default;

// Called after construction, as the abort window takes this window as its parent. It stays the
// caller's, and printing gets the same pointer.
void TMainQuelm95::setAbortPrint(edit::TAbortPrint* abortPrint) {
    AbortPrint = abortPrint;
    printing_->setAbortPrint(abortPrint);
}

// An exception ends the start-up at the step that threw: the message is shown, and the parts of
// later steps stay unmade. That is one reason why other methods test their pointers.
void TMainQuelm95::FormCreate() {
    try {
        clearDocumentState();
        setWindowTitle(ProgramTitle);
        // ProgramDir has to be known first: the help path and the folders for user data are all
        // worked out from it.
        ProgramDir = programDirOf(services_.system.executablePath());
        computeQuelmFilePaths();
        HelpFilePath = helpFilePathIn(ProgramDir);
        const bool small = IsSmallScreen(services_.system.screenSize());
        layout_->fitClockPanel(services_.system.dateSeparator(), services_.system.timeSeparator());
        if (small)
            layout_->applySmallScreen();
        // The defaults depend on the screen and serve as the starting values that readSettings
        // passes in.
        settings_ = QuelmSettings::defaults(small);
        findDialer();
        readSettings();
        // Needs the interval that readSettings has just read.
        backup_ = std::make_unique<AutoBackup>(*documents_, settings_.backupInterval);
        // Watching is set up before the document is opened, so that documentFileSettled already
        // has a receiver for the start-up file.
        watchDocument();
        // When no document could be settled on, main sees startupCompleted_ false and leaves
        // without ever showing the window.
        if (!openStartupDocument()) {
            startupCompleted_ = false;
            return;
        }
        MainMemo()->setModified(false);
        startRecovery();
        // Needs both backup_, whose finished backups it listens to, and recovery_, whose worker
        // writes the copies.
        startBackupHistory();
        // The status line must exist before noticeUnreadSettings, which writes to it without a
        // test.
        installStatusHintHandler();
        noticeUnreadSettings();
        acceptDroppedFiles();
        // Fills the clock now instead of after the first 30 seconds.
        ClockTimerTimer();
        commandState_->UpdateSpeedButtons();
        layout_->centreStatusBarLabels();
        chooseFirstWindowState();
        setPrinterJobTitle();
        MinimizeTimer->setInterval(750);
        MinimizeTimer->start();
        // The splash is hidden, not deleted: main owns it and destroys it once the constructor
        // returns.
        if (splash_)
            splash_->hide();
        services_.events.processPending();
        // Done at the very end, so that the time spent starting up does not count towards the
        // first backup.
        resetBackupCounter();
    } catch (const std::exception& e) {
        services_.prompts.message(platform::MessageKind::Error, QString::fromStdString(e.what()),
                                  platform::Buttons::Ok);
    }
}

// Without a dialer the Dialer item is hidden, which also turns F8 off. The answer may come after
// start-up; until then the item stays hidden.
void TMainQuelm95::findDialer() {
    // The answer may arrive after the window and its actions are gone; the QPointer is null then,
    // and the answer is dropped.
    QPointer<QAction> dialer = commands_->item(QStringLiteral("mnuDialer"));
    dialer->setVisible(false);
    services_.shell.findDialer([dialer](bool available) {
        if (dialer)
            dialer->setVisible(available);
    });
}

void TMainQuelm95::readSettings() {
    const SettingsStore store(services_.settings);
    bool sectionFound = false;
    settings_ = readQuelmSettings(store, settings_, &sectionFound);
    // Without a stored section there is no place to return to, so the window is centred.
    placeFirstWindow(!sectionFound);
    applySettings();
}

void TMainQuelm95::noticeUnreadSettings() {
    // FormClose tests the same notice and then leaves the store unwritten, which is what the
    // message promises.
    const QString notice = services_.settings.notice();
    if (!notice.isEmpty())
        statusLine_->ShowStatusHint(
            notice + QStringLiteral(": the settings are the defaults and are not saved"));
}

void TMainQuelm95::placeFirstWindow(bool centred) {
    WindowPlace place{settings_.left, settings_.top, settings_.width, settings_.height};
    if (centred) {
        const QSize screen = services_.system.screenSize();
        // On a screen of 1920 by 1080 a window of 666 by 400 gets left (1920 - 666) / 2 = 627 and
        // top (1080 - 400) / 2 = 340.
        place.left = (screen.width() - settings_.width) / 2;
        place.top = (screen.height() - settings_.height) / 2;
    }
    // A stored place on a monitor since unplugged, or a hand-edited size, must not leave the
    // title bar out of reach or make a window larger than the screen.
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas.append(screen->availableGeometry());
    place = placeOnScreens(place, areas, style()->pixelMetric(QStyle::PM_TitleBarHeight));
    resize(place.width, place.height);
    // Where the compositor places windows (Wayland) the stored place is left to it.
    if (platform::windowRules().placesWindows)
        move(place.left, place.top);
}

// Runs before the start-up document is opened, because openStartupDocument reads the autoload tick
// set here.
void TMainQuelm95::applySettings() {
    setChecked("mnuWordWrap", settings_.wordWrap);
    setChecked("mnuAutoloadNotes", settings_.autoload);
    setChecked("mnuToolbar", settings_.toolbar);
    setChecked("mnuStatusbar", settings_.statusbar);
    setChecked("mnuHeaderFooter", settings_.headerFooter);
    setChecked("mnuLaunchMinimized", settings_.launchMinimized);
    setChecked("mnuRecoverUnsaved", settings_.recoverUnsaved);

    layout_->pnlSpeedBar->setVisible(settings_.toolbar);
    layout_->pnlChars->setVisible(settings_.toolbar);
    layout_->pnlStatusBar->setVisible(settings_.statusbar);
    // The value 2 is shown as a tick and also set as the filter index; settingsAtClose turns the
    // tick back into 2, or else stores the current index.
    setChecked("mnuOpenAllFiles", settings_.openAllFiles == 2);
    documents_->setOpenFilterIndex(settings_.openAllFiles);

    applyWordWrapSetting(*MainMemo(), settings_.wordWrap);
    setTextBackground(*MainMemo(), colorFromWindowsRgb(settings_.backcolor));
    setTextFont(*MainMemo(), layout_->memoDesignFont(), settings_.fontstyle, settings_.fontname,
                settings_.fontsize, colorFromWindowsRgb(settings_.forecolor));
    // Taken from the main memo after its own colour is set, so the two backgrounds match.
    setTextBackground(*layout_->SwitchMemo, textBackground(*MainMemo()));
    spellChoice_->apply(settings_.spellLanguage, settings_.spellDialogStyle);
    spellChoice_->applySecond(settings_.spellLanguage2, settings_.spellSkipAddresses);
    // With the setting off, setOn is not called at all. With it on, the tick also needs a true
    // answer from setOn; after a false one, settingsAtClose stores the option as off.
    setChecked("mnuSpellAsYouType",
               settings_.spellAsYouType && spellAsYouType_->setOn(settings_.spellAsYouType));
}

void TMainQuelm95::chooseFirstWindowState() {
    // Kept in a member because MinimizeTimerTimer needs the launcher's wish again later.
    StartShowState = services_.system.startShowState();
    switch (document::chooseFirstWindowState(StartShowState, checked("mnuLaunchMinimized"),
                                             settings_.maximizedOnExit)) {
    case FirstWindowState::Maximized:
        // The new flag is added to the state so that the other flags are kept.
        setWindowState(windowState() | Qt::WindowMaximized);
        break;
    case FirstWindowState::Parked:
        parkMinimized();
        break;
    case FirstWindowState::Normal:
        break;
    }
}

void TMainQuelm95::parkMinimized() {
    // Minimized before the first show, so the window manager maps it iconic at once; a window
    // shown normally and minimized later flashes on screen, and some window managers place it
    // before the minimize arrives.
    parked_ = true;
    setWindowState(windowState() | Qt::WindowMinimized);
}

// Fires 750 ms after start-up and stops itself, as a QTimer repeats by default. The menu tick
// gives way to a maximized window, but a launcher's request does not.
void TMainQuelm95::MinimizeTimerTimer() {
    const bool minimize =
        launcherAskedMinimized(StartShowState) || (checked("mnuLaunchMinimized") && !isMaximized());
    if (minimize)
        showMinimized();
    // From here on settingsAtClose stores the window's real top again.
    parked_ = false;
    MinimizeTimer->stop();
}

// The separators are asked for at each tick, so a change in the system's format shows within 30
// seconds.
void TMainQuelm95::ClockTimerTimer() {
    platform::setAnnouncedText(layout_->pnlDateTime,
                               edit::clockText(services_.system.now(),
                                               services_.system.dateSeparator(),
                                               services_.system.timeSeparator()));
}

// Every show event puts the focus in the text, not just the first.
void TMainQuelm95::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    FormShow();
}

void TMainQuelm95::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Some file systems (network shares) send no events: coming back to the window looks.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && diskChanges_)
        diskChanges_->checkNow();
}

void TMainQuelm95::FormShow() {
    MainMemo()->setFocus();
}

void TMainQuelm95::closeEvent(QCloseEvent* event) {
    // FormClose handles pending events, and a second close event among them would otherwise ask
    // about saving and write the settings again.
    if (closing_) {
        event->accept();
        return;
    }
    // A question still waiting ends before the window goes.
    SpellDlg1->cancelCheck();
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    // Set after the question, so that a cancelled close can be tried again.
    closing_ = true;
    FormClose();
    event->accept();
}

bool TMainQuelm95::FormCloseQuery() {
    return querySaveChangesMayProceed();
}

void TMainQuelm95::FormClose() {
    if (recovery_)
        recovery_->windowClosed();
    try {
        // A store that could not be read was never ours to write (the start said so).
        if (services_.settings.notice().isEmpty())
            writeSettings();
    } catch (const std::exception&) {
        services_.prompts.message(platform::MessageKind::Warning,
                                  onThisSystem(QStringLiteral("Error writing to Registry.")),
                                  platform::Buttons::Ok);
    }
    services_.help.quit(HelpFilePath);
    services_.events.processPending();
    hide();
    services_.events.processPending();
}

QuelmSettings TMainQuelm95::settingsAtClose() const {
    // Starting from the settings read at start-up carries through the fields that no line below
    // sets, such as the backup interval.
    QuelmSettings s = settings_;
    s.height = height();
    s.width = width();
    s.left = x();
    // While the window is parked for its first, minimized appearance, OffscreenTop is stored in
    // place of y().
    s.top = parked_ ? OffscreenTop : y();
    s.wordWrap = checked("mnuWordWrap");
    s.autoload = checked("mnuAutoloadNotes");
    s.toolbar = checked("mnuToolbar");
    s.statusbar = checked("mnuStatusbar");
    s.headerFooter = checked("mnuHeaderFooter");
    s.launchMinimized = checked("mnuLaunchMinimized");
    s.recoverUnsaved = checked("mnuRecoverUnsaved");
    s.spellAsYouType = checked("mnuSpellAsYouType");
    s.backcolor = windowsRgbFromColor(textBackground(*MainMemo()));
    s.forecolor = windowsRgbFromColor(textColor(*MainMemo()));
    s.fontsize = MainMemo()->font().pointSize();
    s.fontname = MainMemo()->font().family();
    s.openAllFiles = checked("mnuOpenAllFiles") ? 2 : documents_->openFilterIndex();
    s.fontstyle = fontStyleCode(MainMemo()->font());
    s.spellLanguage = spellChoice_->language();
    s.spellDialogStyle = spellChoice_->style();
    s.spellLanguage2 = spellChoice_->secondLanguage();
    s.spellSkipAddresses = spellChoice_->skipAddresses();
    return s;
}

void TMainQuelm95::writeSettings() {
    SettingsStore store(services_.settings);
    // A window minimized from maximized is minimized, as the close sees it.
    const ClosingWindow window{isMaximized() && !isMinimized(), isMinimized()};
    writeQuelmSettings(store, settingsAtClose(), window, services_.events);
}

// Items are found by name, so the string must match the name under which the command was made.
bool TMainQuelm95::checked(const char* item) const {
    return commands_->item(QString::fromLatin1(item))->isChecked();
}

void TMainQuelm95::setChecked(const char* item, bool on) {
    commands_->item(QString::fromLatin1(item))->setChecked(on);
}

void TMainQuelm95::BackupTimerTimer() {
    // A text that another program's change has left behind must not replace a newer backup.
    if (backup_ && (!diskChanges_ || diskChanges_->mayBackUp()))
        backup_->BackupTimerTimer();
}
void TMainQuelm95::clearDocumentState() {}
void TMainQuelm95::computeQuelmFilePaths() {
    // Uses ProgramDir, which FormCreate sets just before.
    quelmFile_ = std::make_unique<QuelmFile>(*documents_, services_.prompts,
                                             platform::userDataFolder(ProgramDir));
}
bool TMainQuelm95::openStartupDocument() {
    // The files named on the command line were put aside by main before the window was made.
    return quelmFile_->openStartupDocument(checked("mnuAutoloadNotes"), startupFiles());
}
void TMainQuelm95::installStatusHintHandler() {
    statusLine_ = new edit::StatusLine(*this);
}
void TMainQuelm95::acceptDroppedFiles() {
    auto* drop =
        new FileDrop(*documents_, services_.prompts, services_.system, services_.events, this);
    // Qt gives a drop to the innermost widget under the pointer that accepts drops, so the memo is
    // watched as well as the window around it.
    drop->watch(this);
    drop->watch(MainMemo());
}
void TMainQuelm95::setPrinterJobTitle() {
    printing_->setJobTitle(ProgramTitle);
    // The function reads statusLine_ when printing reports something, and does so without a test,
    // so the status line must have been made by then.
    printing_->setStatusLine([this](const QString& text) { statusLine_->ShowStatusHint(text); });
}
void TMainQuelm95::resetBackupCounter() {
    if (backup_)
        backup_->resetCounter();
}
// After the start-up document is chosen, a dead window's text may take its place.
void TMainQuelm95::startRecovery() {
    recovery_ = std::make_unique<Recovery>(*documents_, *MainMemo(), services_,
                                           Recovery::folderIn(platform::userDataFolder(ProgramDir)),
                                           [this](const QString& notice) { postNotice(notice); });
    // The option is passed on before dead texts are offered, so the offer already goes by the
    // user's choice.
    recovery_->setEnabled(checked("mnuRecoverUnsaved"));
    recovery_->offerDeadTexts();
}
void TMainQuelm95::watchDocument() {
    changeNotice_ = new ChangeNotice(centralWidget());
    layout_->insertAboveText(changeNotice_);
    diskChanges_ = std::make_unique<DiskChanges>(
        *documents_, *MainMemo(), services_,
        Recovery::folderIn(platform::userDataFolder(ProgramDir)),
        [this](const QString& pattern, const QString& name) {
            // Shown from the event loop, after the work that raised it, and measured against the
            // label's width at that time. Pattern and name are copied because the references are
            // gone by then; with the window as context, nothing runs after its destruction.
            QTimer::singleShot(0, this, [this, pattern, name] {
                if (statusLine_)
                    statusLine_->ShowStatusHint(fittedNotice(pattern, name));
            });
        },
        *changeNotice_);
}
QString TMainQuelm95::fittedNotice(const QString& pattern, const QString& name) const {
    // A pattern without a name goes out whole, with nothing to shorten.
    if (name.isEmpty())
        return pattern;
    const QFontMetrics metrics = layout_->lblStatusBar->fontMetrics();
    // The line shows two spaces before the text.
    const int room =
        layout_->lblStatusBar->width() - metrics.horizontalAdvance(QStringLiteral("  "));
    // The pattern is measured without its placeholder to see what is left for the name: with a
    // label of 300 pixels, 8 for the spaces and 120 for the wording, the name gets 172. It is cut
    // in the middle, so its beginning and its ending stay readable.
    const int rest = metrics.horizontalAdvance(QString(pattern).remove(QStringLiteral("%1")));
    return pattern.arg(metrics.elidedText(name, Qt::ElideMiddle, qMax(0, room - rest)));
}
void TMainQuelm95::postNotice(const QString& notice) {
    // Waits for the event loop, because recovery can raise a notice before the status line is
    // made; one that still comes too early is dropped.
    QTimer::singleShot(0, this, [this, notice] {
        if (statusLine_)
            statusLine_->ShowStatusHint(notice);
    });
}
void TMainQuelm95::documentFileSettled() {
    if (diskChanges_)
        diskChanges_->documentSettled();
}
// Copies are written on the recovery worker, after its own writes.
void TMainQuelm95::startBackupHistory() {
    HistoryLimits limits;
    // A negative setting counts as 0; the limit on total bytes keeps its default.
    limits.perDocument = qMax(0, settings_.backupHistory);
    history_ = std::make_unique<BackupHistory>(
        BackupHistory::folderIn(platform::userDataFolder(ProgramDir)), limits, services_.system,
        [this](std::function<void()> task) { recovery_->runOnWorker(std::move(task)); });
    // Each finished backup also becomes a history copy, made from the text the memo holds when the
    // backup reports back.
    backup_->setBackedUp(
        [this] { history_->keep(documents_->CurrentFilePath(), MainMemo()->text()); });
    restoreFromBackup_ = std::make_unique<RestoreFromBackup>(
        RestoreFromBackup::Host{*this, *documents_, *MainMemo(), services_.prompts,
                                services_.system, [this] { return MainMemo()->font(); },
                                [this] { SpellDlg1->cancelCheck(); }},
        *history_);
}
void TMainQuelm95::textSaved(const QString& path, const QString& text) {
    // Saves made before the history exists leave no copy.
    if (history_)
        history_->keep(path, text);
}
void TMainQuelm95::textDiscarded() {
    if (recovery_)
        recovery_->textDiscarded();
}
bool TMainQuelm95::querySaveChangesMayProceed() {
    return documents_->saveChangesMayProceed();
}
platform::EditControl& TMainQuelm95::documentText() {
    return *MainMemo();
}
void TMainQuelm95::setCaption(const QString& caption) {
    // The window's and the application's title change together.
    setWindowTitle(caption);
    setApplicationTitle(caption);
}
// Both menu items and the toolbar button are switched here together, so that they cannot disagree.
void TMainQuelm95::setSaveControlsEnabled(bool enabled) {
    commands_->item(QStringLiteral("mnuSave"))->setEnabled(enabled);
    commands_->item(QStringLiteral("mnuExitSave"))->setEnabled(enabled);
    commands_->button(QStringLiteral("SpeedButtonSave"))->setEnabled(enabled);
}
void TMainQuelm95::showSplash() {
    if (splash_)
        splash_->showPainted(services_.events);
}
void TMainQuelm95::setBusyCursor(bool busy) {
    // Qt stacks override cursors, so each call with true needs its own call with false, or the
    // wait cursor stays.
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}
void TMainQuelm95::setMainMemoVisible(bool visible) {
    MainMemo()->setVisible(visible);
}
void TMainQuelm95::focusMainMemo() {
    // A hidden memo, or one in a window not yet shown, is left alone; FormShow sets the focus when
    // the window appears.
    if (MainMemo()->isVisible())
        MainMemo()->setFocus();
}

} // namespace app
