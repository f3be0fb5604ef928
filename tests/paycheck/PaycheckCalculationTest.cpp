/*
 * Runs the paycheck calculation on SQLite databases and compares the cells it writes with figures
 * worked out by hand. The first tests build one biweekly row themselves and call the calculation
 * directly. The larger table of cases goes through CompanyFile, which adds the employee, prepares
 * the row, calculates and saves, so that a check counts those saved before it. The last tests use
 * bad entries, no company connection and a locked file. Order matters: the employee comes before
 * the working row, and saved paychecks come before the calculation that sums them.
 */
#include "CompanyFile.h"
#include "store/CompanyConnections.h"
#include "support/CompanyFixture.h"

#include "ExactPrinting.h"
#include "paycheck/PaycheckCalculation.h"
#include "paycheck/PaycheckQueries.h"
#include "paycheck/StagingTables.h"
#include "platform/NumberText.h"
#include "store/CompanyColumns.h"
#include "store/Globals.h"
#include "store/TaxDatabase.h"
#include "support/FaultFixtures.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

namespace Row = PaycheckRow;

// The hourly tests rest on the default employee's rate of 20 an hour, which is what turns 50 hours
// into a gross of 1,000.
class PaycheckCalculationTest : public CompanyFixture
{
protected:
    // The working row of one employee, paid biweekly, for the period ending 2023-03-15.
    DataTable::Row workingRow(const EmployeeRecord &employee = {}) const
    {
        addEmployee(employee);
        StagingTables::rebuildWorkingRows(*db);
        // Takes the first working row, which is the right one as long as this employee is the only
        // one. The rebuild has to run after the insert for the row to exist.
        DataTable::Row row = PaycheckQueries::workingRows(*db).array.front();
        row[Row::S127] = Cell("Biweekly");
        row[Row::DateEndPeriod] = Cell("2023-03-15 12:00:00");
        // 2 to 15 March is 14 days with both ends counted, one biweekly period. The times are
        // noon, and savePaycheck() writes noon too, so a saved and a new check for the same day
        // have equal period ends.
        row[Row::DateStartPeriod] = Cell("2023-03-02 12:00:00");
        row[Row::DateSubmitted] = Cell("2023-03-15 12:00:00");
        return row;
    }

    PaycheckCalculationInputs inputs(bool manualTax = false, const QString &repayment = {}) const
    {
        PaycheckCalculationInputs in;
        // The pay date stands both here and in the row's DateSubmitted. A test that moves it has
        // to change the two together, as YearPaidRule does.
        in.payrollDate = QDateTime(QDate(2023, 3, 15), QTime(12, 0));
        // A percentage and not a fraction: 0.6 means 0.6%.
        in.futaRateText = QStringLiteral("0.6");
        in.manualTax = manualTax;
        in.repaymentText = repayment;
        return in;
    }

    // A saved paycheck of the employee with the given end day and gross pay.
    void savePaycheck(const QString &endDay, double gross) const
    {
        // The same amount goes into all four money columns, as for a check with no deductions and
        // no taxes. The SSN is written out and has to stay that of the default EmployeeRecord, or
        // the year-to-date sums would not find the paycheck.
        run(QStringLiteral("INSERT INTO T105 (SSN, DateEndPeriod, DateSubmitted, S118, S120, S121, S122, CheckNo) "
                           "VALUES ('111-11-1111', ?, ?, ?, ?, ?, ?, 900)"),
            {endDay + QStringLiteral(" 12:00:00"), endDay + QStringLiteral(" 12:00:00"), gross, gross, gross, gross});
    }

    // Tests compare the cell's text, which tells more than its value: a figure written by the
    // calculation reads 2000.0, while an entry it left alone keeps the form it was typed in, such
    // as 100.
    static QString cell(const DataTable::Row &row, int column) { return row[column].text(); }

    // The row is both input and output: the entries are read from it and the results are written
    // back into it. The return value holds the year-to-date sums of the saved paychecks.
    YearToDateCaches calculate(DataTable::Row &row, const PaycheckCalculationInputs &in) const
    {
        return PaycheckCalculation::calculate(db.get(), taxTables.get(), row, in);
    }

    // Owned by the fixture; calculate() hands on only the raw pointer, so the connection has to
    // stay open for the whole test.
    std::unique_ptr<SQLiteDatabase> taxTables = openTaxDatabase();
};

TEST_F(PaycheckCalculationTest, SalariedPayIsTheAnnualSalaryForThePeriodWhateverTheHours)
{
    EmployeeRecord salaried;
    salaried.salaried = true;
    salaried.annualSalary = QStringLiteral("52000");
    DataTable::Row row = workingRow(salaried);
    // Hours are entered although the employee is salaried: 52,000 / 26 = 2,000 is the pay whatever
    // stands here, and the hourly pay in S105 stays at zero.
    row[Row::S100] = Cell("40");
    calculate(row, inputs());
    EXPECT_EQ(cell(row, Row::S104), "2000.0");
    EXPECT_EQ(cell(row, Row::S105), "0.0");
    EXPECT_EQ(cell(row, Row::S118), "2000.0");
}

TEST_F(PaycheckCalculationTest, OvertimeRateIsARatePerHourAndPayItemsEnterUnrounded)
{
    DataTable::Row row = workingRow();
    row[Row::S100] = Cell("10"); // 10 h at 20
    row[Row::S101] = Cell("2");  // 2 h at an overtime rate of 30
    // Added unrounded, the two items make 20.01, so the gross is 200 + 60 + 20.01 + 1 = 281.01.
    // Rounding each to the cent first would make them 20.02 or 20.00 and put the gross one cent
    // off.
    row[Row::S1261] = Cell("10.005");
    row[Row::S1262] = Cell("10.005");
    row[Row::S1263] = Cell("1,000"); // reads as 1
    calculate(row, inputs());
    EXPECT_EQ(cell(row, Row::S105), "200.0");
    EXPECT_EQ(cell(row, Row::S106), "60.0");
    EXPECT_EQ(cell(row, Row::S118), "281.01");
}

TEST_F(PaycheckCalculationTest, RepaymentLowersNetPayButNotTheSocialSecurityTax)
{
    DataTable::Row plain = workingRow();
    plain[Row::S100] = Cell("50");
    // Copied before the first calculation, because that writes its results into the row. Both rows
    // then start from the same entries and differ only in the repayment.
    DataTable::Row repaid = plain;
    calculate(plain, inputs());
    calculate(repaid, inputs(false, QStringLiteral("25.50")));
    // The repayment is typed as a positive amount and stored as a negative one.
    EXPECT_EQ(cell(repaid, Row::deferamt), "-25.5");
    EXPECT_EQ(cell(repaid, Row::S109), cell(plain, Row::S109));
    // The difference is taken on the stored texts as Exact values, since subtracting cents as
    // doubles can leave a rounding error that an equality check would trip over.
    EXPECT_EQ(Exact::ofText(repaid[Row::S122].text()), Exact::ofText(plain[Row::S122].text()) - 25.5_exact);
}

TEST_F(PaycheckCalculationTest, ManualTaxesStandAsTypedAndTheRepaymentIsIgnored)
{
    DataTable::Row row = workingRow();
    row[Row::S100] = Cell("50"); // 1000.0
    row[Row::S111] = Cell("100");
    row[Row::S109] = Cell("62");
    row[Row::S110] = Cell("14.5");
    row[Row::S112] = Cell("");
    row[Row::S114] = Cell("7");
    // One less than the 62 that 6.2% of 1,000 gives, so an employer's share that was recalculated
    // or copied from the employee's would show.
    row[Row::EmployerSocialSecurity] = Cell("61");
    row[Row::deferamt] = Cell("0");
    calculate(row, inputs(true, QStringLiteral("25")));
    EXPECT_EQ(cell(row, Row::S111), "100");
    EXPECT_EQ(cell(row, Row::S114), "7");
    EXPECT_EQ(cell(row, Row::EmployerSocialSecurity), "61");
    EXPECT_EQ(cell(row, Row::deferamt), "0");
    // 1,000 - 100 - 62 - 14.50 = 823.50. The empty S112 counts as nothing, S114 and the employer's
    // share are not taken off, and the repayment of 25 would have made it 798.50.
    EXPECT_EQ(cell(row, Row::S122), "823.5");
}

TEST_F(PaycheckCalculationTest, TheSavedPaycheckOfTheSamePeriodEndIsLeftOutOfTheYearToDate)
{
    DataTable::Row row = workingRow();
    savePaycheck(QStringLiteral("2023-03-01"), 500.0);
    savePaycheck(QStringLiteral("2023-03-15"), 961.0); // the one saving this paycheck replaces
    row[Row::S100] = Cell("50");
    const YearToDateCaches caches = calculate(row, inputs());
    // Only the check of 1 March counts. With the one of 15 March the sums would be 1,461, and
    // working out a saved period again would count its wages twice.
    EXPECT_EQ(caches.summary27, 500.0);
    EXPECT_EQ(caches.summary26, 500.0);
}

// --- The year of the year-to-date figures is the year the paycheck is paid ------------

struct PayYearCase {
    const char *name;
    const char *dateBasis;           // the company's, for its reports
    // In each case the saved and the new check fall in different years by one kind of date and in
    // the same year by the other, so counting by the wrong date changes the result.
    QDate savedEnd, savedPaid;       // a paycheck of 160,000 with 4,900 of dependent care
    QDate end, paid;                 // this paycheck: 1,000 with 200 of dependent care asked
    const char *dependentCare;       // within the 5,000 of the pay date's year
    const char *socialSecurityWages; // within the 160,200 base of the pay date's year
};

// GoogleTest finds this overload by the argument's type and uses it in failure messages; without
// it the case would be printed as raw bytes.
void PrintTo(const PayYearCase &c, std::ostream *os)
{
    *os << c.name;
}

// Takes the parameter through WithParamInterface because the base class is already a GoogleTest
// fixture; TestWithParam would bring in a second testing::Test.
class YearPaidRule : public PaycheckCalculationTest, public ::testing::WithParamInterface<PayYearCase>
{
protected:
    void TearDown() override
    {
        // reportDateColumn is a global that outlives the test. Without this, a case that set it to
        // DateSubmitted would change the date basis of later tests in the same process.
        reportDateColumn = QStringLiteral("DateEndPeriod");
        PaycheckCalculationTest::TearDown();
    }
};

// Pub. 15: the wage bases and yearly limits apply to the wages paid in a year,
// whichever date the company's reports go by.
TEST_P(YearPaidRule, TheBasesAndLimitsAreThoseOfTheYearPaid)
{
    const PayYearCase &c = GetParam();
    reportDateColumn = QLatin1String(c.dateBasis);
    // Puts a yearly limit of 5,000 on the deduction that is entered in F1235 and stored in S1245.
    // Where the saved 4,900 counts, only 100 of the 200 asked for is left.
    enableDeduction(5, false, false, false, 5000);
    DataTable::Row row = workingRow();
    const auto stored = [](const QDate &day) { return day.toString(Qt::ISODate) + QStringLiteral(" 12:00:00"); };
    // A gross of 164,900 less 4,900 of dependent care leaves 160,000 of wages, 200 short of the
    // base of 160,200.
    run(QStringLiteral("INSERT INTO T105 (SSN, DateEndPeriod, DateSubmitted, S118, S120, S121, S1245, CheckNo) "
                       "VALUES ('111-11-1111', ?, ?, 164900, 160000, 160000, 4900, 900)"),
        {stored(c.savedEnd), stored(c.savedPaid)});
    // Replaces the March dates set by workingRow(). The start is 13 days before the end, so the
    // row still covers one biweekly period.
    row[Row::DateEndPeriod] = Cell(stored(c.end));
    row[Row::DateStartPeriod] = Cell(stored(c.end.addDays(-13)));
    row[Row::DateSubmitted] = Cell(stored(c.paid));
    row[Row::S100] = Cell("50");
    row[Row::F1235] = Cell("200");
    PaycheckCalculationInputs in = inputs();
    // The same day as DateSubmitted above, so that the row and the inputs agree on the pay date.
    in.payrollDate = QDateTime(c.paid, QTime(12, 0));
    calculate(row, in);
    EXPECT_EQ(cell(row, Row::S1245), QLatin1String(c.dependentCare));
    EXPECT_EQ(cell(row, Row::S121), QLatin1String(c.socialSecurityWages));
}

// In the first two cases the saved check was paid in 2023 and the new one in 2024, so nothing is
// counted: the whole 200 is deducted and 1,000 - 200 = 800 is taxed. In the other two both were
// paid in 2023, although the saved period ended in 2022: 5,000 - 4,900 leaves a deduction of 100,
// and 160,200 - 160,000 leaves 200 of the 900 in wages under the base. Each pair runs with both
// report date columns and must give the same figures.
INSTANTIATE_TEST_SUITE_P(YearEnd, YearPaidRule,
                         ::testing::Values(PayYearCase{"PaidInJanuaryForADecemberPeriodByThePeriodEnd",
                                                       "DateEndPeriod",
                                                       {2023, 12, 15},
                                                       {2023, 12, 22},
                                                       {2023, 12, 29},
                                                       {2024, 1, 5},
                                                       "200.0",
                                                       "800.0"},
                                           PayYearCase{"PaidInJanuaryForADecemberPeriodByThePayDate",
                                                       "DateSubmitted",
                                                       {2023, 12, 15},
                                                       {2023, 12, 22},
                                                       {2023, 12, 29},
                                                       {2024, 1, 5},
                                                       "200.0",
                                                       "800.0"},
                                           PayYearCase{"AnEarlierDecemberPeriodPaidInJanuaryByThePeriodEnd",
                                                       "DateEndPeriod",
                                                       {2022, 12, 30},
                                                       {2023, 1, 6},
                                                       {2023, 1, 13},
                                                       {2023, 1, 20},
                                                       "100.0",
                                                       "200.0"},
                                           PayYearCase{"AnEarlierDecemberPeriodPaidInJanuaryByThePayDate",
                                                       "DateSubmitted",
                                                       {2022, 12, 30},
                                                       {2023, 1, 6},
                                                       {2023, 1, 13},
                                                       {2023, 1, 20},
                                                       "100.0",
                                                       "200.0"}),
                         RowName());

// --- The whole paycheck: a company file of the template and the shipped tax tables ---

using CellText = std::pair<Row::Column, const char *>;

// One employee's paychecks, each worked out and saved in turn as the paycheck
// window does; the cells of the last one are checked, with two decimals.
struct WholePaycheckCase {
    const char *name;
    const char *companySetup; // a statement on the company file first, or none
    CompanyFile::EmployeeValues employee;
    const char *frequency;
    CompanyFile::PaycheckValues entries; // the form's entries of every check
    std::vector<QDate> periodEnds;       // in order; the last one is checked
    std::vector<CellText> expected;
    // The expected figures are compared after formatting to two decimals, which hides a small
    // error in what the cell holds. Here the cell's own text has to match, so a gross of
    // 310,833.33 must be stored as just that. Cases that don't need this leave it empty.
    std::vector<CellText> stored = {}; // cells checked as their stored text
};

void PrintTo(const WholePaycheckCase &c, std::ostream *out)
{
    *out << c.name;
}

class WholePaycheck : public ::testing::TestWithParam<WholePaycheckCase>
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so no case goes on with a company
    // file that is not ready.
    void SetUp() override { ASSERT_TRUE(company.isReady()); }

    // The employee's check for the period ending `end`, calculated.
    DataTable::Row calculated(const QString &ssn, const QDate &end) const
    {
        // The period end doubles as the pay date, so a case for 30 December 2022 is also paid in
        // 2022.
        const QDateTime date(end, QTime(12, 0));
        const WholePaycheckCase &c = GetParam();
        // Nothing is saved here. The caller has to save the row before asking for the next period,
        // or the sums of the next check would lack it.
        return company.calculate(
            company.workingRow(ssn, CompanyFile::periodOf(date, QLatin1String(c.frequency), c.entries)), date);
    }

    static QString shown(const DataTable::Row &row, Row::Column column)
    {
        return NumberText::twoDecimals(CompanyFile::figure(row, column));
    }

    CompanyFile company;
};

TEST_P(WholePaycheck, EveryCellIsTheFigureOfThe2023Rules)
{
    const WholePaycheckCase &c = GetParam();
    // Has to run before the first calculation, because it switches on a deduction in T102 and sets
    // which wages it lowers. With FICATaxable at 0, a deduction of 425 brings 6,800 of social
    // security wages down to 6,375; with 1 they stay at 6,800.
    if (c.companySetup)
        company.db().execute(QLatin1String(c.companySetup));
    const QString ssn = company.addEmployee(QStringLiteral("whole"), c.employee);
    // Declared outside the loop so that the row of the last period is left for the checks.
    DataTable::Row row;
    for (const QDate &end : c.periodEnds) {
        row = calculated(ssn, end);
        // Saving feeds the next round. At 1,250,000 a year, the first saved check of 104,166.66
        // leaves 160,200 - 104,166.66 = 56,033.34 of the social security base for the second. The
        // Medicare wages then reach 208,333.32, so 0.9% of the 8,333.32 above 200,000, which is
        // 75.00, is added to the 1,510.42 of the second check.
        company.savePaycheck(row);
    }
    // The column name goes into the message because a case checks many cells, and the two texts
    // alone would not tell which one differs.
    for (const auto &[column, text] : c.expected)
        EXPECT_EQ(shown(row, column), QLatin1String(text)) << PaycheckRow::columnNames[column];
    for (const auto &[column, text] : c.stored)
        EXPECT_EQ(row[column].text(), QLatin1String(text)) << PaycheckRow::columnNames[column];
}

// Expected figures worked by hand from Pub 15 and Pub 15-T (2023), the Georgia
// employer's tax guide (2023), the Form 940 instructions (2023) and the
// template's FUTA rate of 0.6%.
INSTANTIATE_TEST_SUITE_P(
    Cases, WholePaycheck,
    ::testing::Values(
        // 5% of gross before every tax; 1,900 x 26 - 8,600 = 40,800: 1,100 + 12% x 24,550 = 4,046, / 26.
        // FUTA on the 1,900 of social security and Medicare wages.
        WholePaycheckCase{
            "SalariedWithAPercentageDeductionBeforeTaxes",
            "UPDATE T102 SET Enabled = 1, Taxable = 0, FICATaxable = 0, PctofIncome = 1, AnnualLimit = 0 WHERE ID = 2",
            {{T103::F125, 1}, {T103::F102, 52000}, {T103::F1232, 5}},
            "Biweekly",
            {{PaycheckRow::S100, 30}},
            {QDate(2023, 12, 15)},
            {{Row::SalaryPay, "2000.00"},
             {Row::RegularPay, "0.00"},
             {Row::GrossPay, "2000.00"},
             {Row::S1242, "100.00"},
             {Row::FederalTaxableWages, "1900.00"},
             {Row::MedicareTaxableWages, "1900.00"},
             {Row::SocialSecurityTaxableWages, "1900.00"},
             {Row::SocialSecurityTax, "117.80"},
             {Row::EmployerSocialSecurity, "117.80"},
             {Row::MedicareTax, "27.55"},
             {Row::EmployerMedicare, "27.55"},
             {Row::Futa, "11.40"},
             {Row::Suta, "0.00"},
             {Row::FederalIncomeTax, "155.62"},
             {Row::StateIncomeTax, "0.00"},
             {Row::NetPay, "1599.03"}}},
        // Married: 52,000 - 12,900 = 39,100: 2,200 + 12% x 2,300 = 2,476, / 52. Georgia single:
        // 52,000 - 5,400 = 46,600: 230 + 5.75% x 39,600 = 2,507, / 52. SUTA 2.7% below its limit;
        // accruals per hour worked.
        WholePaycheckCase{"HourlyWithStateTaxUnemploymentTaxesAndAccruals",
                          nullptr,
                          {{T103::F100, 25},
                           {T103::F106, "Married"},
                           {T103::WHState, "GA"},
                           {T103::F110, "Single"},
                           {T103::PTOAccRate, 0.02},
                           {T103::PTOCapHours, 80},
                           {T103::VacAccRate, 0.05},
                           {T103::VacCapHours, 80}},
                          "Weekly",
                          {{PaycheckRow::S100, 40}, {PaycheckRow::S116, 2.7}, {PaycheckRow::S117, 9500}},
                          {QDate(2023, 12, 15)},
                          {{Row::RegularPay, "1000.00"},
                           {Row::GrossPay, "1000.00"},
                           {Row::FederalIncomeTax, "47.62"},
                           {Row::StateIncomeTax, "48.21"},
                           {Row::SocialSecurityTax, "62.00"},
                           {Row::MedicareTax, "14.50"},
                           {Row::Futa, "6.00"},
                           {Row::Suta, "27.00"},
                           {Row::NetPay, "827.67"},
                           {Row::PtoHoursEarned, "0.80"},
                           {Row::VacationHoursEarned, "2.00"}}},
        // 1,250,000 a year, monthly: the second check crosses the social security wage base of
        // 160,200 (6.2%) and the 200,000 above which 0.9% more Medicare is withheld.
        WholePaycheckCase{"CrossesTheSocialSecurityWageBaseAndTheAdditionalMedicareThreshold",
                          nullptr,
                          {{T103::F125, 1}, {T103::F102, 1250000}},
                          "Monthly",
                          {},
                          {QDate(2023, 1, 31), QDate(2023, 2, 28)},
                          {{Row::SalaryPay, "104166.66"},
                           {Row::SocialSecurityTaxableWages, "56033.34"},
                           {Row::SocialSecurityTax, "3474.07"},
                           {Row::EmployerSocialSecurity, "3474.07"},
                           {Row::MedicareTax, "1585.42"},
                           {Row::EmployerMedicare, "1510.42"},
                           {Row::Futa, "0.00"}}},
        WholePaycheckCase{"AboveBothTheWholeCheckPaysTheAdditionalMedicareTax",
                          nullptr,
                          {{T103::F125, 1}, {T103::F102, 1250000}},
                          "Monthly",
                          {},
                          {QDate(2023, 1, 31), QDate(2023, 2, 28), QDate(2023, 3, 31)},
                          {{Row::SocialSecurityTaxableWages, "0.00"},
                           {Row::SocialSecurityTax, "0.00"},
                           {Row::MedicareTax, "2447.92"},
                           {Row::EmployerMedicare, "1510.42"}}},
        // 6,800 of gross and 425 of a section 125 plan: FUTA and SUTA wages are the 6,375 of social
        // security and Medicare wages; FUTA 38.25, not 40.80, and SUTA 3.4% of 6,375.
        WholePaycheckCase{
            "ACafeteriaPlanIsFreeOfUnemploymentTaxes",
            "UPDATE T102 SET Enabled = 1, Taxable = 0, FICATaxable = 0, PctofIncome = 0, AnnualLimit = 0 WHERE ID = 1",
            {{T103::F100, 170}, {T103::F1231, 425}},
            "Monthly",
            {{PaycheckRow::S100, 40}, {PaycheckRow::S116, 3.4}, {PaycheckRow::S117, 7000}},
            {QDate(2023, 1, 31)},
            {{Row::GrossPay, "6800.00"},
             {Row::S1241, "425.00"},
             {Row::MedicareTaxableWages, "6375.00"},
             {Row::SocialSecurityTaxableWages, "6375.00"},
             {Row::Futa, "38.25"},
             {Row::Suta, "216.75"}}},
        // The second such check crosses 7,000: 625 of its 6,375 are left below the limit.
        WholePaycheckCase{
            "TheSevenThousandCountsTheWagesAfterACafeteriaPlan",
            "UPDATE T102 SET Enabled = 1, Taxable = 0, FICATaxable = 0, PctofIncome = 0, AnnualLimit = 0 WHERE ID = 1",
            {{T103::F100, 170}, {T103::F1231, 425}},
            "Monthly",
            {{PaycheckRow::S100, 40}, {PaycheckRow::S116, 3.4}, {PaycheckRow::S117, 7000}},
            {QDate(2023, 1, 31), QDate(2023, 2, 28)},
            {{Row::MedicareTaxableWages, "6375.00"}, {Row::Futa, "3.75"}, {Row::Suta, "21.25"}}},
        // A 401(k) lowers the wages of income tax only: FUTA and SUTA stay on the whole 6,800.
        WholePaycheckCase{
            "A401kStaysInTheUnemploymentWages",
            "UPDATE T102 SET Enabled = 1, Taxable = 0, FICATaxable = 1, PctofIncome = 0, AnnualLimit = 0 WHERE ID = 1",
            {{T103::F100, 170}, {T103::F1231, 425}},
            "Monthly",
            {{PaycheckRow::S100, 40}, {PaycheckRow::S116, 3.4}, {PaycheckRow::S117, 7000}},
            {QDate(2023, 1, 31)},
            {{Row::FederalTaxableWages, "6375.00"},
             {Row::MedicareTaxableWages, "6800.00"},
             {Row::Futa, "40.80"},
             {Row::Suta, "231.20"}}},
        // Paid in 2022 ("Save Anyway"): every tax from the 2023 tables, social security and Medicare
        // too. 1,000 x 52 - 8,600 = 43,400: 1,100 + 12% x 27,150 = 4,358, / 52.
        WholePaycheckCase{"APayDateBeforeTheTablesYearIsTaxedByTheTables",
                          nullptr,
                          {{T103::F100, 25}},
                          "Weekly",
                          {{PaycheckRow::S100, 40}},
                          {QDate(2022, 12, 30)},
                          {{Row::GrossPay, "1000.00"},
                           {Row::FederalIncomeTax, "83.81"},
                           {Row::SocialSecurityTax, "62.00"},
                           {Row::EmployerSocialSecurity, "62.00"},
                           {Row::MedicareTax, "14.50"},
                           {Row::EmployerMedicare, "14.50"},
                           {Row::Futa, "6.00"},
                           {Row::NetPay, "839.69"}}},
        // The wage base and the 200,000 count the sums of the paycheck's own year, 2022.
        WholePaycheckCase{"APayDateBeforeTheTablesYearCountsItsOwnYear",
                          nullptr,
                          {{T103::F125, 1}, {T103::F102, 1250000}},
                          "Monthly",
                          {},
                          {QDate(2022, 11, 30), QDate(2022, 12, 31)},
                          {{Row::SocialSecurityTaxableWages, "56033.34"},
                           {Row::SocialSecurityTax, "3474.07"},
                           {Row::EmployerSocialSecurity, "3474.07"},
                           {Row::MedicareTax, "1585.42"},
                           {Row::EmployerMedicare, "1510.42"},
                           {Row::Futa, "0.00"}}},
        // A monthly salary of 10,833.33 and a bonus of 300,000: every figure to the cent, where
        // single precision stored a gross of 310,833.34. Single: 310,833.33 x 12 - 8,600 =
        // 3,721,399.96: 174,238.25 + 37% x 3,138,024.96 = 1,335,307.4852, / 12. Social security
        // on the 160,200 base alone; Medicare 1.45% and 0.9% of the 110,833.33 above 200,000.
        WholePaycheckCase{"ABonusAbove131072IsStoredToTheCent",
                          nullptr,
                          {{T103::F125, 1}, {T103::F102, 130000}},
                          "Monthly",
                          {{PaycheckRow::S1261, 300000}},
                          {QDate(2023, 1, 31)},
                          {{Row::SalaryPay, "10833.33"},
                           {Row::GrossPay, "310833.33"},
                           {Row::FederalTaxableWages, "310833.33"},
                           {Row::MedicareTaxableWages, "310833.33"},
                           {Row::SocialSecurityTaxableWages, "160200.00"},
                           {Row::SocialSecurityTax, "9932.40"},
                           {Row::EmployerSocialSecurity, "9932.40"},
                           {Row::MedicareTax, "5504.58"},
                           {Row::EmployerMedicare, "4507.08"},
                           {Row::Futa, "42.00"},
                           {Row::FederalIncomeTax, "111275.62"},
                           {Row::NetPay, "184120.73"}},
                          {{Row::GrossPay, "310833.33"},
                           {Row::FederalTaxableWages, "310833.33"},
                           {Row::MedicareTaxableWages, "310833.33"},
                           {Row::NetPay, "184120.73"}}},
        // Near the bounds of the entries: a salary of 99,999,999.99 a year and a pay item of
        // 999,999.99. 9,333,332.99 x 12 - 8,600 = 111,991,395.88: 174,238.25 + 37% x
        // 111,408,020.88 = 41,395,205.9756, / 12. Medicare 135,333.33 + 0.9% x 9,133,332.99.
        WholePaycheckCase{"FiguresNearTheBoundsOfTheEntries",
                          nullptr,
                          {{T103::F125, 1}, {T103::F102, "99999999.99"}},
                          "Monthly",
                          {{PaycheckRow::S1262, "999999.99"}},
                          {QDate(2023, 1, 31)},
                          {{Row::SalaryPay, "8333333.00"},
                           {Row::GrossPay, "9333332.99"},
                           {Row::SocialSecurityTax, "9932.40"},
                           {Row::MedicareTax, "217533.33"},
                           {Row::EmployerMedicare, "135333.33"},
                           {Row::FederalIncomeTax, "3449600.50"},
                           {Row::NetPay, "5656266.76"}},
                          {{Row::GrossPay, "9333332.99"}, {Row::NetPay, "5656266.76"}}}),
    RowName());

class WholePaycheckFaults : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(company.isReady()); }
    // Serves as both the period end and the pay date in the tests below.
    const QDateTime midDecember{QDate(2023, 12, 15), QTime(12, 0)};
    CompanyFile company;
};

TEST_F(WholePaycheckFaults, BadEntriesGiveFiniteFiguresAndNoCrash)
{
    // 1e39 is a valid double but lies past the largest float, about 3.4e38, so a step in single
    // precision would turn it into infinity. The text "lots" holds no number to read.
    const QString ssn = company.addEmployee(QStringLiteral("bad"),
                                            {{T103::F100, "1e39"}, {T103::F121, "lots"}, {T103::F1231, "1e39"}});
    // The unknown frequency and the negative overtime hours go into the same calculation as the
    // huge amounts, so their effects on one another are covered too.
    const DataTable::Row row
        = company.calculate(company.workingRow(ssn,
                                               CompanyFile::periodOf(midDecember, QStringLiteral("Fortnightly"),
                                                                     {{Row::S100, "1e39"}, {Row::S101, "-8"}})),
                            midDecember);
    // These cells are held only to bounds, not to amounts, since no particular figure is the right
    // one for such entries.
    const Row::Column figures[] = {Row::GrossPay,
                                   Row::Futa,
                                   Row::Suta,
                                   Row::FederalTaxableWages,
                                   Row::MedicareTaxableWages,
                                   Row::SocialSecurityTaxableWages,
                                   Row::SocialSecurityTax,
                                   Row::MedicareTax,
                                   Row::FederalIncomeTax,
                                   Row::StateIncomeTax,
                                   Row::EmployerSocialSecurity,
                                   Row::EmployerMedicare,
                                   Row::NetPay,
                                   Row::PtoHoursEarned,
                                   Row::VacationHoursEarned,
                                   Row::S1241};
    for (const Row::Column column : figures) {
        const double figure = CompanyFile::figure(row, column);
        // Infinity is greater than zero and would pass the next check, so finiteness has to be
        // tested separately.
        EXPECT_TRUE(std::isfinite(figure)) << PaycheckRow::columnNames[column];
        EXPECT_GE(figure, 0.0) << PaycheckRow::columnNames[column];
    }
}

// Without its company file (a null connection) a calculation counts no saved
// paycheck and no deduction setting; the tax tables still apply.
TEST_F(WholePaycheckFaults, MissingCompanyFileGivesTheNoRowFigures)
{
    // 52,000 paid biweekly is 2,000 a check. Whether the 5 in F1232 is a percentage or an amount
    // depends on the deduction's setting in T102. The calculation below has no connection to read
    // that from and takes it as an amount.
    const QString ssn
        = company.addEmployee(QStringLiteral("no-file"), {{T103::F125, 1}, {T103::F102, 52000}, {T103::F1232, 5}});
    DataTable::Row saved(Row::Count);
    saved[Row::SSN] = Cell(ssn);
    saved[Row::DateEndPeriod] = Cell("2023-06-30 12:00:00");
    // This saved check uses up the whole wage base. If it were counted, the social security tax
    // below would be 0 and not 2,000 x 6.2% = 124.
    saved[Row::SocialSecurityTaxableWages] = Cell(160200.0);
    saved[Row::SocialSecurityTax] = Cell(9932.40);
    saved[Row::S1242] = Cell(1000.0);
    company.savePaycheck(saved);
    // Prepared through the company as usual; only the calculation that follows goes without the
    // company file.
    DataTable::Row row = company.workingRow(ssn, CompanyFile::periodOf(midDecember, QStringLiteral("Biweekly")));
    // Called directly and not through company.calculate(), so that a null connection can be passed
    // in.
    PaycheckCalculation::calculate(nullptr, company.taxTables(), row, company.inputsAt(midDecember));
    EXPECT_EQ(CompanyFile::figure(row, Row::GrossPay), 2000.0);
    EXPECT_EQ(CompanyFile::figure(row, Row::S1242), 5.0); // as entered: no setting, no total so far
    // Without a setting the 5 is not taken off before tax, so the taxable wages equal the gross.
    EXPECT_EQ(CompanyFile::figure(row, Row::FederalTaxableWages), 2000.0);
    EXPECT_EQ(CompanyFile::figure(row, Row::SocialSecurityTax), 124.0); // the saved wages are not counted
    // 2,000 x 26 - 8,600 = 43,400: 1,100 + 12% x 27,150 = 4,358; / 26.
    EXPECT_EQ(CompanyFile::figure(row, Row::FederalIncomeTax), 167.62);
}

// A year-to-date read that fails (the file held by another program) stops the
// calculation, so no cap or wage base is applied to sums that were not read.
TEST_F(WholePaycheckFaults, FailedYearToDateReadStopsTheCalculation)
{
    const QString ssn = company.addEmployee(QStringLiteral("locked"));
    // Prepared before the lock is taken, so that the read that fails is one made by the
    // calculation and not by the preparation.
    const DataTable::Row row = company.workingRow(ssn, CompanyFile::periodOf(midDecember, QStringLiteral("Weekly")));
    // A local that lives to the end of the test, so it is still in place when the calculation
    // meets the lock.
    const ShortBusyTimeout shortWait;
    const auto other = SQLiteDatabase::open(CompanyConnections::path());
    // In SQLite's rollback journal mode an exclusive transaction keeps other connections from
    // reading the file. In WAL mode readers would get through, and the calculation would have no
    // reason to throw.
    other->execute(QStringLiteral("BEGIN EXCLUSIVE"));
    // An EXPECT and not an ASSERT, so that the rollback below still runs if nothing is thrown.
    EXPECT_THROW(company.calculate(row, midDecember), SQLiteError);
    // Gives up the lock before the fixture is torn down. The transaction wrote nothing, so there
    // is nothing to keep.
    other->execute(QStringLiteral("ROLLBACK"));
}

} // namespace
