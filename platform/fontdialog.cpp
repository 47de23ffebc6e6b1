#include "platform/fontdialog.h"

#include "platform/accessiblenames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdlib>
#include <limits>

namespace platform {

namespace {

struct NamedColor {
    const char* name;
    QRgb rgb;
};

// The sixteen colours a Windows font dialog offers.
constexpr NamedColor basicColors[] = {
    {"Black", 0x000000},  {"Maroon", 0x800000},  {"Green", 0x008000}, {"Olive", 0x808000},
    {"Navy", 0x000080},   {"Purple", 0x800080},  {"Teal", 0x008080},  {"Gray", 0x808080},
    {"Silver", 0xC0C0C0}, {"Red", 0xFF0000},     {"Lime", 0x00FF00},  {"Yellow", 0xFFFF00},
    {"Blue", 0x0000FF},   {"Fuchsia", 0xFF00FF}, {"Aqua", 0x00FFFF},  {"White", 0xFFFFFF},
};

QIcon swatch(const QColor& color) {
    QPixmap pixmap(24, 12);
    pixmap.fill(color);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return QIcon(pixmap);
}

// The family's style that looks like `font`. Qt's dialog looks styles up by name and falls back
// to the first one listed, which for a family whose regular style is called "Book" is its
// oblique: pressing OK would then turn a plain font italic.
QString matchingStyleName(const QFont& font) {
    QString best = font.styleName();
    if (!best.isEmpty())
        return best;
    int bestScore = std::numeric_limits<int>::max();
    for (const QString& style : QFontDatabase::styles(font.family())) {
        const bool italic = QFontDatabase::italic(font.family(), style);
        const int weight = QFontDatabase::weight(font.family(), style);
        const int score = (italic != font.italic() ? 100000 : 0) +
                          10 * std::abs(weight - font.weight()) + int(style.size());
        if (score < bestScore) {
            bestScore = score;
            best = style;
        }
    }
    return best;
}

// Qt's dialog sets each caption ("&Font", "Font st&yle", "&Size") above a box and a list, but
// links it to one of them only, so a screen reader finds the other unnamed: every box and list
// under a caption in the dialog's grid is named by it.
void nameColumnsByTheirCaptions(QWidget* dialog) {
    auto* grid = qobject_cast<QGridLayout*>(dialog->layout());
    if (!grid)
        return;
    QMap<std::pair<int, int>, QWidget*> cells;
    for (int i = 0; i < grid->count(); ++i) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        if (QWidget* w = grid->itemAt(i)->widget())
            cells.insert({column, row}, w);
    }
    QString caption;
    int captionColumn = -1;
    for (auto cell = cells.cbegin(); cell != cells.cend(); ++cell) {
        if (cell.key().first != captionColumn)
            caption.clear();
        captionColumn = cell.key().first;
        if (const auto* label = qobject_cast<QLabel*>(cell.value()))
            caption = withoutMnemonic(label->text());
        else if (!caption.isEmpty() &&
                 (qobject_cast<QLineEdit*>(cell.value()) || qobject_cast<QListView*>(cell.value())))
            cell.value()->setAccessibleName(caption);
    }
}

} // namespace

FontDialog::FontDialog(const FontChoice& initial, std::function<void(const FontChoice&)> apply,
                       QWidget* parent)
    : QFontDialog(parent), apply_(std::move(apply)), initialColor_(initial.color) {
    // The Apply button and the colour box live inside Qt's own dialog, not a native one.
    setOption(QFontDialog::DontUseNativeDialog);
    QFont shown = initial.font;
    // A family the machine lacks (Arial, the default, on most Linux desktops) is drawn in a
    // substitute; the dialog cannot list the missing one and would fall back to a plain style,
    // so OK would quietly drop the bold. It shows the family actually drawn instead.
    if (!QFontDatabase::hasFamily(shown.family()))
        shown.setFamily(QFontInfo(shown).family());
    shown.setStyleName(matchingStyleName(shown));
    setCurrentFont(shown);
    nameColumnsByTheirCaptions(this);
    addColorBox(initial.color);
    if (auto* box = findChild<QDialogButtonBox*>()) {
        applyButton_ = box->addButton(QDialogButtonBox::Apply);
        connect(applyButton_, &QAbstractButton::clicked, this, [this] {
            if (apply_)
                apply_(currentChoice());
        });
    }
}

FontChoice FontDialog::currentChoice() const {
    const QColor color = colorBox_ ? colorBox_->currentData().value<QColor>() : initialColor_;
    // The program keeps a font as family, size, weight and slant; a style name would override
    // the weight and slant it sets later.
    QFont font = currentFont();
    font.setStyleName(QString());
    return {font, color};
}

void FontDialog::addColorBox(const QColor& initial) {
    // The effects group is the one holding the underline and strike-out boxes.
    auto* effect = findChild<QCheckBox*>();
    auto* group = effect ? qobject_cast<QGroupBox*>(effect->parentWidget()) : nullptr;
    auto* layout = group ? qobject_cast<QBoxLayout*>(group->layout()) : nullptr;
    if (!layout)
        return;
    colorBox_ = new QComboBox(group);
    colorBox_->setObjectName(QStringLiteral("colorBox"));
    for (const NamedColor& c : basicColors) {
        const QColor color = QColor::fromRgb(c.rgb);
        colorBox_->addItem(swatch(color), tr(c.name), color);
    }
    int index = colorBox_->findData(initial);
    if (index < 0) {
        colorBox_->addItem(swatch(initial), tr("Custom"), initial);
        index = colorBox_->count() - 1;
    }
    colorBox_->setCurrentIndex(index);
    auto* label = new QLabel(tr("&Color:"), group);
    label->setBuddy(colorBox_);
    layout->addWidget(label);
    layout->addWidget(colorBox_);
}

} // namespace platform
