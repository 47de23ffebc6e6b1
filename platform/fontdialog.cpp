#include "platform/fontdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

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

} // namespace

FontDialog::FontDialog(const FontChoice& initial, std::function<void(const FontChoice&)> apply,
                       QWidget* parent)
    : QFontDialog(parent), apply_(std::move(apply)), initialColor_(initial.color) {
    // The Apply button and the colour box live inside Qt's own dialog, not a native one.
    setOption(QFontDialog::DontUseNativeDialog);
    setCurrentFont(initial.font);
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
    return {currentFont(), color};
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
