#pragma once

#include <QStringList>

class QPlainTextEdit;

namespace edit {

// The text control's lines as printing takes them: the lines between line breaks, or with word
// wrap on the lines as wrapped on screen. The empty line after a final line break is not one.
QStringList printLines(const QPlainTextEdit& memo);

} // namespace edit
