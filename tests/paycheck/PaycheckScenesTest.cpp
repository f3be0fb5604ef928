/*
 * Checks that registerPaycheckScenes makes the three paycheck windows available to the storyboard,
 * each under its scene identifier. Registration has to come before the first instantiate.
 */
#include "paycheck/windows/PaycheckScenes.h"
#include "paycheck/windows/AddPayCheck.h"
#include "paycheck/windows/ManualInput.h"
#include "paycheck/windows/WarningDefer.h"
#include "platform/Storyboard.h"
#include "support/CompanyFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class PaycheckScenesTest : public CompanyFixture
{ };

TEST_F(PaycheckScenesTest, EveryWindowIsMadeByItsSceneIdentifier)
{
    addEmployee({});
    registerPaycheckScenes();
    // The caller owns the window that instantiate returns, hence the unique_ptr.
    const std::unique_ptr<QWidget> paycheck(Storyboard::instantiate("Main", "Id_Window_AddPayCheck"));
    const std::unique_ptr<QWidget> manual(Storyboard::instantiate("Main", "Id_Window_Manual"));
    const std::unique_ptr<QWidget> defer(Storyboard::instantiate("Main", "Id_Window_WarningDefer"));
    // qobject_cast gives null for a window of another class as well as for none, and ASSERT stops
    // before the names are read through a null pointer.
    ASSERT_NE(qobject_cast<AddPayCheck *>(paycheck.get()), nullptr);
    ASSERT_NE(qobject_cast<ManualInput *>(manual.get()), nullptr);
    ASSERT_NE(qobject_cast<WarningDefer *>(defer.get()), nullptr);
    EXPECT_EQ(paycheck->objectName(), "Id_Window_AddPayCheck");
    EXPECT_EQ(manual->objectName(), "Id_Window_Manual");
    EXPECT_EQ(defer->objectName(), "Id_Window_WarningDefer");
}

} // namespace
