#include "WageStatementFixture.h"

#include "forms/w2/W2Figures.h"
#include "forms/w2/W3Totals.h"
#include "support/CoreTestEnvironment.h"

#include <gtest/gtest.h>

namespace {

class W2FiguresTest : public WageStatementFixture
{
protected:
    W2Boxes w2(const char *ssn) const
    {
        for (const W2Employee &employee : W2Figures::employees(company.db())) {
            if (employee.ssn == QLatin1String(ssn))
                return W2Figures::compute(company.db(), employee, 2023);
        }
        ADD_FAILURE() << "no employee " << ssn;
        return {};
    }

    static void expectBoxes(const W2Boxes &boxes, std::initializer_list<std::pair<const char *, const char *>> expected)
    {
        for (const auto &[outlet, text] : expected)
            EXPECT_EQ(boxes.field(outlet), QLatin1String(text)) << outlet;
    }
};

} // namespace

// Worked by hand: twelve checks of 17,500, social security wages to the base,
// the December 31 check (15:00) with its tips counted like every other.
TEST_F(W2FiguresTest, EveryCheckOfTheYearCountsWhateverItsHour)
{
    expectBoxes(w2("111-11-1111"), {{"ntb_WAGES", "210000.00"}, {"ntb_FITW", "36000.00"},
                                    {"ntb_SoSW", "159200.00"},  {"ntb_SoSTW", "9932.40"},
                                    {"ntb_MW", "210000.00"},     {"ntb_MTW", "3045.00"},
                                    {"ntb_SST", "1000.00"},      {"tb_CA", "D"}, {"ntb_AA", "0.00"},
                                    {"nb_SW1", "210000.00"},     {"nb_LW1", ""},
                                    {"ControlNumber", "20237"},  {"FirstName", "Ann  B"},
                                    {"CompanyName", "Acme Tools"}, {"EmployerCityStateZip", "Austin, TX  78701"}});
}

TEST_F(W2FiguresTest, TipsLeaveSocialSecurityWagesAndTheDeductionGoesToBoxTwelve)
{
    const W2Boxes b = w2("222-22-2222");
    expectBoxes(b, {{"ntb_WAGES", "29600.00"}, {"ntb_FITW", "2800.00"}, {"ntb_SoSW", "28000.00"},
                    {"ntb_SoSTW", "1860.00"},  {"ntb_MW", "30000.00"},  {"ntb_MTW", "435.00"},
                    {"ntb_SST", "2000.00"},    {"tb_CA", "D"},          {"ntb_AA", "400.00"},
                    {"tb_CB", ""},             {"ntb_AB", ""},          {"ntb_DCB", "0.00"}});
    EXPECT_FALSE(b.retirementPlan);
    EXPECT_TRUE(w2("111-11-1111").retirementPlan);
}

TEST_F(W2FiguresTest, LocalWagesOnlyWhereLocalTaxWasWithheld)
{
    company.db().execute(QStringLiteral("UPDATE T105 SET S113 = 10 WHERE SSN = '222-22-2222'"));
    const W2Boxes b = w2("222-22-2222");
    EXPECT_EQ(b.field("nb_LIT1"), "40.00");
    EXPECT_EQ(b.field("nb_LW1"), "29600.00");
    EXPECT_EQ(w2("111-11-1111").field("nb_LW1"), "");
}

// The W-3's boxes are the sums of the two W-2s.
TEST_F(W2FiguresTest, TheW3AddsUpTheW2s)
{
    const FormDataStruct w3 = W3Totals::loadFormData(company.db(), 2023);
    const CalculatedInfoStruct &t = w3.CalculatedInfo;
    EXPECT_EQ(t.nTotalW2Forms, 2);
    EXPECT_EQ(FormCents::text(t.dTotalWages), "239600.00");
    EXPECT_EQ(FormCents::text(t.dTotalFederalIncomeTax), "38800.00");
    EXPECT_EQ(FormCents::text(t.dTotalSocialSecurityWages), "187200.00");
    EXPECT_EQ(FormCents::text(t.dTotalSocialSecurityTax), "11792.40");
    EXPECT_EQ(FormCents::text(t.dTotalMedicareWages), "240000.00");
    EXPECT_EQ(FormCents::text(t.dTotalMedicareTax), "3480.00");
    EXPECT_EQ(FormCents::text(t.dTotalSocialSecurityTips), "3000.00");
    EXPECT_EQ(FormCents::text(t.dTotalDeferredCompensation), "400.00");
    EXPECT_EQ(FormCents::text(t.dTotalStateWages), "239600.00");
    EXPECT_EQ(w3.EmployerInfo.strEmployerName, "Acme Tools");
    EXPECT_EQ(w3.CompanyW3Info.strControlNumber, "C-1");
}

// 2023 W-3 instructions: box 12a also counts codes AA, BB and EE.
TEST_F(W2FiguresTest, CodeAaCountsInTheW3BoxTwelveA)
{
    company.db().execute(QStringLiteral("UPDATE T102 SET Enabled = 1, W2Box12 = 1, W2Code = 'aa' WHERE ID = 3"));
    company.db().execute(QStringLiteral("UPDATE T105 SET S1243 = 50 WHERE SSN = '222-22-2222'"));
    EXPECT_EQ(w2("222-22-2222").field("ntb_AB"), "200.00");
    const FormDataStruct w3 = W3Totals::loadFormData(company.db(), 2023);
    EXPECT_EQ(FormCents::text(w3.CalculatedInfo.dTotalDeferredCompensation), "600.00");
}

TEST_F(W2FiguresTest, NoPaycheckInTheYearGivesNoForm)
{
    EXPECT_EQ(W3Totals::loadFormData(company.db(), 2022).CalculatedInfo.nTotalW2Forms, 0);
}
