/*
 * Checks TaxSettings without a window: what a save stores and a load returns, and which entries
 * problem() refuses. The tests start from one valid set of details and change a single field, so a
 * refusal can be traced to that field. A refusal names the outlet to mark and carries a message
 * and an explanation.
 */
#include "SetupFixture.h"

#include "company/TaxSettings.h"
#include "store/CompanyConnections.h"

#include <gtest/gtest.h>

namespace {

class TaxSettingsTest : public SetupFixture
{
protected:
    static TaxDetails valid()
    {
        return {QStringLiteral("12-3456789"), QStringLiteral("TX-1"), {}, {}, QStringLiteral("2.7"),
                QStringLiteral("9000"),       QStringLiteral("0.6")};
    }
};

TEST_F(TaxSettingsTest, SavedValuesComeBackInTheirPlainTextFormAndTheCompanyStays)
{
    // These two columns are no tax details. They are filled so that a save that overwrote the rest
    // of the row would show.
    run(QStringLiteral("UPDATE T101 SET CompanyName = 'Acme', S127 = 'Monthly'"));
    const auto db = CompanyConnections::current();
    TaxDetails details = valid();
    details.w3ControlNumber = QStringLiteral("C'7");
    TaxSettings::save(*db, details);

    const TaxDetails loaded = TaxSettings::load(*db);
    EXPECT_EQ(loaded.ein, "12-3456789");
    EXPECT_EQ(loaded.w3ControlNumber, "C 7");
    EXPECT_EQ(loaded.sutaRate, "2.7");
    // Numbers come back in one plain form: the typed "9000" returns as "9000.0", while "2.7" stays
    // as it is.
    EXPECT_EQ(loaded.sutaWageLimit, "9000.0");
    EXPECT_EQ(loaded.futaRate, "0.6");
    EXPECT_EQ(companyCell("CompanyName"), "Acme");
    EXPECT_EQ(companyCell("S127"), "Monthly");
}

TEST_F(TaxSettingsTest, AnEmptyEinAndRatesThatAreNoNumberOfZeroOrMoreAreRefused)
{
    struct Case {
        // A pointer to member lets one table row choose which field of the valid details it
        // replaces.
        QString TaxDetails::*member;
        QString value;
        const char *outlet; // null: accepted
    };
    // The refused values include some that a number parser might take: "inf", "nan", "0x1A", and
    // "1e999", which is too large for a double. An empty rate, "0", ".5" and "7e3" pass.
    const Case cases[] = {
        {&TaxDetails::ein, {}, "txtEIN"},
        {&TaxDetails::ein, QStringLiteral("''"), nullptr}, // blanks after the quotes go
        {&TaxDetails::sutaRate, QStringLiteral("-5"), "txtStateUnemploymentTaxRate"},
        {&TaxDetails::sutaRate, QStringLiteral("inf"), "txtStateUnemploymentTaxRate"},
        {&TaxDetails::futaRate, QStringLiteral("nan"), "txtFederalUnemploymentRate"},
        {&TaxDetails::sutaWageLimit, QStringLiteral("1e999"), "txtUmploymentWageLimit"},
        {&TaxDetails::sutaWageLimit, QStringLiteral("0x1A"), "txtUmploymentWageLimit"},
        {&TaxDetails::sutaWageLimit, QStringLiteral("9,000"), "txtUmploymentWageLimit"},
        {&TaxDetails::sutaRate, {}, nullptr},
        {&TaxDetails::sutaRate, QStringLiteral("0"), nullptr},
        {&TaxDetails::sutaRate, QStringLiteral(".5"), nullptr},
        {&TaxDetails::sutaWageLimit, QStringLiteral("7e3"), nullptr},
    };
    for (const Case &c : cases) {
        TaxDetails details = valid();
        details.*c.member = c.value;
        const auto problem = TaxSettings::problem(details, QStringLiteral("Failed!"));
        if (!c.outlet) {
            EXPECT_FALSE(problem) << c.value.toStdString();
            continue;
        }
        ASSERT_TRUE(problem) << c.value.toStdString();
        EXPECT_EQ(problem->outlet, QLatin1String(c.outlet)) << c.value.toStdString();
    }
    TaxDetails negative = valid();
    negative.sutaRate = QStringLiteral("-5");
    const auto refused = TaxSettings::problem(negative, QStringLiteral("Failed!"));
    // The title handed in is used for the empty EIN only. A bad rate brings its own "Invalid
    // Entry", even though "Failed!" was passed.
    EXPECT_EQ(refused->message, "Invalid Entry");
    EXPECT_EQ(refused->information, "The SUTA rate must be a number of 0 or more, such as 2.7. \"-5\" is not.");
    TaxDetails noEin = valid();
    noEin.ein.clear();
    EXPECT_EQ(TaxSettings::problem(noEin, QStringLiteral("Warning"))->message, "Warning");
    EXPECT_EQ(TaxSettings::problem(noEin, QStringLiteral("Warning"))->information, "The company EIN can't be empty!");
}

} // namespace
