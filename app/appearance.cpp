#include "app/appearance.h"

#include "app/quelmsettings.h"
#include "platform/memoedit.h"

bool IsSmallScreen(QSize screen) {
    return screen.width() < 750 && screen.height() < 550;
}

void applyFontStyle(platform::MemoEdit& memo, int styleCode) {
    QFont f = memo.font();
    applyFontStyleCode(f, styleCode);
    memo.setFont(f);
}

void applyWordWrapSetting(platform::MemoEdit& memo, bool wrap) {
    memo.setTextIndent(wrap ? 0 : NoWrapIndent);
    memo.setWordWrap(wrap);
    memo.setHorizontalScrollBarPolicy(wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    memo.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void setTextFont(platform::MemoEdit& memo, const QString& name, int pointSize, QColor color) {
    QFont f = memo.font();
    f.setFamily(name);
    // A hand-edited size outside what a font dialog offers would only stall the layout.
    f.setPointSize(qBound(1, pointSize, 1638));
    memo.setFont(f);
    QPalette p = memo.palette();
    p.setColor(QPalette::Text, color);
    memo.setPalette(p);
}

void setTextBackground(QWidget& control, QColor color) {
    QPalette p = control.palette();
    p.setColor(QPalette::Base, color);
    control.setPalette(p);
}

QColor textBackground(const QWidget& control) {
    return control.palette().color(QPalette::Base);
}

QColor textColor(const QWidget& control) {
    return control.palette().color(QPalette::Text);
}
