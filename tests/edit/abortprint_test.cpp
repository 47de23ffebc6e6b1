/*
 * Checks the small print dialog: its fixed look, and what its Cancel button does with and without
 * an open print job. The fake event pump counts the calls, so the tests see whether a click let
 * pending events run.
 */
#include "edit/abortprint.h"
#include "support/core/fakeeventpump.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace {

TEST(AbortPrint, smallBoldDialogWithItsCancelButtonCentred) {
    testsupport::FakeEventPump events;
    edit::TAbortPrint dialog(events);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Quelm97  Printing..."));
    EXPECT_EQ(dialog.size(), QSize(246, 59));
    EXPECT_TRUE(dialog.font().bold());
    EXPECT_FALSE(dialog.isModal());
    EXPECT_EQ(dialog.CancelBtn->text(), QStringLiteral("&Cancel"));
    // Centred with the halves dropped: (246 - 95) / 2 gives 75 and (59 - 28) / 2 gives 15.
    EXPECT_EQ(dialog.CancelBtn->geometry(), QRect(75, 15, 95, 28));
    EXPECT_TRUE(dialog.CancelBtn->isDefault());
}

TEST(AbortPrint, cancelHidesTheDialogAndLetsEventsThroughWhileAJobIsOpen) {
    testsupport::FakeEventPump events;
    edit::TAbortPrint dialog(events);
    dialog.show();
    dialog.CancelBtn->click();
    EXPECT_TRUE(dialog.cancelled());
    EXPECT_EQ(events.pumps(), 0);

    // Opening a job and showing the dialog again must clear the earlier cancel, or the new job
    // would start out cancelled.
    dialog.setJobOpen(true);
    dialog.show();
    EXPECT_FALSE(dialog.cancelled());
    dialog.CancelBtn->click();
    EXPECT_TRUE(dialog.cancelled());
    EXPECT_EQ(events.pumps(), 1);
}

} // namespace
