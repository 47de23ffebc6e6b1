/*
 * Builds a modal-ready dialog that lists the kept copies of a text and shows how the chosen one
 * differs from the text of now. The constructor fills the list in the order of copies_, so a row
 * number is also the index of its copy. A change of row runs showPreview, which compares the two
 * texts line by line and writes one marked row per line; a highlighter on the preview's document
 * then colours the rows by their first character. Restore sends the whole text of the copy out
 * through restoreChosen and closes the dialog, leaving the change itself to whoever listens.
 */
#include "app/restoredialog.h"

#include "app/linediff.h"
#include "platform/accessiblenames.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSyntaxHighlighter>
#include <QTreeWidget>

namespace app {

namespace {

constexpr int ListRows = 6;
constexpr int PreviewColumns = 72;
constexpr int PreviewRows = 14;

// An empty text has no lines at all, not one empty line.
QStringList linesOf(const QString& text) {
    if (text.isEmpty())
        return {};
    // Only the pair of carriage return and line feed separates lines. A text that ends with it
    // gives a last empty line: "a\r\nb\r\n" becomes "a", "b" and "".
    return text.split(QStringLiteral("\r\n"));
}

// Lines the copy would bring back on green, lines it would take away on red.
class MarkHighlighter : public QSyntaxHighlighter {
public:
    using QSyntaxHighlighter::QSyntaxHighlighter;

protected:
    // Sees the row with its mark in front, as showPreview writes it. An unchanged line starts with
    // two spaces, so one whose own text begins with + or - stays uncoloured.
    void highlightBlock(const QString& line) override {
        if (line.startsWith('+'))
            setFormat(0, int(line.size()), added());
        else if (line.startsWith('-'))
            setFormat(0, int(line.size()), removed());
    }

private:
    static QTextCharFormat background(const QColor& color) {
        QTextCharFormat format;
        format.setBackground(color);
        // The backgrounds are fixed pale colours, so the text colour is fixed too; a light text
        // colour from a dark palette would be hard to read on them.
        format.setForeground(Qt::black);
        return format;
    }
    static const QTextCharFormat& added() {
        static const QTextCharFormat format = background(QColor(0xcc, 0xf0, 0xcc));
        return format;
    }
    static const QTextCharFormat& removed() {
        static const QTextCharFormat format = background(QColor(0xf8, 0xd0, 0xd0));
        return format;
    }
};

} // namespace

// The copies and the current text are kept as members because each change of row needs them again.
// `when` is called only while the list is filled, so it need not outlive the constructor.
RestoreDialog::RestoreDialog(std::vector<HistoryCopy> copies, const QString& currentText,
                             const QString& documentName, const QFont& textFont,
                             const std::function<QString(const QDateTime&)>& when, QWidget* parent)
    // A close box, no minimize or maximize, and a size of its own.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      copies_(std::move(copies)), currentText_(currentText), lstCopies(new QTreeWidget(this)),
      memPreview(new QPlainTextEdit(this)), lblMarks(new QLabel(this)),
      btnRestore(new QPushButton(tr("&Restore"), this)),
      btnCancel(new QPushButton(tr("Cancel"), this)) {
    setObjectName(QStringLiteral("RestoreDialog"));
    setWindowTitle(tr("Restore from Backup"));

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* lblCopies = new QLabel(tr("&Copies of %1:").arg(documentName), this);
    lblCopies->setBuddy(lstCopies);
    layout->addWidget(lblCopies);

    lstCopies->setObjectName(QStringLiteral("lstCopies"));
    lstCopies->setRootIsDecorated(false);
    lstCopies->setAllColumnsShowFocus(true);
    lstCopies->setUniformRowHeights(true);
    lstCopies->setHeaderLabels({tr("Time"), tr("Size"), tr("First line")});
    for (const HistoryCopy& copy : copies_) {
        auto* row = new QTreeWidgetItem(lstCopies);
        row->setText(0, when(copy.written));
        // Counts UTF-16 units of the whole text, so each line break adds two.
        row->setText(1, tr("%1 chars").arg(copy.text.size()));
        row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        // Without a line break indexOf gives -1, and left(-1) returns the whole string, so a text
        // of one line is shown too. The second left cuts a long line to 72 characters.
        row->setText(2, copy.text.left(copy.text.indexOf('\r')).left(PreviewColumns));
    }
    for (int column = 0; column < 2; ++column)
        lstCopies->resizeColumnToContents(column);
    lstCopies->header()->setStretchLastSection(true);
    // The list is sized by hand to show six rows: with a font height of 16 a row counts as 20
    // pixels, which makes 120, plus the header and the frame above and below.
    const int rowHeight = lstCopies->fontMetrics().height() + 4;
    lstCopies->setFixedHeight(lstCopies->header()->sizeHint().height() + rowHeight * ListRows +
                              2 * lstCopies->frameWidth());
    layout->addWidget(lstCopies);

    auto* lblPreview = new QLabel(tr("&Preview:"), this);
    lblPreview->setBuddy(memPreview);
    layout->addWidget(lblPreview);
    memPreview->setObjectName(QStringLiteral("memPreview"));
    memPreview->setReadOnly(true);
    memPreview->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont previewFont = textFont;
    previewFont.setBold(false);
    previewFont.setItalic(false);
    memPreview->setFont(previewFont);
    // Measured from the same font that the preview shows, after bold and italic are off. With an
    // average width of 7 and a line spacing of 15 the box becomes 504 pixels wide and 14 * 15 =
    // 210 high, plus the frame and 8 more.
    const QFontMetrics metrics(previewFont);
    memPreview->setFixedSize(metrics.averageCharWidth() * PreviewColumns,
                             metrics.lineSpacing() * PreviewRows + 2 * memPreview->frameWidth() +
                                 8);
    // The document owns the highlighter and runs it again whenever the preview's text is replaced,
    // so showPreview need not call it.
    new MarkHighlighter(memPreview->document());
    layout->addWidget(memPreview);
    lblMarks->setObjectName(QStringLiteral("lblMarks"));
    lblMarks->setText(tr("Lines marked + come back with Restore; lines marked - go."));
    layout->addWidget(lblMarks);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnRestore->setObjectName(QStringLiteral("btnRestore"));
    btnRestore->setDefault(true);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(btnRestore);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);

    connect(lstCopies, &QTreeWidget::currentItemChanged, this, &RestoreDialog::showPreview);
    connect(lstCopies, &QTreeWidget::itemActivated, this, &RestoreDialog::restore);
    connect(btnRestore, &QPushButton::clicked, this, &RestoreDialog::restore);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Stands after the connections: choosing the first row sends currentItemChanged, and that
    // fills the preview for the first time.
    if (lstCopies->topLevelItemCount() > 0)
        lstCopies->setCurrentItem(lstCopies->topLevelItem(0));
    lstCopies->setFocus();
    platform::nameItemViewsByTheirLabels(this);
}

QString RestoreDialog::previewText() const {
    return memPreview->toPlainText();
}

// With no current item the index is -1: the preview is emptied and Restore is disabled.
void RestoreDialog::showPreview() {
    const int row = lstCopies->indexOfTopLevelItem(lstCopies->currentItem());
    btnRestore->setEnabled(row >= 0);
    if (row < 0) {
        memPreview->clear();
        return;
    }
    QStringList shown;
    // The current text is the old side and the copy the new one, so Added means a line that only
    // the copy has. With "a", "b" now and "a", "c" in the copy, the rows are "  a", "- b" and "+
    // c". Swapping the arguments would turn the marks round.
    for (const DiffLine& line : diffLines(linesOf(currentText_), linesOf(copies_[row].text))) {
        const char* mark = line.kind == DiffLine::Kind::Added     ? "+ "
                           : line.kind == DiffLine::Kind::Removed ? "- "
                                                                  : "  ";
        shown.append(QLatin1String(mark) + line.text);
    }
    memPreview->setPlainText(shown.join('\n'));
}

void RestoreDialog::restore() {
    const int row = lstCopies->indexOfTopLevelItem(lstCopies->currentItem());
    if (row < 0)
        return;
    // Sent before accept, while the dialog and the copy that the signal refers to still exist.
    emit restoreChosen(copies_[row].text);
    accept();
}

} // namespace app
