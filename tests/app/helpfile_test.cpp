/*
 * Holds the shipped help file against the program's own tables, so that a command, shortcut or
 * default changed without its help text fails a test. The help is HTML, read with regular
 * expressions: a table is found by its id and turned into rows of plain text, in which the menu
 * items, toolbar tips and settings are looked up. Captions and shortcuts are first brought to a
 * common form, because menu and help write them differently. The remaining tests follow the links
 * inside the help and drive the viewer's contents and search.
 */
#include "app/commandtable.h"
#include "app/program.h"
#include "app/quelmsettings.h"
#include "platform/helpwindow.h"
#include "platform/qthelpviewer.h"

#include <QFile>
#include <QKeySequence>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <gtest/gtest.h>

using namespace app;

namespace {

// The help file as the build ships it beside the program.
QString shippedHelpFile() {
    return helpFilePathIn(QStringLiteral(QUELM_BIN_DIR "/"));
}

QString readHelp() {
    QFile file(shippedHelpFile());
    // ASSERT_TRUE needs a function returning void, so a failed open is only recorded here and the
    // caller goes on with an empty text.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    return QString::fromUtf8(file.readAll());
}

// The rows of the help's table `id`, each as its cells' plain text.
std::vector<QStringList> tableRows(const QString& html, const QString& id) {
    // The match ends at the first closing tag, so the tables of the help must not be nested. The
    // dot has to match line breaks too, since a table runs over many lines.
    const QRegularExpression table("<table[^>]*\\bid=\"" + QRegularExpression::escape(id) +
                                       "\"[^>]*>(.*?)</table>",
                                   QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression row("<tr[^>]*>(.*?)</tr>",
                                 QRegularExpression::DotMatchesEverythingOption);
    // Heading cells count like data cells, so a table's heading row is returned among the rows.
    const QRegularExpression cell("<t[dh][^>]*>(.*?)</t[dh]>",
                                  QRegularExpression::DotMatchesEverythingOption);
    std::vector<QStringList> rows;
    const QRegularExpressionMatch found = table.match(html);
    // A table that is not there gives no rows, and the callers then report everything they look
    // for in it as missing.
    if (!found.hasMatch())
        return rows;
    for (const auto& r : row.globalMatch(found.captured(1))) {
        QStringList cells;
        // Going through a document fragment drops inner tags and decodes entities such as &amp;. A
        // line break inside a cell becomes a single space.
        for (const auto& c : cell.globalMatch(r.captured(1)))
            cells << QTextDocumentFragment::fromHtml(c.captured(1)).toPlainText().simplified();
        rows.push_back(cells);
    }
    return rows;
}

// A name without the dots that say a dialog follows.
QString withoutDots(QString text) {
    // Applied to the menu's caption and to the help's cell alike, so "Open..." and "Open" count as
    // the same name.
    if (text.endsWith(QStringLiteral("...")))
        text.chop(3);
    return text.trimmed();
}

// A caption as the menu shows it: "&&" is an ampersand, a single "&" marks the mnemonic.
QString shownCaption(const QString& caption) {
    QString text = caption;
    // The doubled ampersands must be set aside before the single ones are removed, or both would
    // vanish. "Fish && &Chips..." becomes "Fish \x01 &Chips...", then "Fish \x01 Chips...", then
    // "Fish & Chips...", and without its dots "Fish & Chips".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove('&');
    text.replace('\x01', '&');
    return withoutDots(text);
}

// An item without a shortcut must say "none" in the help; an empty cell does not pass. Otherwise
// the two are compared as key sequences, so "Shift+Ctrl+Z" equals "Ctrl+Shift+Z".
bool sameShortcut(const QString& helpCell, const QString& shortcut) {
    if (shortcut.isEmpty())
        return helpCell == QStringLiteral("none");
    return QKeySequence::fromString(helpCell, QKeySequence::PortableText) ==
           QKeySequence::fromString(shortcut, QKeySequence::PortableText);
}

// Every item of `items`, and of its submenus, needs a row in table `id` naming its caption and
// its shortcut.
QStringList unmentioned(const QString& html, const QString& id, std::span<const ItemDef> items) {
    const auto rows = tableRows(html, id);
    QStringList missing;
    for (const ItemDef& item : items) {
        // An entry without a name needs no row, and its submenu is not looked at either.
        if (!item.name)
            continue;
        // Items of a submenu are looked for in the table of the menu at the top, under the same
        // id. The item that opens the submenu still needs a row of its own.
        missing << unmentioned(html, id, item.submenu);
        const QString caption = shownCaption(QString::fromUtf8(item.caption));
        const QString shortcut = QString::fromLatin1(item.shortcut);
        // Caption and shortcut must stand in the same row; a shortcut given beside another command
        // does not count.
        const bool found = std::any_of(rows.begin(), rows.end(), [&](const QStringList& cells) {
            return cells.size() >= 2 && withoutDots(cells[0]) == caption &&
                   sameShortcut(cells[1], shortcut);
        });
        if (!found)
            missing << id + ": " + caption + " (" + (shortcut.isEmpty() ? "none" : shortcut) + ")";
    }
    return missing;
}

TEST(HelpFile, TheBuildShipsItBesideTheProgram) {
    EXPECT_TRUE(shippedHelpFile().endsWith("/QUELM97.HLP"));
    EXPECT_TRUE(QFile::exists(shippedHelpFile())) << shippedHelpFile().toStdString();
    // The placeholder is still there if the file was copied without filling in the version.
    EXPECT_FALSE(readHelp().contains("@PROJECT_VERSION@"));
}

TEST(HelpFile, MentionsEveryCommandWithItsShortcut) {
    const QString html = readHelp();
    // What is missing is collected over all menus and the toolbar, so one run names every gap.
    QStringList missing;
    for (const MenuDef& menu : mainMenuTable())
        missing << unmentioned(html, QString::fromLatin1(menu.name), menu.items);
    missing << unmentioned(html, QStringLiteral("PopupMenu1"), popupMenuTable());
    const auto buttons = tableRows(html, QStringLiteral("pnlSpeedBar"));
    for (const ButtonDef& button : toolbarTable()) {
        const QString tip = splitHint(QString::fromUtf8(button.hint)).tip;
        // The tip must equal the first cell exactly, dots included. value(0) gives an empty string
        // for a row without cells, where indexing would be out of range.
        if (std::none_of(buttons.begin(), buttons.end(),
                         [&](const QStringList& cells) { return cells.value(0) == tip; }))
            missing << "pnlSpeedBar: " + tip;
    }
    EXPECT_TRUE(missing.isEmpty()) << "Not in the help:\n" << missing.join('\n').toStdString();
}

TEST(HelpFile, GivesEverySettingWithItsDefault) {
    const QuelmSettings d = QuelmSettings::defaults(false);
    const auto text = [](const auto& value) {
        using T = std::decay_t<decltype(value)>;
        // The branches are chosen at compile time because QString::number does not accept a
        // QString. A bool is written as 1 or 0, as the help gives it.
        if constexpr (std::is_same_v<T, QString>)
            return value;
        else if constexpr (std::is_same_v<T, bool>)
            return QString(value ? "1" : "0");
        else
            return QString::number(value);
    };
    // Each entry pairs the setting's name with a pointer to its member, through which the default
    // is read from d. A new setting has to be added here before the help is checked for it.
    const std::pair<const char*, QString> expected[] = {
        {entries::Height.name, text(d.*entries::Height.field)},
        {entries::Width.name, text(d.*entries::Width.field)},
        {entries::Top.name, text(d.*entries::Top.field)},
        {entries::Left.name, text(d.*entries::Left.field)},
        {entries::WordWrap.name, text(d.*entries::WordWrap.field)},
        {entries::Autoload.name, text(d.*entries::Autoload.field)},
        {entries::Toolbar.name, text(d.*entries::Toolbar.field)},
        {entries::Statusbar.name, text(d.*entries::Statusbar.field)},
        {entries::HeaderFooter.name, text(d.*entries::HeaderFooter.field)},
        {entries::LaunchMinimized.name, text(d.*entries::LaunchMinimized.field)},
        {entries::MaximizedOnExit.name, text(d.*entries::MaximizedOnExit.field)},
        {entries::OpenAllFiles.name, text(d.*entries::OpenAllFiles.field)},
        {entries::Fontstyle.name, text(d.*entries::Fontstyle.field)},
        {entries::Backcolor.name, text(d.*entries::Backcolor.field)},
        {entries::Forecolor.name, text(d.*entries::Forecolor.field)},
        {entries::Fontsize.name, text(d.*entries::Fontsize.field)},
        {entries::Fontname.name, text(d.*entries::Fontname.field)},
        {entries::RecoverUnsaved.name, text(d.*entries::RecoverUnsaved.field)},
        {entries::PrintButtonSwap.name, text(d.*entries::PrintButtonSwap.field)},
        {entries::ForceMonoColor.name, text(d.*entries::ForceMonoColor.field)},
        {entries::BackupInterval.name, text(d.*entries::BackupInterval.field)},
        {entries::SpellLanguage.name, text(d.*entries::SpellLanguage.field)},
        {entries::SpellDialogStyle.name, text(d.*entries::SpellDialogStyle.field)},
        {entries::SpellAsYouType.name, text(d.*entries::SpellAsYouType.field)},
    };
    const auto rows = tableRows(readHelp(), QStringLiteral("settings"));
    for (const auto& [entry, value] : expected) {
        const auto row =
            std::find_if(rows.begin(), rows.end(), [name = entry](const QStringList& cells) {
                return cells.value(0) == QLatin1String(name);
            });
        // This must be an ASSERT, since the row is dereferenced next. A wrong default below only
        // records a failure, and the remaining settings are still compared.
        ASSERT_NE(row, rows.end()) << entry;
        EXPECT_EQ(row->value(1), value) << entry;
    }
}

TEST(HelpFile, EveryLinkLeadsToATopic) {
    const QString html = readHelp();
    QStringList anchors;
    // Both patterns expect name or href as the first attribute of the tag, and the second takes
    // only links within the page. The target must match an anchor exactly, upper and lower case
    // included.
    for (const auto& m : QRegularExpression("<a name=\"([^\"]+)\"").globalMatch(html))
        anchors << m.captured(1);
    for (const auto& m : QRegularExpression("<a href=\"#([^\"]+)\"").globalMatch(html))
        EXPECT_TRUE(anchors.contains(m.captured(1))) << m.captured(1).toStdString();
}

TEST(HelpFile, ViewerShowsItsContentsAndSearchFindsAKeyword) {
    platform::QtHelpViewer viewer;
    viewer.showContents(shippedHelpFile());
    ASSERT_NE(viewer.window(), nullptr);
    EXPECT_EQ(viewer.window()->windowTitle(), "Quelm97 Help");
    EXPECT_TRUE(viewer.window()->browser()->toPlainText().contains("Contents"));

    viewer.showSearch(shippedHelpFile());
    QLineEdit* search = viewer.window()->searchBox();
    // A window becomes active some time after it is shown, and a widget has the focus only in an
    // active window, so the check below has to wait for this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(viewer.window()));
    EXPECT_TRUE(search->hasFocus());
    QTest::keyClicks(search, "USERDCT");
    QTest::keyClick(search, Qt::Key_Return);
    // The search shows its hit by selecting it in the text, so the selection tells whether the
    // keyword was found.
    EXPECT_EQ(viewer.window()->browser()->textCursor().selectedText(), "USERDCT");
}

} // namespace
