// Every window's captions fit and do not overlap at the scale factor this run has; CTest runs
// these tests at QT_SCALE_FACTOR 1, 1.5 and 2. With QUELM_DPI_SHOTS naming a folder, each
// window is also saved there as drawn at that factor.

#include "mainwindow_fixture.h"

#include "app/aboutbox.h"
#include "app/changenotice.h"
#include "app/restoredialog.h"
#include "platform/accessiblenames.h"
#include "platform/helpwindow.h"
#include "platform/memoedit.h"
#include "platform/qtdialogs.h"
#include "platform/qtprompts.h"
#include "spell/ui/absspell.h"
#include "spell/ui/spell32.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

using platform::withoutMnemonic;
using namespace spell::ui;

namespace {

struct Caption {
    QString text;
    // What the caption needs inside the control's contents.
    QSize needed;
};

bool iconOnly(const QAbstractButton* button) {
    const auto* tool = qobject_cast<const QToolButton*>(button);
    return tool && !tool->icon().isNull() && tool->toolButtonStyle() == Qt::ToolButtonIconOnly;
}

// The caption of a control (its text, or the glyph of a button that shows only a glyph) and the
// room it needs, or no caption.
std::optional<Caption> captionOf(const QWidget* w) {
    const QFontMetrics fm = w->fontMetrics();
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
            return std::nullopt;
        // A wrapped label needs the height of all its lines at its width.
        if (label->wordWrap())
            return Caption{label->text(), {0, label->heightForWidth(label->width())}};
        const QString text = label->text().split(u'\n').first();
        return Caption{text, {fm.horizontalAdvance(withoutMnemonic(text)), fm.height()}};
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        if (iconOnly(button))
            return Caption{button->text(), button->iconSize()};
        if (button->text().isEmpty())
            return std::nullopt;
        const QString text = withoutMnemonic(button->text());
        int needed = fm.horizontalAdvance(text);
        if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w))
            needed += w->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) +
                      w->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
        return Caption{text, {needed, fm.height()}};
    }
    return std::nullopt;
}

// The room a line edit gives its text, as it paints it.
int textRoom(const QLineEdit* edit) {
    QStyleOptionFrame frame;
    frame.initFrom(edit);
    frame.lineWidth = edit->hasFrame()
                          ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, edit)
                          : 0;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &frame, edit);
    // Qt's line edit keeps this much clear on each side of its text.
    constexpr int HorizontalMargin = 2;
    return contents.marginsRemoved(edit->textMargins()).width() - 2 * HorizontalMargin;
}

// Every column of a list shows its rows' texts whole.
void expectColumnsFit(const QTreeWidget* list, const QString& name) {
    // QTreeView keeps its width of a column's contents protected; the view's is public.
    const auto* view = static_cast<const QAbstractItemView*>(list);
    for (int column = 0; column < list->columnCount(); ++column) {
        EXPECT_LE(view->sizeHintForColumn(column), list->columnWidth(column))
            << name.toStdString() << ": " << list->objectName().toStdString() << " column \""
            << list->headerItem()->text(column).toStdString() << "\" is clipped";
    }
}

// No caption clipped by its control or by the control's parent, none over another.
void expectCaptionsFit(QWidget* window, const QString& name) {
    QList<std::pair<QWidget*, QRect>> placed;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window))
            continue;
        if (const auto* list = qobject_cast<const QTreeWidget*>(w))
            expectColumnsFit(list, name);
        const auto caption = captionOf(w);
        if (!caption)
            continue;
        const std::string where = name.toStdString() + ": " + w->objectName().toStdString() +
                                  " \"" + caption->text.toStdString() + "\"";
        EXPECT_LE(caption->needed.width(), w->contentsRect().width()) << where << " is clipped";
        EXPECT_LE(caption->needed.height(), w->height()) << where << " is cut off in height";
        if (QWidget* parent = w->parentWidget(); parent && parent != window->parentWidget()) {
            EXPECT_TRUE(parent->rect().contains(w->geometry())) << where << " lies outside";
        }
        const QRect global(w->mapTo(window, QPoint(0, 0)), w->size());
        for (const auto& [other, rect] : placed) {
            if (other->parentWidget() == w->parentWidget()) {
                EXPECT_FALSE(rect.intersects(global))
                    << where << " overlaps " << other->objectName().toStdString();
            }
        }
        placed.append({w, global});
    }
}

// The window over the program's own common dialogs, so Print Preview opens the real preview.
class HighDpiLayoutTest : public MainWindowTest {
protected:
    HighDpiLayoutTest() {
        window = std::make_unique<TMainQuelm95>(withRealDialogs, nullptr);
        realDialogs.setParentWidget(window.get());
        window->show();
    }
    // Shows `w` and checks it; saves the picture when asked.
    void check(QWidget* w, const QString& name) {
        ASSERT_NE(w, nullptr) << name.toStdString();
        w->show();
        QCoreApplication::processEvents();
        expectCaptionsFit(w, name);
        if (const QString folder = qEnvironmentVariable("QUELM_DPI_SHOTS"); !folder.isEmpty())
            w->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
    // The preview's captions, and its toolbar holds every command, each glyph and the page
    // fields whole.
    void checkPreview(QPrintPreviewDialog* preview) {
        check(preview, QStringLiteral("print-preview"));
        auto* toolbar = preview->findChild<QToolBar*>();
        ASSERT_NE(toolbar, nullptr);
        for (QAction* action : toolbar->actions()) {
            QWidget* shown = toolbar->widgetForAction(action);
            EXPECT_TRUE(action->isSeparator() || (shown && shown->isVisible()))
                << "print-preview: \"" << action->text().toStdString()
                << "\" is hidden behind the toolbar's extension";
        }
        const auto fields = toolbar->findChildren<QLineEdit*>();
        EXPECT_EQ(fields.size(), 2) << "the page number and the zoom";
        for (const QLineEdit* field : fields) {
            EXPECT_LE(field->fontMetrics().horizontalAdvance(field->text()), textRoom(field))
                << "print-preview: \"" << field->text().toStdString() << "\" is clipped";
        }
    }
    static QWidget* topLevel(const char* objectName) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(objectName))
                return w;
        return nullptr;
    }
    platform::QtDialogs realDialogs;
    Services withRealDialogs{prompts, realDialogs, shell,    help,
                             system,  clipboard,   settings, events};
    std::unique_ptr<TMainQuelm95> window;
};

TEST_F(HighDpiLayoutTest, EveryWindowFitsItsCaptions) {
    check(window.get(), QStringLiteral("main"));
    window->changeNotice().showFor(QStringLiteral("shopping list for the weekend.txt"));
    check(window.get(), QStringLiteral("main-changed-on-disk"));
    window->changeNotice().hide();

    item(*window, "mnuFind")->trigger();
    check(topLevel("FindDialog1"), QStringLiteral("find"));
    item(*window, "mnuReplace")->trigger();
    check(topLevel("ReplaceDialog1"), QStringLiteral("replace"));
    window->MainMemo()->setText(QStringLiteral("one two two"));
    item(*window, "mnuWordCount")->trigger();
    check(topLevel("WordForm"), QStringLiteral("wordcount"));

    TAbtQuelm95 about(false, window.get());
    check(&about, QStringLiteral("about"));

    const QDateTime written(QDate(2026, 12, 31), QTime(14, 5, 9));
    RestoreDialog restore(
        {{QStringLiteral("/home/user/notes.txt"), written.addSecs(60), QString()},
         {QStringLiteral("/home/user/notes.txt"), written,
          QStringLiteral("Notes\r\nA paragraph worth keeping.")}},
        QStringLiteral("Notes"), QStringLiteral("notes.txt"), window->MainMemo()->font(),
        [](const QDateTime& when) { return when.toString(QStringLiteral("M/d/yy h:mm:ss AP")); },
        window.get());
    check(&restore, QStringLiteral("restore-backup"));

    const struct {
        const char* style;
        const char* language;
        const char* name;
    } spellDialogs[] = {
        {"mnuDialogWordPerfect", "mnuSpellEnglish", "spell-wordperfect"},
        {"mnuDialogWordPerfect", "mnuSpellSpanish", "spell-wordperfect-es"},
        {"mnuDialogMSWord", "mnuSpellEnglish", "spell-msword"},
        {"mnuDialogMSWord", "mnuSpellSpanish", "spell-msword-es"},
        {"mnuDialogWordPro96", "mnuSpellEnglish", "spell-wordpro96"},
        {"mnuDialogWordPro96", "mnuSpellSpanish", "spell-wordpro96-es"},
    };
    for (const auto& d : spellDialogs) {
        item(*window, d.style)->trigger();
        item(*window, d.language)->trigger();
        TAbsSpellDialog* dialog = window->spellDlg1()->dialog();
        check(dialog, QString::fromLatin1(d.name));
        dialog->hide();
    }

    const struct {
        const char* name;
        QString text;
        platform::Buttons buttons;
    } boxes[] = {
        {"save-question", QStringLiteral("Save changes to Untitled file?"),
         platform::Buttons::YesNoCancel},
        {"recovery-question",
         QStringLiteral("Quelm97 ended before the changes to /home/user/notes/shopping list.txt "
                        "were saved.\n\nRestore the unsaved text as it was at 10:42 on "
                        "12/31/2026? The file on disk stays as it is until you save."),
         platform::Buttons::YesNo},
    };
    for (const auto& b : boxes) {
        const auto box = platform::buildMessageBox(platform::MessageKind::Confirmation, b.text,
                                                   b.buttons, window.get());
        check(box.get(), QString::fromLatin1(b.name));
    }

    platform::HelpWindow help;
    help.showFile(QUELM_BIN_DIR "/QUELM97.HLP");
    check(&help, QStringLiteral("help"));
}

// Print Preview opens Qt's preview over the window's printer, which in the test's printing
// sandbox writes PDF; it is checked inside its own loop, then closed.
TEST_F(HighDpiLayoutTest, PrintPreviewShowsItsWholeToolbar) {
    QStringList lines;
    for (int i = 1; i <= 300; ++i)
        lines << QStringLiteral("Line %1 of a note long enough for several pages.").arg(i);
    window->MainMemo()->setPlainText(lines.join(u'\n'));

    bool checked = false;
    QTimer poll;
    poll.setInterval(10);
    const QDeadlineTimer deadline(60000);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!preview && !deadline.hasExpired())
            return;
        poll.stop();
        checked = true;
        if (!preview) {
            ADD_FAILURE() << "no print preview showed within a minute";
            return;
        }
        checkPreview(preview);
        preview->reject();
    });
    poll.start();
    item(*window, "mnuPrintPreview")->trigger();
    EXPECT_TRUE(checked);
}

} // namespace
