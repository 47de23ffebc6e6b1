// Every window's captions fit and do not overlap at the scale factor this run has; CTest runs
// these tests at QT_SCALE_FACTOR 1, 1.5 and 2. With QUELM_DPI_SHOTS naming a folder, each
// window is also saved there as drawn at that factor.

#include "mainwindow_fixture.h"

#include "app/aboutbox.h"
#include "platform/helpwindow.h"
#include "platform/memoedit.h"
#include "platform/qtprompts.h"
#include "spell/ui/absspell.h"
#include "spell/ui/spell32.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>

using namespace spell::ui;

namespace {

QString withoutMnemonic(const QString& caption) {
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        text += caption[i];
    }
    return text;
}

// The caption of a control and the width its text needs inside it, or no caption.
std::optional<std::pair<QString, int>> captionOf(const QWidget* w) {
    const QFontMetrics fm = w->fontMetrics();
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->text().isEmpty() || label->wordWrap() || label->textFormat() == Qt::RichText)
            return std::nullopt;
        const QString text = label->text().split(u'\n').first();
        return std::make_pair(text, fm.horizontalAdvance(withoutMnemonic(text)));
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        if (button->text().isEmpty())
            return std::nullopt;
        const QString text = withoutMnemonic(button->text());
        int needed = fm.horizontalAdvance(text);
        if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w))
            needed += w->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) +
                      w->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
        return std::make_pair(text, needed);
    }
    return std::nullopt;
}

// No caption clipped by its control or by the control's parent, none over another.
void expectCaptionsFit(QWidget* window, const QString& name) {
    QList<std::pair<QWidget*, QRect>> placed;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window))
            continue;
        const auto caption = captionOf(w);
        if (!caption)
            continue;
        const std::string where = name.toStdString() + ": " + w->objectName().toStdString() +
                                  " \"" + caption->first.toStdString() + "\"";
        EXPECT_LE(caption->second, w->contentsRect().width()) << where << " is clipped";
        EXPECT_LE(w->fontMetrics().height(), w->height()) << where << " is cut off in height";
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

class HighDpiLayoutTest : public MainWindowTest {
protected:
    HighDpiLayoutTest() {
        window = start();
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
    static QWidget* topLevel(const char* objectName) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(objectName))
                return w;
        return nullptr;
    }
    std::unique_ptr<TMainQuelm95> window;
};

TEST_F(HighDpiLayoutTest, EveryWindowFitsItsCaptions) {
    check(window.get(), QStringLiteral("main"));

    item(*window, "mnuFind")->trigger();
    check(topLevel("FindDialog1"), QStringLiteral("find"));
    item(*window, "mnuReplace")->trigger();
    check(topLevel("ReplaceDialog1"), QStringLiteral("replace"));
    window->MainMemo()->setText(QStringLiteral("one two two"));
    item(*window, "mnuWordCount")->trigger();
    check(topLevel("WordForm"), QStringLiteral("wordcount"));

    TAbtQuelm95 about(false, window.get());
    check(&about, QStringLiteral("about"));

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

} // namespace
