/*
 * Checks the caret's column and line, and its height on the screen, against one three-line control
 * whose selection and scroll offset change from row to row.
 */
#include "spell/engine/caret.h"

#include "support/core/fakeeditcontrol.h"

#include <gtest/gtest.h>

using namespace spell;

TEST(Caret, PositionAndScreenYOfTheSelectionStart) {
    const struct {
        const char* name;
        int start;
        int end;
        int firstVisible;
        CaretPos caret;
        int screenY;
    } rows[] = {
        {"start of text", 0, 0, 0, {0, 0}, 100},
        {"inside the first line", 3, 3, 0, {3, 0}, 100},
        {"second line after the break", 8, 9, 0, {1, 1}, 115},
        {"third line, scrolled by one", 15, 15, 1, {2, 2}, 115},
        {"selection over two lines", 2, 8, 0, {2, 0}, 100},
    };
    testsupport::FakeEditControl control("alpha\r\nbeta\r\ngamma");
    control.setClientOriginScreenY(100);
    control.setLineHeight(15);
    for (const auto& row : rows) {
        control.setSelection(row.start, row.end);
        control.setFirstVisibleLine(row.firstVisible);
        EXPECT_EQ(CaretPosition(control), row.caret) << row.name;
        EXPECT_EQ(CaretScreenY(control), row.screenY) << row.name;
    }
}
