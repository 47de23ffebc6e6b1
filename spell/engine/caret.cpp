#include "caret.h"

#include "platform/core/editcontrol.h"

namespace spell {

CaretPos CaretPosition(const platform::EditControl& control) {
    const int line = control.lineFromChar(-1);
    // The start of that same line: the caret's own line may be another one when the selection
    // spans lines, and the column would come out negative.
    const int lineStart = control.lineIndex(line);
    return {control.selection().start - lineStart, line};
}

int CaretScreenY(const platform::EditControl& control) {
    const int first = control.firstVisibleLine();
    const CaretPos caret = CaretPosition(control);
    return (caret.line - first) * control.lineHeight() + control.clientOriginScreenY();
}

} // namespace spell
