#include "SetupFixture.h"

#include "company/CompanyInformation.h"
#include "company/DateBasis.h"
#include "company/SetupFile.h"
#include "store/CompanyConnections.h"

#include <gtest/gtest.h>

namespace {

class CompanyInformationTest : public SetupFixture
{
protected:
    static CompanyDetails acme()
    {
        CompanyDetails details;
        details.companyName = QStringLiteral("Acme's Tools");
        details.tradeName = QStringLiteral("\"Acme\"");
        details.address1 = QStringLiteral("1 Main St");
        details.city = QStringLiteral("Austin");
        details.stateCode = QStringLiteral("TX");
        details.zipCode = QStringLiteral("78701");
        details.webSite = QStringLiteral("acme.example");
        details.payFrequency = QStringLiteral("Semimonthly");
        return details;
    }
};

TEST_F(CompanyInformationTest, SavedEntriesComeBackWithBlanksForQuotesAndTheOtherColumnsStay)
{
    run(QStringLiteral("UPDATE T101 SET EIN = '12-3456789', S116 = 2.7, ExtraText3 = 'DateSubmitted'"));
    const auto db = CompanyConnections::current();
    CompanyInformation::save(*db, acme());

    const CompanyDetails loaded = CompanyInformation::load(*db);
    EXPECT_EQ(loaded.companyName, "Acme s Tools");
    EXPECT_EQ(loaded.tradeName, " Acme ");
    EXPECT_EQ(loaded.stateCode, "TX");
    EXPECT_EQ(loaded.payFrequency, "Semimonthly");
    EXPECT_EQ(loaded.webSite, "acme.example");
    EXPECT_EQ(companyCell("ExtraText1"), "acme.example");
    EXPECT_EQ(companyCell("EIN"), "12-3456789");
    EXPECT_EQ(companyCell("S116"), "2.7");
    EXPECT_EQ(companyCell("ExtraText3"), "DateSubmitted");
}

TEST_F(CompanyInformationTest, RequiredEntriesAChosenStateAndAKnownPayFrequencyAreAsked)
{
    struct Case {
        const char *label;
        QString CompanyDetails::*member;
        QString value;
        QString information; // empty: accepted
    };
    const QString required = QStringLiteral("The company name, address, city and zip can't be empty!");
    const Case cases[] = {
        {"no name", &CompanyDetails::companyName, {}, required},
        {"no address", &CompanyDetails::address1, {}, required},
        {"no city", &CompanyDetails::city, {}, required},
        {"no zip", &CompanyDetails::zipCode, {}, required},
        {"a name of blanks counts", &CompanyDetails::companyName, QStringLiteral("  "), {}},
        {"no trade name is fine", &CompanyDetails::tradeName, {}, {}},
        {"no state", &CompanyDetails::stateCode, {}, QStringLiteral("Please choose the company's state.")},
        {"no frequency",
         &CompanyDetails::payFrequency,
         {},
         QStringLiteral("Please choose the company's pay frequency.")},
        {"unknown frequency", &CompanyDetails::payFrequency, QStringLiteral("Fortnightly"),
         QStringLiteral("Please choose the company's pay frequency.")},
    };
    for (const Case &c : cases) {
        CompanyDetails details = acme();
        details.*c.member = c.value;
        const auto problem = CompanyInformation::problem(details);
        if (c.information.isEmpty()) {
            EXPECT_FALSE(problem) << c.label;
            continue;
        }
        ASSERT_TRUE(problem) << c.label;
        EXPECT_EQ(problem->message, "Failed!") << c.label;
        EXPECT_EQ(problem->information, c.information) << c.label;
    }
}

TEST_F(CompanyInformationTest, AMissingCompanyRowIsAnErrorForLoadAndSave)
{
    run(QStringLiteral("DELETE FROM T101"));
    const auto db = CompanyConnections::current();
    EXPECT_THROW(CompanyInformation::load(*db), SQLiteError);
    EXPECT_THROW(CompanyInformation::save(*db, acme()), SQLiteError);
    EXPECT_THROW(DateBasis::read(*db), SQLiteError);
}

TEST_F(CompanyInformationTest, AMissingCompanyFileIsAnError)
{
    CompanyConnections::select({CompanyConnections::folder(), QStringLiteral("Gone.dat")});
    EXPECT_THROW(CompanyConnections::current(), SQLiteError);
}

TEST_F(CompanyInformationTest, OnlyExactlyDateSubmittedIsThePayDateBasis)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("DateSubmitted"), QStringLiteral("Calculate pay check based on Pay Check Date")},
        {QStringLiteral("datesubmitted"), QStringLiteral("Calculate pay check based on Pay Period Ending Date")},
        {QStringLiteral("DateSubmitted "), QStringLiteral("Calculate pay check based on Pay Period Ending Date")},
        {QString(), QStringLiteral("Calculate pay check based on Pay Period Ending Date")},
    };
    const auto db = CompanyConnections::current();
    for (const auto &[stored, sentence] : cases) {
        run(QStringLiteral("UPDATE T101 SET ExtraText3 = ?"), {stored});
        EXPECT_EQ(DateBasis::sentence(DateBasis::read(*db)), sentence) << stored.toStdString();
    }
    DateBasis::save(*db, DateBasis::payDate());
    EXPECT_EQ(companyCell("ExtraText3"), "DateSubmitted");
}

} // namespace
