#pragma once

#include "platform/core/editcontrol.h"

#include <QString>
#include <QStringView>

namespace platform {

// Every line break form the controls accept (CR LF, CR, LF, and the separators Qt would turn
// into line or block breaks) becomes one LF, so a QTextDocument stores exactly one block break
// per line break and nothing else that lays out as a new line.
QString normalizeLineBreaks(const QString& text);
// Whether QPlainTextEdit::setPlainText already breaks `text` as normalizeLineBreaks would: it
// breaks at CR LF, CR, LF and the frame marks itself, and keeps only U+2028 within a line. Any
// character from U+2028 up answers no, which keeps the check one vectorizable pass.
bool plainTextBreaksAsNormalized(QStringView text);

// Length of `text` as an edit control counts it once inserted: each line break is two.
int windowsLength(QStringView text);

// Whether `text` holds more than `limit` characters in a row with no blank or line break.
bool hasUnbrokenRunLongerThan(QStringView text, qsizetype limit);

// Letters, digits and the underscore: what whole-word matching must not touch on either side.
bool isWordChar(QChar c);

// First index in [from, lastStart] at which `what` occurs in `text` under `options`, or -1.
// The ends of `text` count as word boundaries.
qsizetype findInLine(QStringView text, QStringView what, qsizetype from, qsizetype lastStart,
                     FindOptions options);

} // namespace platform
