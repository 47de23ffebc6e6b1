#include "platform/fontdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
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
