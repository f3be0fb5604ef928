/*
 * Runs the tax page as a user would, against a company row with known values. Typed or pasted
 * entries go through the Update button, and the tests then look at the recorded alerts, the colour
 * of the field and the cells in T101. Posting the refresh notification makes the open page load
 * the row again. The help buttons are checked by the alerts they raise, and the guide button by
 * the address it opens.
 */
#include "SetupWindowFixture.h"

#include "company/windows/TaxSetupViewController.h"
#include "platform/NotificationCenter.h"
#include "platform/Notifications.h"
#include "support/RecordedPages.h"
#include "widgets/InvalidFieldColor.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class TaxSetupViewControllerTest : public SetupWindowFixture
{
protected:
    void SetUp() override
    {
        SetupWindowFixture::SetUp();
        // Runs after the base SetUp, which creates the file this statement changes. The values are
        // stored before open(), so the page finds them when it loads.
        run(QStringLiteral("UPDATE T101 SET EIN = '12-3456789', S116 = 2.7, S117 = 7000, ExtraText2 = 0.6, "
                           "CompanyName = 'Acme'"));
    }

    std::unique_ptr<TaxSetupViewController> open()
    {
        auto page = std::make_unique<TaxSetupViewController>();
        page->show();
        return page;
    }

    static void save(const QWidget &page) { clickOutlet<QPushButton>(page, QStringLiteral("btnUpdate")); }
};

TEST_F(TaxSetupViewControllerTest, ThePageShowsTheStoredValuesAndSavesOnlyItsOwnColumns)
{
    auto page = open();
    EXPECT_EQ(shownText(*page, "txtEIN"), "12-3456789");
    EXPECT_EQ(shownText(*page, "txtStateUnemploymentTaxRate"), "2.7");
    // The stored 7000 is shown as "7000.0", the same plain form that a saved wage limit takes
    // below.
    EXPECT_EQ(shownText(*page, "txtUmploymentWageLimit"), "7000.0");
    EXPECT_EQ(shownText(*page, "txtFederalUnemploymentRate"), "0.6");

    typeInto(*page, "txtStateId", "TX'99");
    typeInto(*page, "txtUmploymentWageLimit", "9000");
    save(*page);
    EXPECT_EQ(alerts.messages(), QStringList{"Saved!"});
    // The quote in TX'99 is stored as a blank.
    EXPECT_EQ(companyCell("StateID"), "TX 99");
    EXPECT_EQ(companyCell("S117"), "9000.0");
    EXPECT_EQ(companyCell("CompanyName"), "Acme");
}

TEST_F(TaxSetupViewControllerTest, RatesAndLimitsThatAreNoNumberOfZeroOrMoreAreMarkedAndNotSaved)
{
    auto page = open();
    const QString marked = QStringLiteral("background-color: %1;").arg(invalidFieldColor().name());
    // Pasted rather than typed, and the next line makes sure the field took the minus sign.
    // Otherwise the save would be judging a different text.
    pasteInto(*page, "txtStateUnemploymentTaxRate", "-5");
    ASSERT_EQ(shownText(*page, "txtStateUnemploymentTaxRate"), "-5");
    save(*page);
    ASSERT_EQ(alerts.messages(), QStringList{"Invalid Entry"});
    EXPECT_EQ(alerts.alerts()[0].informativeText,
              "The SUTA rate must be a number of 0 or more, such as 2.7. \"-5\" is not.");
    EXPECT_EQ(page->findChild<QLineEdit *>("txtStateUnemploymentTaxRate")->styleSheet(), marked);

    // Values no field takes, as a damaged company file may hold them, are not written back.
    for (const char *stored : {"inf", "nan", "1e999"}) {
        alerts.clear();
        // The bad value goes straight into the file, past the page's own checks, and lands in the
        // federal rate this time.
        run(QStringLiteral("UPDATE T101 SET ExtraText2 = ?"), {QString::fromLatin1(stored)});
        // The reload puts 2.7 back into the state rate field and must take the colour off it. The
        // save then marks the federal rate instead.
        NotificationCenter::defaultCenter().post(Notifications::refresh);
        EXPECT_EQ(page->findChild<QLineEdit *>("txtStateUnemploymentTaxRate")->styleSheet(), QString());
        save(*page);
        ASSERT_EQ(alerts.messages(), QStringList{"Invalid Entry"}) << stored;
        EXPECT_EQ(page->findChild<QLineEdit *>("txtFederalUnemploymentRate")->styleSheet(), marked) << stored;
    }
    // No save in this test got through, so the stored rate is still the one from SetUp.
    EXPECT_EQ(companyCell("S116"), "2.7");
}

TEST_F(TaxSetupViewControllerTest, AnEmptyEinIsRefusedAndAFailedSaveKeepsTheEntries)
{
    auto page = open();
    page->findChild<QLineEdit *>("txtEIN")->clear();
    save(*page);
    ASSERT_EQ(alerts.messages(), QStringList{"Failed!"});
    EXPECT_EQ(alerts.alerts()[0].informativeText, "The company EIN can't be empty!");

    alerts.clear();
    // From here the EIN is valid but its update aborts in the database. This is a different
    // failure from the empty field above, though both carry the title "Failed!".
    failUpdatesOf(QStringLiteral("T101"), QStringLiteral("EIN"));
    typeInto(*page, "txtEIN", "98-7654321");
    save(*page);
    ASSERT_EQ(alerts.messages(), QStringList{"Failed!"});
    EXPECT_TRUE(alerts.alerts()[0].informativeText.startsWith("The tax setting is not saved: "));
    // The field keeps the new EIN for another try while the row keeps the old one.
    EXPECT_EQ(shownText(*page, "txtEIN"), "98-7654321");
    EXPECT_EQ(companyCell("EIN"), "12-3456789");
}

TEST_F(TaxSetupViewControllerTest, EachHelpButtonExplainsItsFieldAndTheGuideOpensItsPage)
{
    const std::pair<const char *, const char *> cases[] = {
        {"btnW3ControlHelp", "W3 Control Number Help"},
        {"btnW3EstablishmentHelp", "W3 Establishment Number Help"},
        {"btnFutaHelp", "FUTA rate help"},
        {"btnStateIdHelp", "State ID help"},
        {"btnSutaHelp", "State Unemployment Tax Rate Help"},
    };
    auto page = open();
    for (const auto &[button, title] : cases) {
        alerts.clear();
        clickOutlet<QPushButton>(*page, QLatin1String(button));
        ASSERT_EQ(alerts.messages(), QStringList{QLatin1String(title)});
    }
    // The list still holds the last alert of the loop, so the text is read from back().
    clickOutlet<QPushButton>(*page, "btnW3ControlHelp");
    EXPECT_TRUE(alerts.alerts().back().informativeText.startsWith(
        "This is an optional box that you may use for numbering the whole transmittal when you file forms W2 and W3. "
        "\r\n\r\nFollowing document may be helpful.\r\n\r\nhttps://"));

    // Set up before the click so that the address is recorded.
    const RecordedPages pages;
    clickOutlet<QPushButton>(*page, "hButton");
    ASSERT_EQ(pages.addresses().size(), 1);
    EXPECT_TRUE(pages.addresses()[0].endsWith("/payroll-software/payroll-futa-suta.asp?s=BrindlewayMac"));
}

} // namespace
