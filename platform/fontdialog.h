#pragma once

#include "platform/dialogs.h"

#include <QFontDialog>

class QAbstractButton;
class QComboBox;

namespace platform {

// The font dialog with the text colour among its effects and an Apply button that hands the
// current choice to `apply` while the dialog stays open.
class FontDialog : public QFontDialog {
    Q_OBJECT
public:
    FontDialog(const FontChoice& initial, std::function<void(const FontChoice&)> apply,
               QWidget* parent);

    FontChoice currentChoice() const;
    QAbstractButton* applyButton() const { return applyButton_; }
    QComboBox* colorBox() const { return colorBox_; }

private:
    void addColorBox(const QColor& initial);

    std::function<void(const FontChoice&)> apply_;
    QAbstractButton* applyButton_ = nullptr;
    QComboBox* colorBox_ = nullptr;
    QColor initialColor_;
};

} // namespace platform
