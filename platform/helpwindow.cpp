/*
 * Shows an HTML help file, or a built-in page of instructions, in a window with navigation buttons
 * and a find box. Opening a file resolves and stores its path, checks it, loads it into the
 * browser pane and brings the window to the front. The stored path is what the contents button
 * goes by later. Local pages are read through a checked loader, and a failed check puts a message
 * in the pane instead. The window title follows the loaded page, except for text set directly,
 * which sets its own title.
 */
#include "platform/helpwindow.h"

#include "platform/core/regularfile.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace platform {

namespace {

// Names the buttons and the find box by their captions, so it has to change together with them.
const char* howToUseHtml = R"(<h1>How to use Help</h1>
<p>Help shows the program's help pages. Click an underlined link to go to its topic.</p>
<ul>
<li><b>Contents</b> returns to the list of topics.</li>
<li><b>Back</b> returns to the page you saw before.</li>
<li>Type a word in the <b>Find</b> box and press Enter to go to its next appearance;
press Enter again to go on searching.</li>
<li><b>Search for Help On</b> in the program's Help menu opens the help at its index of
topics, with the cursor in the Find box.</li>
</ul>
<p>Press Esc or close the window to leave Help.</p>)";

// The part of a help file that lists its topics by keyword.
const QString indexAnchor = QStringLiteral("index");

// Reads local pages through the check for a regular file: Qt's own read would wait forever on a
// FIFO put where the help file was.
class HelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;
    // Linked local pages and pictures come through here as well as the first page. The bytes are
    // returned undecoded, which leaves the encoding to Qt; a failed read gives an invalid variant,
    // meaning no resource.
    QVariant loadResource(int type, const QUrl& name) override {
        if (!name.isLocalFile())
            return QTextBrowser::loadResource(type, name);
        const FileRead read = readRegularFile(name.toLocalFile(), {});
        return read.ok() ? QVariant(read.bytes) : QVariant();
    }
};

} // namespace

// Qt::Window makes this a window of its own even with a parent, which still owns and deletes it.
HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(tr("Help"));
    resize(640, 560);

    auto* contents = new QPushButton(tr("&Contents"), this);
    auto* back = new QPushButton(tr("&Back"), this);
    auto* findLabel = new QLabel(tr("&Find:"), this);
    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("helpSearch"));
    search_->setClearButtonEnabled(true);
    findLabel->setBuddy(search_);
    status_ = new QLabel(this);
    browser_ = new HelpBrowser(this);
    browser_->setObjectName(QStringLiteral("helpBrowser"));
    // Links with a scheme other than file or qrc open in the desktop's browser, not in this pane.
    browser_->setOpenExternalLinks(true);
    // The page is read under the title the window shows.
    browser_->setAccessibleName(windowTitle());
    connect(this, &QWidget::windowTitleChanged, browser_, &QWidget::setAccessibleName);

    auto* bar = new QHBoxLayout;
    bar->addWidget(contents);
    bar->addWidget(back);
    bar->addSpacing(12);
    bar->addWidget(findLabel);
    bar->addWidget(search_, 1);
    bar->addWidget(status_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(browser_, 1);

    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
    connect(contents, &QPushButton::clicked, this, &HelpWindow::showContents);
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    // backwardAvailable reports later changes, so the starting state is set by hand.
    back->setEnabled(false);
    connect(search_, &QLineEdit::returnPressed, this, &HelpWindow::findNext);
    // Runs once the new page is loaded, so documentTitle() is already that page's. setHtml does
    // not emit sourceChanged, which is why the code that uses it sets the title itself.
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = browser_->documentTitle();
        setWindowTitle(title.isEmpty() ? tr("Help") : title);
    });
}

// file_ must be set before showContents, which reads it. An empty result leads to the built-in
// page.
void HelpWindow::showFile(const QString& helpFile) {
    file_ = resolveHelpFile(helpFile);
    showContents();
    present();
}

void HelpWindow::showContents() {
    status_->clear();
    if (file_.isEmpty()) {
        showHowToUse();
        return;
    }
    // Checked before loading so that the reason for a failure can be shown in the pane.
    const FileRead found = checkRegularFile(file_);
    if (!found.ok()) {
        browser_->clear();
        // The path and the message are escaped because setHtml parses them: the & in a name like
        // R&D.html would otherwise be read as the start of an entity.
        browser_->setHtml(
            found.failure == ReadFailure::Missing
                ? tr("<p>Cannot find the help file %1.</p>")
                      .arg(QDir::toNativeSeparators(file_).toHtmlEscaped())
                : QStringLiteral("<p>%1.</p>").arg(found.message(file_).toHtmlEscaped()));
        setWindowTitle(tr("Help"));
        return;
    }
    // Made absolute so that relative links in the page have a full base to resolve against.
    const QUrl url = QUrl::fromLocalFile(QFileInfo(file_).absoluteFilePath());
    if (browser_->source() == url)
        browser_->home();
    else
        browser_->setSource(url, QTextDocument::HtmlResource);
}

void HelpWindow::showHowToUse() {
    status_->clear();
    browser_->setHtml(QString::fromUtf8(howToUseHtml));
    setWindowTitle(tr("How to Use Help"));
    present();
}

// Works on the page already shown, so the help file has to be opened first; without the anchor the
// view stays put. Selecting the old search text lets typing replace it.
void HelpWindow::startSearch() {
    browser_->scrollToAnchor(indexAnchor);
    search_->setFocus();
    search_->selectAll();
}

// The browser's find starts at its cursor and selects the match, so the next Enter goes on from
// there. It searches the current page.
void HelpWindow::findNext() {
    const QString what = search_->text();
    if (what.isEmpty())
        return;
    if (browser_->find(what)) {
        status_->clear();
        return;
    }
    // Go round once from the top before giving up.
    browser_->moveCursor(QTextCursor::Start);
    // With a single match, the second Enter fails below it, restarts at the top, finds the same
    // word and reports going round.
    status_->setText(browser_->find(what) ? tr("Search went round to the top.") : tr("Not found."));
}

// show() alone would leave an already open window behind the others.
void HelpWindow::present() {
    show();
    raise();
    activateWindow();
}

} // namespace platform
