/*
 * Runs the same six steps on a MemoEdit and on a QLineEdit wrapped in a LineEditControl, both
 * through the EditControl interface, and compares revision() before and after each. The steps
 * build on one another: the selection feeds the replacement, and the typing gives undo something
 * to take back.
 */
#include "platform/lineeditcontrol.h"
#include "platform/memoedit.h"

#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Every change of the text moves the revision on; the Modified flag and the selection do not.
TEST(EditControlRevision, GrowsWithEveryChangeOfTheTextOnly) {
    platform::MemoEdit memo;
    QLineEdit line;
    platform::LineEditControl lineControl(line);
    // The two arrays run in step: keys go to widgets[i], everything else to controls[i], which
    // edits that widget.
    QWidget* widgets[] = {&memo, &line};
    platform::EditControl* controls[] = {&memo, &lineControl};
    for (int i = 0; i < 2; ++i) {
        platform::EditControl& control = *controls[i];
        control.setText("some text");
        const struct {
            const char* name;
            std::function<void()> step;
            bool changes;
        } steps[] = {
            {"select", [&] { control.setSelection(0, 4); }, false},
            {"replace", [&] { control.replaceSelection("more", platform::Undoable::Yes); }, true},
            {"clear Modified", [&] { control.setModified(false); }, false},
            {"type", [&] { QTest::keyClicks(widgets[i], "x"); }, true},
            {"undo", [&] { control.undo(); }, true},
            {"set the text", [&] { control.setText("other"); }, true},
        };
        for (const auto& s : steps) {
            const quint64 before = control.revision();
            s.step();
            EXPECT_EQ(control.revision() > before, s.changes) << i << ": " << s.name;
            EXPECT_GE(control.revision(), before) << i << ": " << s.name;
        }
    }
}

} // namespace
