#pragma once

#include <QColor>
#include <QSize>

class QWidget;
class WindowLayout;

namespace platform {
class MemoEdit;
}

// The look of the text area as the settings give it at start-up.

// Under 750 pixels wide and under 550 high.
bool IsSmallScreen(QSize screen);

// The left margin, in points, of every paragraph while word wrap is off.
inline constexpr int NoWrapIndent = 5;

void applyFontStyle(platform::MemoEdit& memo, int styleCode);
// Wrapping with no margin and a vertical scroll bar only; or no wrapping, the NoWrapIndent margin
// and both scroll bars. The scroll bars chosen here stay for the whole run.
void applyWordWrapSetting(platform::MemoEdit& memo, bool wrap);
void setTextFont(platform::MemoEdit& memo, const QString& name, int pointSize, QColor color);
void setTextBackground(QWidget& control, QColor color);
QColor textBackground(const QWidget& control);
QColor textColor(const QWidget& control);
