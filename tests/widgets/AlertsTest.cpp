#include "widgets/Alerts.h"

#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

TEST(AlertsTest, MakeAlertHasTheTextsAndOneOkButton)
{
    const Alert alert = makeAlert(QStringLiteral("Error"), QStringLiteral("Could not open the company."));
    EXPECT_EQ(alert.messageText, QStringLiteral("Error"));
    EXPECT_EQ(alert.informativeText, QStringLiteral("Could not open the company."));
    EXPECT_EQ(alert.buttons, QStringList({QStringLiteral("OK")}));
}

TEST(AlertsTest, ConfirmAlertIsTrueOnlyForTheSecondButton)
{
    RecordedAlerts recorded;
    recorded.answer(1);
    recorded.answer(0);
    EXPECT_TRUE(confirmAlert(QStringLiteral("Delete?"), QStringLiteral("It cannot be undone."),
                             QStringLiteral("Cancel"), QStringLiteral("Confirm")));
    EXPECT_FALSE(confirmAlert(QStringLiteral("Delete?"), QStringLiteral("It cannot be undone."),
                              QStringLiteral("Cancel"), QStringLiteral("Confirm")));
    ASSERT_EQ(recorded.alerts().size(), 2u);
    EXPECT_EQ(recorded.alerts()[0].buttons, QStringList({QStringLiteral("Cancel"), QStringLiteral("Confirm")}));
}
