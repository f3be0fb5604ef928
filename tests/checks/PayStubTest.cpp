#include "checks/PayStub.h"
#include "checks/PayStubFigures.h"

#include "print/PageBox.h"
#include "print/PageGroup.h"
#include "print/PageLabel.h"
#include "print/TextMeasure.h"
#include "store/Globals.h"
#include "support/CheckCompany.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

namespace {

using namespace PaycheckRow;
using Places = PayStubFigures::Places;

class PayStubTest : public ::testing::Test
{
protected:
    PayStubFigures stubOf(const CheckCompany::PaycheckValues &values = {}) const
    {
        return PayStubFigures::load(company.db(), company.companyTable(), company.savePaycheck(values));
    }

    static std::vector<QString> captions(const std::vector<PayStubFigures::Row> &rows)
    {
        std::vector<QString> texts;
        for (const auto &row : rows)
            texts.push_back(row.caption);
        return texts;
    }

    // The labels of the band with that text, in the order drawn.
    static std::vector<const PageLabel *> labels(const PageGroup &band, const QString &text)
    {
        std::vector<const PageLabel *> found;
        for (const PageItem *item : band.allItems()) {
            if (const auto *label = dynamic_cast<const PageLabel *>(item); label && label->text == text)
                found.push_back(label);
        }
        return found;
    }

    CheckCompany company;
};

struct MaskCase {
    const char *name;
    const char *flag;
    const char *ssn;
    const char *printed;
};

class PayStubMaskTest : public PayStubTest, public ::testing::WithParamInterface<MaskCase>
{ };

} // namespace

TEST_F(PayStubTest, TheHeaderShowsTheCompanyTheEmployeeAndThisCheck)
{
    const PayStubFigures stub = stubOf();
    ASSERT_TRUE(stub.problem.isEmpty());
    EXPECT_EQ(stub.header[0],
              (Places{"Brindle Works LLC", "Baker, Ann Q", "SSN", "123-45-6789", "Period Beginning", "2/26/2023"}));
    EXPECT_EQ(stub.header[1],
              (Places{"12 Mill Road", "7 Elm Street", "Gross Pay", "$1,397.50", "Period Ending", "3/4/2023"}));
    // Without a second street line the city line moves up.
    EXPECT_EQ(stub.header[2],
              (Places{"Bangor, ME 04401", "Augusta, ME 04330", "Net Pay", "$1,000.25", "Check Date", "3/7/2023"}));
    EXPECT_EQ(stub.header[3], (Places{"(207) 555-0199", "", "Filing Status", "S0", "Check No", "1001"}));
}

TEST_P(PayStubMaskTest, TheSsnIsMaskedWhenTheSetupSaysSo)
{
    company.setCompany(T100::MaskSSN, GetParam().flag);
    EXPECT_EQ(stubOf({{SSN, GetParam().ssn}}).header[0][3], QLatin1String(GetParam().printed));
}

INSTANTIATE_TEST_SUITE_P(Masks, PayStubMaskTest,
                         ::testing::Values(MaskCase{"Masked", "1", "123-45-6789", "XXX-XX-6789"},
                                           MaskCase{"AShortNumberMasked", "1", "1234", "XXX-XX-1234"},
                                           MaskCase{"Shown", "0", "123-45-6789", "123-45-6789"},
                                           MaskCase{"NoSettingShown", "", "123-45-6789", "123-45-6789"}),
                         RowName());

TEST_F(PayStubTest, LongNamesAreCutAndEmptyLinesCloseUp)
{
    company.setCompany(T100::Company1, QString(40, QLatin1Char('C')));
    company.setCompany(T100::Company3, QString());
    const PayStubFigures stub
        = stubOf({{LName, QString(20, QLatin1Char('L'))}, {FName, QStringLiteral("Annabelle")}, {Address2, "Apt 2"}});
    EXPECT_EQ(stub.header[0][0], QString(37, QLatin1Char('C')));
    EXPECT_EQ(stub.header[0][1], QString(20, QLatin1Char('L')) + QStringLiteral(", An"));
    EXPECT_EQ(stub.header[2][0], QStringLiteral("(207) 555-0199"));
    EXPECT_EQ(stub.header[3][0], QString());
    EXPECT_EQ(stub.header[2][1], QStringLiteral("Apt 2"));
    EXPECT_EQ(stub.header[3][1], QStringLiteral("Augusta, ME 04330"));

    company.setCompany(T100::Company4, QString());
    EXPECT_EQ(stubOf().header[2][0], QString());
}

TEST_F(PayStubTest, TheFilingStatusIsItsFirstLetterAndTheAllowances)
{
    EXPECT_EQ(stubOf({{FilingStatus, "Married"}, {Allowances, 3}}).header[3][3], QStringLiteral("M3"));
    EXPECT_EQ(stubOf({{FilingStatus, "S"}, {Allowances, 0}}).header[3][3], QStringLiteral("S0"));
}

TEST_F(PayStubTest, DeductionsInUseFollowTheTaxesWithoutTheirKindDigit)
{
    const PayStubFigures stub
        = stubOf({{S1231, "Union dues 0"}, {S1233, QStringLiteral("Retirement savings plan match 4")}, {S1243, 55.5}});
    EXPECT_EQ(captions(stub.taxes),
              (std::vector<QString>{"Fed Income Tax", "Social Security Tax", "Medicare Tax", "State Income Tax",
                                    "Local Income Tax"}));
    EXPECT_EQ(captions(stub.deductions), (std::vector<QString>{"Union dues ", "Retirement savings "}));
    EXPECT_EQ(stub.deductions[1].amount, QStringLiteral("$55.50"));
    EXPECT_EQ(stub.deductions[1].yearToDate, QStringLiteral("$55.50"));
}

TEST_F(PayStubTest, EarningsShowOnlyTheKindsInUse)
{
    const PayStubFigures hourly = stubOf();
    EXPECT_EQ(captions(hourly.earnings), (std::vector<QString>{"Regular", "Overtime"}));
    EXPECT_EQ(hourly.earnings[0].rateAndHours, QStringLiteral("$32.50/40.0"));

    const PayStubFigures salaried = stubOf({{Salaried, 1},
                                            {SalaryPay, 2000.0},
                                            {RegularCaption, ""},
                                            {OvertimeCaption, ""},
                                            {S1252, "Bonus"},
                                            {S1262, 150.0}});
    EXPECT_EQ(captions(salaried.earnings), (std::vector<QString>{"Salary", "Bonus"}));
    EXPECT_EQ(salaried.earnings[0].rateAndHours, QString());
    EXPECT_EQ(salaried.earnings[0].amount, QStringLiteral("$2,000.00"));
}

TEST_F(PayStubTest, HoursAndTheDeferredPayBackPrintOnlyWhenAsked)
{
    const PayStubFigures plain = stubOf();
    EXPECT_FALSE(plain.hoursShown);
    EXPECT_TRUE(plain.deferredPayBack.isEmpty());

    const PayStubFigures asked = stubOf({{printPTOStub, 1}, {PtoHoursEarned, 1.5}, {deferamt, 12.5}});
    EXPECT_TRUE(asked.hoursShown);
    EXPECT_EQ(asked.hours[0], (Places{"Paid Time Off", "1.50", "Hrs", "PTO YTD/Balance", "1.50/1.50", "Hrs"}));
    EXPECT_EQ(asked.hours[1], (Places{"Paid Vacation", "0.00", "Hrs", "Vac. YTD/Balance", "0.00/0.00", "Hrs"}));
    EXPECT_EQ(asked.deferredPayBack, QStringLiteral("Deferred SS Tax Pay Back: 12.50"));
}

TEST_F(PayStubTest, TheYearToDateRunsFromNewYearToThisCheckIncludingIt)
{
    company.savePaycheck({{DateEndPeriod, "2022-12-31 00:00:00"}, {DateSubmitted, "2023-01-03 09:00:00"}});
    company.savePaycheck({{DateEndPeriod, "2023-02-25 00:00:00"}});
    company.savePaycheck({{DateEndPeriod, "2023-03-11 00:00:00"}});
    const PayStubFigures stub = stubOf();

    EXPECT_EQ(stub.net.amount, QStringLiteral("$1,000.25"));
    EXPECT_EQ(stub.net.yearToDate, QStringLiteral("$2,000.50")); // February's and this one
    EXPECT_EQ(stub.gross.yearToDate, QStringLiteral("$2,795.00"));
    EXPECT_EQ(stub.taxes[0].yearToDate, QStringLiteral("$300.00"));
    EXPECT_EQ(stub.deductions[0].yearToDate, QStringLiteral("$200.00"));
}

TEST_F(PayStubTest, WithPeriodsByPayDateTheYearToDateRunsToThePayDate)
{
    const QString previous = reportDateColumn;
    setReportDateColumn(QStringLiteral("DateSubmitted"));
    company.savePaycheck({{DateEndPeriod, "2022-12-31 00:00:00"}, {DateSubmitted, "2023-01-03 09:00:00"}});
    const PayStubFigures stub = stubOf();
    setReportDateColumn(previous);

    EXPECT_EQ(stub.net.yearToDate, QStringLiteral("$2,000.50"));
}

TEST_F(PayStubTest, APaycheckThatIsGoneHasNoStubAndDrawsNothing)
{
    const PayStubFigures stub = PayStubFigures::load(company.db(), company.companyTable(), 999);
    EXPECT_FALSE(stub.problem.isEmpty());

    PageGroup band;
    drawPayStub(band, stub, {252, 612});
    EXPECT_TRUE(band.children().empty());
    EXPECT_EQ(band.frame.size(), QSizeF(612, 252));
}

TEST_F(PayStubTest, LinesStepByOneLineHeightFromAQuarterInchDown)
{
    PageGroup band;
    drawPayStub(band, stubOf(), {252, 612, 18, 18});
    EXPECT_EQ(band.frame.size(), QSizeF(576, 234));

    const auto name = labels(band, QStringLiteral("Baker, Ann Q"));
    ASSERT_EQ(name.size(), 1u);
    EXPECT_TRUE(name[0]->font.bold());
    EXPECT_EQ(name[0]->font.family(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(name[0]->font.pointSizeF(), 8);
    EXPECT_EQ(name[0]->left(), 2.5 * 72);
    const double lineHeight = name[0]->height();
    // Depths count from the full band height, also when the band is shortened.
    EXPECT_DOUBLE_EQ(252 - name[0]->top(), 18);

    // Net pay: under the five taxes and the one deduction, with a rule above it.
    const auto net = labels(band, QStringLiteral("Net Pay"));
    ASSERT_EQ(net.size(), 2u); // the header's and the column's
    const double netDepth = 18 + 5 * lineHeight + lineHeight + 6 * lineHeight;
    EXPECT_NEAR(252 - net[1]->top(), netDepth, 1e-9);
    EXPECT_EQ(net[1]->left(), 5.0 * 72);
    const auto ytd = labels(band, QStringLiteral("$1,000.25"));
    ASSERT_FALSE(ytd.empty());
    EXPECT_NEAR(ytd.back()->right(), 8.0 * 72, 1e-9);
    int rulesAtNet = 0;
    for (const auto &child : band.children()) {
        if (child->kind() == PageItem::Kind::Box && std::abs(child->bottom() - (252 - netDepth)) < 1e-9)
            ++rulesAtNet;
    }
    EXPECT_EQ(rulesAtNet, 1);
}

TEST_F(PayStubTest, PlacesFollowThePaperWidthWhileFontsStay)
{
    PageGroup band;
    drawPayStub(band, stubOf(), {842 * 3.5 / 11, 595});
    const auto ssn = labels(band, QStringLiteral("SSN"));
    ASSERT_EQ(ssn.size(), 1u);
    EXPECT_NEAR(ssn[0]->left(), 4.4 * 70, 1e-4); // 595 points make 70 an inch
    EXPECT_EQ(ssn[0]->font.pointSizeF(), 8);
}
