#include "CompanyFile.h"
#include "TaxTables.h"

#include "store/Globals.h"
#include "store/TaxDatabase.h"
#include "tax/PayrollCalcs.h"
#include "tax/PayrollQueries.h"

#include <gtest/gtest.h>

namespace {

using namespace PaycheckRow;

const QDateTime midDecember(QDate(2023, 12, 15), QTime(12, 0));

QDateTime at(int year, int month, int day, int hour = 12, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

// A paycheck row of 125 cells, empty but for the given ones.
DataTable::Row paycheckRow(const std::vector<std::pair<Column, Cell>> &cells)
{
    DataTable::Row row(Count);
    for (const auto &[column, value] : cells)
        row[column] = value;
    return row;
}

class PayrollCalcsTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(company.isReady()); }

    // A saved paycheck of the employee in T105.
    void save(const QString &ssn, const QDateTime &end, std::vector<std::pair<Column, Cell>> cells,
              const QDateTime &paid = QDateTime()) const
    {
        cells.emplace_back(SSN, ssn);
        cells.emplace_back(DateEndPeriod, PayrollQueries::dateText(end));
        cells.emplace_back(DateSubmitted, PayrollQueries::dateText(paid.isValid() ? paid : end));
        company.savePaycheck(paycheckRow(cells));
    }

    void addJournal(const QString &ssn, const char *type, double hours, const QDateTime &date) const
    {
        company.db().execute(
            QStringLiteral("INSERT INTO AccrualTimeJournal (Id, SSN, Type, Hours, Date) "
                           "VALUES ((SELECT IFNULL(MAX(Id), 0) + 1 FROM AccrualTimeJournal), ?, ?, ?, ?)"),
            {ssn, type, hours, PayrollQueries::dateText(date)});
    }

    void setDeduction(int id, const char *assignments) const
    {
        company.db().execute(QStringLiteral("UPDATE T102 SET %1 WHERE ID = ?").arg(QLatin1String(assignments)), {id});
    }

    // A loaded PayrollCalcs for a check of the employee dated `date`.
    std::unique_ptr<PayrollCalcs> load(const QString &ssn, const QDateTime &date, const QString &frequency,
                                       const CompanyFile::PaycheckValues &values = {}) const
    {
        auto calcs = std::make_unique<PayrollCalcs>(&company.db(), company.taxTables());
        calcs->mYTDDate = date;
        calcs->row = company.workingRow(ssn, CompanyFile::periodOf(date, frequency, values));
        calcs->mYTDYear = date.date().year();
        calcs->loadEmployeeData();
        return calcs;
    }

    CompanyFile company;
};

// --- Loading ---

struct LoadCase {
    const char *text;
    double number;
};

TEST_F(PayrollCalcsTest, LoadingReadsNumbersOnlyWhenTheWholeCellIsOne)
{
    const LoadCase cases[] = {{"2", 2.0},        {"2.0", 2.0}, {" 2", 0.0},      {"2 allowances", 0.0},
                              {"1,500.00", 0.0}, {"", 0.0},    {"-1.5e1", -15.0}};
    for (const LoadCase &c : cases) {
        PayrollCalcs calcs(nullptr, nullptr);
        calcs.row = paycheckRow({{F107, c.text}, {S100, c.text}});
        calcs.loadEmployeeData();
        EXPECT_EQ(calcs.msngNumOfAllow, c.number) << c.text;
        EXPECT_EQ(calcs.msngHrsRegular, c.number) << c.text;
    }
}

TEST_F(PayrollCalcsTest, LoadingReadsFlagsAndTheFilingStatusLetter)
{
    const std::pair<const char *, bool> flags[] = {{"Yes", true}, {"TRUE", true}, {"1", true}, {"-1", true},
                                                   {"0", false},  {"no", false},  {"", false}, {"1.0", false}};
    for (const auto &[text, expected] : flags) {
        PayrollCalcs calcs(nullptr, nullptr);
        calcs.row = paycheckRow({{F114, text}, {F125, text}});
        calcs.loadEmployeeData();
        EXPECT_EQ(calcs.mblnCollectFedIncomeTax, expected) << text;
        EXPECT_EQ(calcs.mblnSalary, expected) << text;
    }
    const std::pair<const char *, const char *> statuses[]
        = {{"Single", "S"}, {"Married", "M"}, {"single", "H"}, {"Head of Household", "H"}, {"", "H"}};
    for (const auto &[text, letter] : statuses) {
        PayrollCalcs calcs(nullptr, nullptr);
        calcs.row = paycheckRow({{F106, text}});
        calcs.loadEmployeeData();
        EXPECT_EQ(calcs.mstrMaritalStatus, QLatin1String(letter)) << text;
    }
}

TEST_F(PayrollCalcsTest, ShortRowLoadsWithoutFailing)
{
    PayrollCalcs calcs(nullptr, nullptr);
    calcs.row = {Cell("2023-12-15 12:00:00")};
    calcs.loadEmployeeData();
    EXPECT_FALSE(calcs.mblnCollectFedIncomeTax);
    EXPECT_EQ(calcs.payFrequency(), QString());
    EXPECT_EQ(calcs.federalIncomeTax(2023, 1000.0), 0.0);
}

// --- Year-to-date sums ---

TEST_F(PayrollCalcsTest, SumsCoverTheYearUpToTheDateOnTheTwentyFourHourClock)
{
    const QString ssn = company.addEmployee(QStringLiteral("111-11-1111"));
    save(ssn, at(2022, 12, 30), {{S118, 5000.0}});
    save(ssn, at(2023, 3, 31), {{S118, 1000.0}, {S1241, 10.0}});
    save(ssn, at(2023, 6, 30, 10, 0), {{S118, 200.0}});
    save(ssn, at(2023, 6, 30, 14, 0), {{S118, 30.0}});
    save(ssn, at(2023, 7, 31), {{S118, 4.0}});
    save(QStringLiteral("other"), at(2023, 3, 31), {{S118, 777.0}});

    const auto calcs = load(ssn, at(2023, 6, 30, 10, 30), QStringLiteral("Monthly"));
    EXPECT_EQ(calcs->ytdGrossIncome(), 1200.0);
    EXPECT_EQ(calcs->ytdDeduction(1, 2023), 10.0);
    EXPECT_EQ(calcs->ytdDeduction(1, 2022), 0.0);
    EXPECT_EQ(calcs->ytdDeduction(8, 2023), 0.0);

    const auto beforeYear = load(ssn, at(2022, 12, 1), QStringLiteral("Monthly"));
    EXPECT_EQ(beforeYear->ytdGrossIncome(), 0.0);
}

TEST_F(PayrollCalcsTest, NoPaychecksGiveEmptySumsThatReadAsZero)
{
    const QString ssn = company.addEmployee(QStringLiteral("222-22-2222"));
    const auto calcs = load(ssn, midDecember, QStringLiteral("Weekly"));
    ASSERT_EQ(calcs->mdtPayrollSumsYTD.rowCount(), 1);
    EXPECT_EQ(calcs->mdtPayrollSumsYTD.cell(0, PayrollQueries::TaxYear0).text(), QString());
    EXPECT_EQ(calcs->ytdNetPay(), 0.0);
    EXPECT_EQ(calcs->ptoHoursAccruedYTD(), 0.0);
    EXPECT_EQ(calcs->deferredSocialSecurityTaxTotal(), 0.0);
    EXPECT_EQ(calcs->ytdTips(), 0.0);
}

TEST_F(PayrollCalcsTest, PayDateBasisCountsAPaycheckInTheYearItWasPaid)
{
    const QString ssn = company.addEmployee(QStringLiteral("333-33-3333"));
    save(ssn, at(2022, 12, 31), {{S118, 900.0}}, at(2023, 1, 6));
    reportDateColumn = QStringLiteral("DateSubmitted");
    const auto calcs = load(ssn, at(2023, 1, 20), QStringLiteral("Weekly"));
    reportDateColumn = QStringLiteral("DateEndPeriod");
    EXPECT_EQ(calcs->ytdGrossIncome(), 900.0);
    EXPECT_EQ(load(ssn, at(2023, 1, 20), QStringLiteral("Weekly"))->ytdGrossIncome(), 0.0);
}

TEST_F(PayrollCalcsTest, PaycheckWindowLeavesOutThePaycheckASaveWouldOverwrite)
{
    const QString ssn = company.addEmployee(QStringLiteral("444-44-4444"));
    save(ssn, at(2023, 3, 15, 9, 0), {{S118, 1000.0}, {S109, 62.0}});
    save(ssn, at(2023, 3, 31), {{S118, 500.0}});

    auto calcs = std::make_unique<PayrollCalcs>(&company.db(), company.taxTables());
    calcs->mYTDDate = at(2023, 3, 31, 23, 0);
    calcs->row = company.workingRow(ssn, CompanyFile::periodOf(at(2023, 3, 15, 17, 0), QStringLiteral("Weekly")));
    calcs->mYTDYear = 2023;
    calcs->loadEmployeeData();
    EXPECT_EQ(calcs->ytdGrossIncome(), 1500.0);

    calcs->mLeaveOutSamePeriodEnd = true;
    calcs->loadEmployeeData();
    EXPECT_EQ(calcs->ytdGrossIncome(), 500.0);
    EXPECT_EQ(calcs->ytdSocialSecurityTax(), 0.0);
}

TEST_F(PayrollCalcsTest, JournalHoursCoverTheWholeYear)
{
    const QString ssn = company.addEmployee(QStringLiteral("555-55-5555"));
    save(ssn, at(2023, 2, 28), {{PTOAcchours, 6.0}, {VacAccHours, 3.0}});
    addJournal(ssn, "1", 4.0, at(2023, 11, 1));
    addJournal(ssn, "1", -2.5, at(2023, 1, 5));
    addJournal(ssn, "2", 1.5, at(2023, 2, 1));
    addJournal(ssn, "2", 100.0, at(2022, 6, 1));
    const auto calcs = load(ssn, at(2023, 3, 1), QStringLiteral("Weekly"));
    EXPECT_EQ(calcs->ptoHoursAccruedYTD(), 10.0);
    EXPECT_EQ(calcs->ptoHoursUsedYTD(), -2.5);
    EXPECT_EQ(calcs->vacationHoursAccruedYTD(), 4.5);
    EXPECT_EQ(calcs->vacationHoursUsedYTD(), 0.0);
}

// --- Deductions and taxable wages ---

TEST_F(PayrollCalcsTest, DeductionAmountsFollowTheCompanySettings)
{
    setDeduction(1, "Enabled = 1, PctofIncome = 1");
    setDeduction(2, "Enabled = 1, PctofIncome = 0, AnnualLimit = 500");
    setDeduction(3, "Enabled = 0, PctofIncome = 0");
    setDeduction(4, "Enabled = 1, AnnualLimit = 0, PctofIncome = 0");
    company.db().execute(QStringLiteral("DELETE FROM T102 WHERE ID = 5"));
    const QString ssn = company.addEmployee(
        QStringLiteral("666-66-6666"),
        {{T103::F1231, 5}, {T103::F1232, 100}, {T103::F1233, 40}, {T103::F1234, 75}, {T103::F1235, 12}});
    save(ssn, at(2023, 1, 31), {{S1242, 450.0}, {S1244, 90000.0}});
    const auto calcs = load(ssn, midDecember, QStringLiteral("Monthly"));

    EXPECT_EQ(calcs->deductionAmount(1, midDecember, 1234.56), 61.73);
    EXPECT_EQ(calcs->deductionAmount(2, midDecember, 1234.56), 50.0);
    EXPECT_EQ(calcs->deductionAmount(3, midDecember, 1234.56), 0.0);  // disabled: withholds nothing
    EXPECT_EQ(calcs->deductionAmount(4, midDecember, 1234.56), 75.0); // no limit
    EXPECT_EQ(calcs->deductionAmount(5, midDecember, 1234.56), 12.0); // no row: an amount, no limit
    EXPECT_EQ(calcs->deductionAmount(0, midDecember, 1234.56), 0.0);

    save(ssn, at(2023, 11, 30), {{S1242, 50.0}});
    EXPECT_EQ(load(ssn, midDecember, QStringLiteral("Monthly"))->deductionAmount(2, midDecember, 1234.56), 0.0);
}

TEST_F(PayrollCalcsTest, TaxableWagesLeaveOutOnlyEnabledPreTaxDeductions)
{
    company.db().execute(QStringLiteral("UPDATE T102 SET Enabled = 1, Taxable = 1, FICATaxable = 1, ExField2 = ''"));
    setDeduction(1, "Taxable = 0");                 // before federal and (as Taxable) state tax
    setDeduction(2, "FICATaxable = 0");             // before FICA only
    setDeduction(3, "Taxable = 1, ExField2 = '2'"); // before state tax only
    setDeduction(4, "Taxable = 0, ExField2 = '1'"); // before federal tax, not state
    setDeduction(5, "Taxable = 0, FICATaxable = 0, ExField2 = '2', Enabled = 0"); // disabled
    const QString ssn = company.addEmployee(QStringLiteral("777-77-7777"));
    const auto calcs = load(ssn, midDecember, QStringLiteral("Weekly"));
    const PayrollCalcs::Deductions d{1.0, 10.0, 100.0, 1000.0, 10000.0, 0.0, 0.0};

    EXPECT_EQ(calcs->federalTaxableIncome(5000.0, d), 3999.0);
    EXPECT_EQ(calcs->ficaTaxableIncome(5000.0, d), 4990.0);
    EXPECT_EQ(calcs->stateTaxableIncome(5000.0, d), 4899.0);
    EXPECT_EQ(calcs->federalTaxableIncome(500.0, d), 0.0);
}

// --- Social security and Medicare ---

TEST_F(PayrollCalcsTest, SocialSecurityStopsAtTheWageBase)
{
    const QString ssn = company.addEmployee(QStringLiteral("888-88-8888"));
    save(ssn, at(2023, 6, 30), {{S121, 158200.0}, {S109, 9808.40}, {EmployerSocialSecurity, 9932.40}});
    const auto calcs = load(ssn, midDecember, QStringLiteral("Weekly"));
    const PayrollCalcs::Deductions none{};

    EXPECT_EQ(calcs->socialSecurityWageBase(2023), 160200.0);
    EXPECT_EQ(calcs->socialSecurityTaxableIncome(2023, 3000.0, none), 2000.0);
    EXPECT_EQ(calcs->socialSecurityTax(2023, 3000.0), 124.0);
    EXPECT_EQ(calcs->employerSocialSecurityTax(2023, 3000.0), 0.0);
    EXPECT_EQ(calcs->medicareTax(2023, 3000.0), 43.5);
    EXPECT_EQ(calcs->socialSecurityTax(2022, 3000.0), 0.0); // no rate row for 2022

    calcs->mblnCollectSocialSecurityTax = false;
    calcs->mblnCollectMedicareTax = false;
    EXPECT_EQ(calcs->socialSecurityTax(2023, 3000.0), 0.0);
    EXPECT_EQ(calcs->medicareTax(2023, 3000.0), 0.0);
    EXPECT_EQ(calcs->additionalMedicareTax(3000.0, 250000.0), 0.0);
}

TEST_F(PayrollCalcsTest, AdditionalMedicareUsesTheEmployerThresholdForMarriedEmployees)
{
    const QString ssn = company.addEmployee(QStringLiteral("999-99-9999"), {{T103::F106, "Married"}});
    const auto calcs = load(ssn, midDecember, QStringLiteral("Weekly"));
    ASSERT_EQ(calcs->mstrMaritalStatus, QStringLiteral("M"));
    EXPECT_EQ(calcs->additionalMedicareTax(2000.0, 199000.0), 9.0);
    EXPECT_EQ(calcs->additionalMedicareTax(2000.0, 240000.0), 18.0);
}

// --- Federal income tax (shipped 2023 tables) ---

struct FederalCase {
    const char *label;
    const char *frequency;
    const char *status;
    bool before2020;
    int allowances;
    bool twoJobs;
    double dependents, extra, deductions;
    double wages;
    double expected;
};

TEST_F(PayrollCalcsTest, FederalIncomeTaxMatchesThePublishedExamples)
{
    const FederalCase cases[] = {
        {"1: MFJ 2020", "Weekly", "Married", false, 0, false, 0, 0, 0, 1925.0, 158.62},
        {"2: married 2019, 0 allowances", "Weekly", "Married", true, 0, false, 0, 0, 0, 1925.0, 188.38},
        {"3: married 2019, 2 allowances", "Weekly", "Married", true, 2, false, 0, 0, 0, 1925.0, 168.54},
        {"4: single, Step 2 box", "Weekly", "Single", false, 0, true, 0, 0, 0, 1925.0, 369.85},
        {"5: head of household 2020", "Weekly", "Head of Household", false, 0, false, 0, 0, 0, 1925.0, 214.37},
        {"6: biweekly single 2020", "Biweekly", "Single", false, 0, false, 0, 0, 0, 2000.0, 167.62},
        {"7: Step 3 above the tax, extra 10", "Weekly", "Single", false, 0, false, 2000, 10, 0, 400.0, 10.0},
        {"married, Step 2 box", "Monthly", "Married", false, 0, true, 0, 0, 0, 5000.0, 455.04},
        {"semimonthly single 2020", "Semimonthly", "Single", false, 0, false, 0, 0, 0, 3000.0, 337.52},
        {"daily single 2020 (365 days)", "Daily", "Single", false, 0, false, 0, 0, 0, 300.0, 44.81},
        {"exempt 2019 with extra", "Weekly", "Single", true, 99, false, 0, 25, 0, 1925.0, 25.0},
        {"exempt 2020 with extra", "Weekly", "Single", false, 99, false, 0, 25, 0, 1925.0, 25.0},
        {"2 million a year, worked out exactly", "Biweekly", "Married", true, 2, false, 0, 0, 0, 76923.0, 25432.89},
        {"adjusted wage below 0", "Weekly", "Single", true, 5, false, 0, 3, 0, 100.0, 3.0},
        {"negative wages", "Weekly", "Single", false, 0, false, 0, 0, 0, -500.0, 0.0},
        {"unknown frequency: the extra alone", "Manual", "Single", false, 0, false, 0, 7, 0, 1925.0, 7.0},
        {"unknown frequency, 2019", "Manual", "Single", true, 1, false, 0, 7, 0, 1925.0, 7.0},
        // Exactly half a cent: 2,441 x 24 - 8,600 - 5 = 49,979: 5,147 + 22% x 4 = 5,147.88, / 24 = 214.495.
        {"half a cent: semimonthly single, Step 4(b) 5", "Semimonthly", "Single", false, 0, false, 0, 0, 5, 2441.0,
         214.50},
        // 564 x 52 - 20 = 29,308 (Step 2 box): 2,573.50 + 22% x 20 = 2,577.90, / 52 = 49.575.
        {"half a cent: weekly single, Step 2 box, Step 4(b) 20", "Weekly", "Single", false, 0, true, 0, 0, 20, 564.0,
         49.58},
    };
    for (const FederalCase &c : cases) {
        const QString ssn = company.addEmployee(QString::fromLatin1(c.label),
                                                {{T103::F106, c.status},
                                                 {T103::pre2019w4, c.before2020 ? 1 : 0},
                                                 {T103::F107, c.allowances},
                                                 {T103::Step2c, c.twoJobs ? 1 : 0},
                                                 {T103::Step3, c.dependents},
                                                 {T103::F121, c.extra},
                                                 {T103::Step4b, c.deductions}});
        const auto calcs = load(ssn, midDecember, QLatin1String(c.frequency));
        EXPECT_EQ(calcs->federalIncomeTax(2023, c.wages), c.expected) << c.label;
    }
}

TEST_F(PayrollCalcsTest, FederalIncomeTaxIsZeroWhenNotWithheld)
{
    const QString ssn = company.addEmployee(QStringLiteral("no-fit"), {{T103::F114, 0}, {T103::F121, 25}});
    EXPECT_EQ(load(ssn, midDecember, QStringLiteral("Weekly"))->federalIncomeTax(2023, 1925.0), 0.0);
}

TEST_F(PayrollCalcsTest, StateIncomeTaxAddsTheExtraAndNeverGoesNegative)
{
    const QString withExtra = company.addEmployee(QStringLiteral("state-extra"), {{T103::F122, 5}});
    EXPECT_EQ(load(withExtra, midDecember, QStringLiteral("Weekly"))->stateIncomeTax(2023, 1000, 100, 62, 14.5), 5.0);
    const QString exempt = company.addEmployee(QStringLiteral("state-exempt"), {{T103::F122, 5}, {T103::F112, 99}});
    EXPECT_EQ(load(exempt, midDecember, QStringLiteral("Weekly"))->stateIncomeTax(2023, 1000, 100, 62, 14.5), 5.0);
    const QString negative = company.addEmployee(QStringLiteral("state-negative"), {{T103::F122, -5}});
    EXPECT_EQ(load(negative, midDecember, QStringLiteral("Weekly"))->stateIncomeTax(2023, 1000, 100, 62, 14.5), 0.0);
    const QString off = company.addEmployee(QStringLiteral("state-off"), {{T103::F116, 0}, {T103::F122, 5}});
    EXPECT_EQ(load(off, midDecember, QStringLiteral("Weekly"))->stateIncomeTax(2023, 1000, 100, 62, 14.5), 0.0);
}

TEST_F(PayrollCalcsTest, StateFilingStatusIsHandedOverAsItsKey)
{
    // One flat rate per status key, so the tax tells which key was used.
    TaxTables tables{
        "CREATE TABLE TR3 (ST100, F106, Year, G100, c4, c5, c6, c7, c8, c9, c10, c11, c12, c13, c14, c15, "
        "c16, c17, c18, c19, TR117, TR118)",
        "INSERT INTO TR3 (ST100, F106, Year, G100) VALUES ('KS', NULL, 2023, 52)",
        "CREATE TABLE KS (F106 TEXT, G100 REAL, Year INTEGER, G101 REAL, G102 REAL, G103 REAL, G104 REAL)",
        "INSERT INTO KS VALUES ('O', 52, 2023, 0, 0, 0, 1), ('S', 52, 2023, 0, 0, 0, 2), "
        "('H', 52, 2023, 0, 0, 0, 3), ('M', 52, 2023, 0, 0, 0, 4), ('B', 52, 2023, 0, 0, 0, 5), "
        "('J', 52, 2023, 0, 0, 0, 6), ('Civil Union', 52, 2023, 0, 0, 0, 7)",
    };
    const std::pair<const char *, double> statuses[] = {
        {"Zero Exemptions", 10.0},
        {"Single", 20.0},
        {"Head of Household", 30.0},
        {"Married", 40.0},
        {"Married (Dual Incomes)", 50.0},
        {"Married (Filing Seperates)", 40.0},
        {"Married (Filing Joint)", 60.0},
        {"Civil Union", 70.0},
        {"single", 0.0},
    };
    for (const auto &[status, expected] : statuses) {
        const QString ssn = company.addEmployee(QLatin1String(status), {{T103::WHState, "KS"}, {T103::F110, status}});
        const auto calcs = load(ssn, midDecember, QStringLiteral("Weekly"));
        EXPECT_EQ(calcs->stateIncomeTax(2023, 1000.0, 0.0, 0.0, 0.0), expected) << status;
    }
}

// Alabama's A-4 treats married filing separately apart from married: the
// single brackets, the 1,500 personal exemption and the separate filers'
// standard deduction (4,250 up to 12,999 a year, 2,500 above 17,500). Biweekly
// 384 (9,984 a year): 9,984 - 4,250 - 1,500 = 4,234: 110 + 5% x 1,234 = 171.70,
// / 26 = 6.60; married: 9,984 - 8,500 - 3,000 < 0. Biweekly 961 with 42.94 of
// federal tax: 24,986 - 2,500 - 1,500 - 1,116.44 = 19,869.56: 953.478 / 26.
TEST_F(PayrollCalcsTest, AlabamaMarriedFilingSeparatelyHasItsOwnFigures)
{
    struct Case {
        const char *status;
        double wages, federalTax, expected;
    };
    const Case cases[] = {
        {"Married (Filing Seperates)", 384.0, 0.0, 6.60},
        {"Married", 384.0, 0.0, 0.0},
        {"Single", 384.0, 0.0, 9.01},
        {"Married (Filing Seperates)", 961.0, 42.94, 36.67},
    };
    for (const Case &c : cases) {
        const QString ssn = company.addEmployee(QString::fromLatin1(c.status) + QString::number(c.wages),
                                                {{T103::WHState, "AL"}, {T103::F110, c.status}});
        const auto calcs = load(ssn, midDecember, QStringLiteral("Biweekly"));
        EXPECT_EQ(calcs->stateIncomeTax(2023, c.wages, c.federalTax, 0.0, 0.0), c.expected) << c.status;
    }
}

// --- Unemployment taxes ---

// The 7,000 and the state's wage limit count the year's unemployment wages:
// the social security and Medicare wages (S120) of the saved paychecks.
TEST_F(PayrollCalcsTest, UnemploymentTaxesStopAtTheirYearlyCeilings)
{
    const QString ssn = company.addEmployee(QStringLiteral("futa"));
    save(ssn, at(2023, 2, 28), {{S120, 6666.67}, {S114, 40.0}, {S115, 180.0}});
    const auto calcs = load(ssn, midDecember, QStringLiteral("Weekly"), {{S116, 2.7}, {S117, 7000}});
    EXPECT_EQ(calcs->federalUnemploymentTax(1000.0, 0.006, 7000.0), 2.0); // 0.6% of the 333.33 left
    EXPECT_EQ(calcs->federalUnemploymentTax(1000.0, -0.5, 7000.0), 20.0); // negative rate: 6%
    EXPECT_EQ(calcs->stateUnemploymentTax(1000.0), 9.0);                  // 189.00 a year at most
    const auto fresh = load(company.addEmployee(QStringLiteral("futa-first")), midDecember, QStringLiteral("Weekly"));
    EXPECT_EQ(fresh->federalUnemploymentTax(1000.0, -0.5, 7000.0), 60.0);

    const auto noLimit = load(ssn, midDecember, QStringLiteral("Weekly"), {{S116, 2.7}, {S117, 0}});
    EXPECT_EQ(noLimit->stateUnemploymentTax(1000.0), 0.0);
    noLimit->mblnCollectFedUnempTax = false;
    EXPECT_EQ(noLimit->federalUnemploymentTax(1000.0, 0.006, 7000.0), 0.0);
}

struct UnemploymentCase {
    const char *label;
    double wagesSoFar; // S120 of the saved paychecks
    double futaSoFar;  // S114 of the saved paychecks
    double wages;      // this check's unemployment wages
    double futa, suta; // at 0.6% up to 7,000 and 3.4% up to 7,000
};

TEST_F(PayrollCalcsTest, TheWageLimitCountsWagesNotTax)
{
    const UnemploymentCase cases[] = {
        {"first check", 0, 0, 1000, 6.00, 34.00},
        // 6,800 of gross less 425 of a cafeteria plan, then 1,000 less 100.
        {"crossing 7,000 after a cafeteria plan", 6375, 38.25, 900, 3.75, 21.25},
        {"exactly reaching 7,000", 6000, 36, 1000, 6.00, 34.00},
        {"7,000 reached", 7000, 42, 500, 0.00, 0.00},
        // 60.00 of FUTA at 6% before the credit was known: 6,000 of wages are still untaxed.
        {"a rate changed during the year", 1000, 60, 1000, 6.00, 34.00},
        {"rounded once to the cent", 0, 0, 1000.75, 6.00, 34.03},
    };
    int n = 0;
    for (const UnemploymentCase &c : cases) {
        const QString ssn = company.addEmployee(QStringLiteral("limit-%1").arg(++n));
        save(ssn, at(2023, 6, 30), {{S120, c.wagesSoFar}, {S114, c.futaSoFar}});
        const auto calcs = load(ssn, midDecember, QStringLiteral("Weekly"), {{S116, 3.4}, {S117, 7000}});
        EXPECT_EQ(calcs->federalUnemploymentTax(c.wages, 0.006, 7000.0), c.futa) << c.label;
        EXPECT_EQ(calcs->stateUnemploymentTax(c.wages), c.suta) << c.label;
    }
}

// --- Pay period and accruals ---

TEST(PayPeriodTest, FractionAndHoursByFrequency)
{
    struct Case {
        const char *frequency;
        double fraction, hours;
    };
    const Case cases[] = {{"Daily", 0.002739726, 8.0},
                          {"Weekly", 0.01923077, 40.0},
                          {"Biweekly", 0.03846154, 80.0},
                          {"Semimonthly", 0.04166667, 86.6667},
                          {"Monthly", 0.08333333, 173.3334},
                          {"Manual", 0.0, 0.0},
                          {"weekly", 0.0, 0.0}};
    for (const Case &c : cases) {
        PayrollCalcs calcs(nullptr, nullptr);
        calcs.row = paycheckRow({{S127, c.frequency}});
        EXPECT_EQ(calcs.payPeriodFraction(), c.fraction) << c.frequency;
        EXPECT_EQ(calcs.payPeriodHours(), c.hours) << c.frequency;
    }
    EXPECT_EQ(std::nextafter(1.0f / 24.0f, 1.0f), 0.04166667f); // the float one step above 1/24
    EXPECT_EQ(std::nextafter(1.0f / 12.0f, 0.0f), 0.08333333f); // and below 1/12
}

TEST_F(PayrollCalcsTest, AccrualsStopAtTheCapOfHoursAccruedThisYear)
{
    const QString hourly = company.addEmployee(
        QStringLiteral("accrue"),
        {{T103::PTOAccRate, 0.05}, {T103::PTOCapHours, 40}, {T103::VacAccRate, 0.05}, {T103::VacCapHours, 40}});
    save(hourly, at(2023, 6, 30), {{PTOAcchours, 38.0}});
    addJournal(hourly, "1", -30.0, at(2023, 7, 1));
    const auto calcs = load(hourly, midDecember, QStringLiteral("Biweekly"), {{S100, 80}, {S103, 8}});
    EXPECT_EQ(calcs->ptoHoursAccruedThisCheck(), 2.0);
    EXPECT_EQ(calcs->vacationHoursAccruedThisCheck(), 4.0);
    save(hourly, at(2023, 11, 30), {{PTOAcchours, 2.0}});
    EXPECT_EQ(load(hourly, midDecember, QStringLiteral("Biweekly"), {{S100, 80}})->ptoHoursAccruedThisCheck(), 0.0);

    const auto sickOnly = load(hourly, midDecember, QStringLiteral("Biweekly"), {{S103, 8}, {S102, 8}});
    EXPECT_EQ(sickOnly->vacationHoursAccruedThisCheck(), 0.0);

    const QString salaried = company.addEmployee(QStringLiteral("salaried"),
                                                 {{T103::F125, 1}, {T103::PTOAccRate, 0.1}, {T103::PTOCapHours, 1000}});
    EXPECT_EQ(load(salaried, midDecember, QStringLiteral("Monthly"))->ptoHoursAccruedThisCheck(), 17.33);
}

// --- Other figures ---

TEST_F(PayrollCalcsTest, DeferredTotalAndTips)
{
    const QString ssn = company.addEmployee(QStringLiteral("defer"));
    const auto saveDeferred = [&](const QDateTime &date, double amount) { save(ssn, date, {{deferamt, amount}}); };
    saveDeferred(at(2020, 8, 31, 23, 0), 1.0);
    saveDeferred(at(2020, 9, 1, 0, 0), 10.0);
    saveDeferred(at(2021, 12, 31, 0, 0), 100.0);
    saveDeferred(at(2021, 12, 31, 10, 0), 1000.0);
    saveDeferred(at(2022, 1, 5), 10000.0);
    save(ssn, at(2023, 3, 31), {{S1263, 25.5}});
    save(ssn, at(2023, 12, 29), {{S1263, 4.5}});
    const auto calcs = load(ssn, at(2023, 6, 30), QStringLiteral("Weekly"));
    EXPECT_EQ(calcs->deferredSocialSecurityTaxTotal(), 110.0);
    EXPECT_EQ(calcs->ytdTips(), 30.0);
    EXPECT_EQ(calcs->ytdUDPay3(), 25.5);
}

// --- Missing and unreadable tax tables ---

TEST_F(PayrollCalcsTest, MissingTaxTablesGiveNoTax)
{
    const QString ssn = company.addEmployee(QStringLiteral("no-tables"));
    PayrollCalcs calcs(&company.db(), nullptr);
    calcs.mYTDDate = midDecember;
    calcs.row = company.workingRow(ssn, CompanyFile::periodOf(midDecember, QStringLiteral("Weekly")));
    calcs.mYTDYear = 2023;
    calcs.loadEmployeeData();
    EXPECT_EQ(calcs.socialSecurityTax(2023, 1000.0), 0.0);
    EXPECT_EQ(calcs.medicareTax(2023, 1000.0), 0.0);
    EXPECT_EQ(calcs.federalIncomeTax(2023, 1000.0), 0.0);
    EXPECT_EQ(calcs.socialSecurityTaxableIncome(2023, 1000.0, {}), 0.0);
}

// Tax tables that are there but cannot be read stop the calculation: no tax
// is worked out as 0 from a failed read.
TEST_F(PayrollCalcsTest, UnreadableTaxTablesStopTheCalculation)
{
    const QString ssn = company.addEmployee(QStringLiteral("broken-tables"));
    const auto calcs = load(ssn, midDecember, QStringLiteral("Weekly"));
    TaxTables broken{"CREATE TABLE Unrelated (x)"};
    const auto brokenTables = openTaxDatabase();
    PayrollCalcs onBroken(&company.db(), brokenTables.get());
    onBroken.row = calcs->row;
    onBroken.loadEmployeeData();
    EXPECT_THROW(onBroken.socialSecurityTax(2023, 1000.0), SQLiteError);
    EXPECT_THROW(onBroken.federalIncomeTax(2023, 1000.0), SQLiteError);
}

} // namespace
