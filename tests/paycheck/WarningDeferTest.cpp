/*
 * Drives the defer warning with mouse clicks and checks what it keeps in its static settings
 * applyDefer and noAskDefer. The OK button stores the choice and closes the dialog; a dialog
 * opened later starts from the stored choice. The test sets both values first and restores them at
 * the end, since they outlive any one dialog.
 */
#include "paycheck/windows/WarningDefer.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A click on the box itself, at its left end, as a user ticks it.
void tick(QCheckBox *box)
{
    // The middle of a wide box can lie beyond its label, where a click does not toggle it.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

TEST(WarningDefer, TheButtonStoresTheChoiceAndEachShowingStartsFromIt)
{
    WarningDefer::applyDefer = false;
    WarningDefer::noAskDefer = false;
    {
        WarningDefer dialog;
        EXPECT_TRUE(dialog.findChild<QRadioButton *>("rdoNoDefer")->isChecked());
        EXPECT_FALSE(dialog.findChild<QRadioButton *>("rdoApplyDefer")->isChecked());
        dialog.show();
        QTest::mouseClick(dialog.findChild<QRadioButton *>("rdoApplyDefer"), Qt::LeftButton);
        tick(dialog.findChild<QCheckBox *>("ckNoAsk"));
        EXPECT_FALSE(dialog.findChild<QRadioButton *>("rdoNoDefer")->isChecked());
        QTest::mouseClick(dialog.findChild<QPushButton *>("btnOK"), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
    }
    EXPECT_TRUE(WarningDefer::applyDefer);
    EXPECT_TRUE(WarningDefer::noAskDefer);

    WarningDefer again;
    EXPECT_TRUE(again.findChild<QRadioButton *>("rdoApplyDefer")->isChecked());
    // The radio buttons follow the stored choice, but this box starts unticked even though
    // noAskDefer is now true.
    EXPECT_FALSE(again.findChild<QCheckBox *>("ckNoAsk")->isChecked());
    again.show();
    QTest::mouseClick(again.findChild<QRadioButton *>("rdoNoDefer"), Qt::LeftButton);
    again.close(); // closing otherwise stores nothing
    EXPECT_TRUE(WarningDefer::applyDefer);
    WarningDefer::applyDefer = false;
    WarningDefer::noAskDefer = false;
}

} // namespace
