#include "Form941Fixture.h"

#include "forms/941/Form941Calculation.h"
#include "forms/941/Form941Paychecks.h"
#include "platform/DatePattern.h"
#include "store/CompanyColumns.h"

#include "store/Globals.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using FormCents::text;

const std::array<QDate, 7> &payDates = secondQuarterPayDates();

class Form941CalculationTest : public Form941Fixture
{
protected:
    Form941Figures calculate(const Form941Period &period) const
    {
        const Form941Calculation::Result result = Form941Calculation::run(*db, period, QStringLiteral("TX"));
        EXPECT_FALSE(result.storeFailure);
        return result.figures;
    }

    void addAdjustment(const QString &date, const QString &code, const QString &description, const QString &month,
                       const QString &amount) const
    {
        run(QStringLiteral(
                "INSERT INTO T118 (F4001, F4002, F4003, F4004, F4005, F4006) VALUES (?, ?, ?, '2023', ?, ?)"),
            {date, code, description, month, amount});
    }
};

TEST_F(Form941CalculationTest, ThreeBiweeklyEmployeesGiveTheLinesWorkedOutByHand)
{
    payThreeEmployees();
    const Form941Figures f = calculate(q2);

    // 21 paychecks: wages 7 × (2000 + 1500 + 1234.57) = 33141.99.
    EXPECT_EQ(f.employees, 3);
    EXPECT_EQ(text(f.wages), "33141.99");
    EXPECT_EQ(text(f.incomeTax), "2791.32"); // 7 × (180 + 120 + 98.76)
    EXPECT_FALSE(f.noSocialSecurityOrMedicare);
    EXPECT_EQ(text(f.socialSecurityWages), "33141.99");
    EXPECT_EQ(text(f.socialSecurityTax), "4109.61"); // 33141.99 × 0.124 = 4109.60676
    EXPECT_EQ(text(f.medicareWages), "33141.99");
    EXPECT_EQ(text(f.medicareTax), "961.12"); // × 0.029 = 961.11771
    EXPECT_EQ(text(f.line5e), "5070.73");
    EXPECT_EQ(text(f.line6), "7862.05");
    // Withheld 2054.78 + 480.55; the employees' share of the form 2054.80 + 480.56.
    EXPECT_EQ(text(f.fractionsOfCents), "-0.03");
    EXPECT_EQ(text(f.line10), "7862.02");
    EXPECT_EQ(text(f.line12), "7862.02");
    EXPECT_EQ(text(f.line13g), "0.00");
    ASSERT_TRUE(f.balanceDue);
    EXPECT_EQ(text(*f.balanceDue), "7862.02");
    EXPECT_FALSE(f.overpayment);
    EXPECT_EQ(f.depositSchedule, DepositSchedule::Monthly);
    EXPECT_FALSE(f.nextDayDepositDay);

    // Each pay date: 2791.32 / 7 + 2 × 293.54 + 2 × 68.65 = 1123.14; the last
    // takes the 0.04 by which the form's taxes exceed the paychecks'.
    EXPECT_EQ(text(f.months[0]), "2246.28");
    EXPECT_EQ(text(f.months[1]), "2246.28");
    EXPECT_EQ(text(f.months[2]), "3369.46");
    EXPECT_EQ(f.monthsTotal, f.line12);
    for (int slot = 0; slot < Form941Period::SlotCount; ++slot) {
        const QDate day = q2.dayOfSlot(slot);
        const bool payDay = std::find(payDates.begin(), payDates.end(), day) != payDates.end();
        EXPECT_EQ(f.days[size_t(slot)].bIsEmpty, !payDay) << slot;
        if (payDay) {
            EXPECT_EQ(text(f.days[size_t(slot)].dValue), day == payDates[6] ? "1123.18" : "1123.14") << slot;
        }
    }
}

TEST_F(Form941CalculationTest, RecomputingKeepsOneSavedRowAndOneFractionsRow)
{
    payThreeEmployees();
    calculate(q2);
    calculate(q2);
    EXPECT_EQ(count("T117"), 1);
    const DataTable cents = query("SELECT F4001, F4002, F4003, F4004, F4005, F4006 FROM T118");
    ASSERT_EQ(cents.rowCount(), 1);
    EXPECT_EQ(cents.cell(0, 0).text(), "6/30/2023");
    EXPECT_EQ(cents.cell(0, 1).text(), "7a_Cents");
    EXPECT_EQ(cents.cell(0, 2).text(), "7 Current quarter is fractions of cents");
    EXPECT_EQ(cents.cell(0, 4).text(), "6");
    EXPECT_EQ(FormCents::fromCell(cents.cell(0, 5)), -3);
    const DataTable saved = query("SELECT F9098, F9099, F9102, F9103, F9104 FROM T117");
    EXPECT_EQ(saved.cell(0, 0).text() + saved.cell(0, 1).text(), "20232");
    EXPECT_EQ(saved.cell(0, 4).text(), "TX");
}

TEST_F(Form941CalculationTest, LineOneCountsOnlyThosePaidForThePeriodOfTheTwelfth)
{
    payThreeEmployees();
    addEmployee("444-44-4444", "Dan");
    savePaycheck(biweekly("444-44-4444", payDates[0], "800.00", "40.00", "49.60", "11.60"));
    EXPECT_EQ(calculate(q2).employees, 3);
}

TEST_F(Form941CalculationTest, FractionsOfCentsAreTheEmployeeShareRoundingAlone)
{
    addEmployee("333-33-3333", "Cara");
    for (const QDate &day : payDates)
        savePaycheck(biweekly("333-33-3333", day, "1234.57", "98.76", "76.54", "17.90"));
    const Form941Figures f = calculate(q2);
    // 8641.99 × 0.062 = 535.80 against 7 × 76.54 = 535.78 withheld; 8641.99 × 0.0145
    // = 125.31 against 125.30. Both shares together would say -0.07.
    EXPECT_EQ(text(f.fractionsOfCents), "-0.03");
    EXPECT_FALSE(f.unexplainedDifference);
    EXPECT_EQ(text(f.line10), text(f.line6 - 3));
}

TEST_F(Form941CalculationTest, ADifferenceBeyondRoundingIsShownAndNeverFiled)
{
    addEmployee("111-11-1111", "Ann");
    // Social security typed by hand as 0 on wages that owe it.
    savePaycheck(biweekly("111-11-1111", payDates[5], "2000.00", "180.00", "0", "29.00"));
    const Form941Figures f = calculate(q2);
    EXPECT_EQ(f.fractionsOfCents, 0);
    ASSERT_TRUE(f.unexplainedDifference);
    EXPECT_EQ(text(*f.unexplainedDifference), "-124.00");
    EXPECT_EQ(text(f.line10), text(f.line6));
}

TEST_F(Form941CalculationTest, AdditionalMedicareStartsAboveTwoHundredThousandForMarriedEmployeesToo)
{
    addEmployee("555-55-5555", "Eve", "Married");
    PaycheckFigures march = biweekly("555-55-5555", {2023, 3, 31}, "150000.00", "30000.00", "9114.00", "2175.00");
    savePaycheck(march);
    savePaycheck(biweekly("555-55-5555", payDates[5], "60000.00", "12000.00", "0", "870.00"));
    const Form941Figures f = calculate(q2);
    EXPECT_EQ(text(f.additionalMedicareWages), "10000.00");
    EXPECT_EQ(text(f.additionalMedicareTax), "90.00");
}

TEST_F(Form941CalculationTest, SickPayAdjustmentReachesLinesEightAndTenAndItsDay)
{
    payThreeEmployees();
    const Form941Figures before = calculate(q2);
    addAdjustment("5/10/2023", "7b_SickPay", "8 Currnt quarter sick pay", "5", "15.00");
    const Form941Figures f = calculate(q2);
    EXPECT_EQ(text(f.sickPay), "15.00");
    EXPECT_EQ(f.line10, before.line10 + 1500);
    const ThisDayResult day = f.days[size_t(*q2.slotOf({2023, 5, 10}))];
    EXPECT_FALSE(day.bIsEmpty);
    EXPECT_EQ(text(day.dValue), "15.00");
    EXPECT_EQ(f.monthsTotal, f.line12);
}

TEST_F(Form941CalculationTest, AUsersOwnFractionsRowIsKeptAndAnOldAutomaticRowMigrates)
{
    payThreeEmployees();
    addAdjustment("4/3/2023", "7a", "7 Current quarter fractions of cents", "4", "0.02");
    addAdjustment("6/30/2023", "7a", "7 Current quarter is fractions of cents", "6", "9.99");
    const Form941Figures f = calculate(q2);
    EXPECT_EQ(text(f.fractionsOfCents), "-0.01"); // -0.03 computed + 0.02 entered
    const DataTable rows = query("SELECT F4002, F4006 FROM T118 ORDER BY Id");
    ASSERT_EQ(rows.rowCount(), 2);
    EXPECT_EQ(rows.cell(0, 0).text(), "7a");
    EXPECT_EQ(FormCents::fromCell(rows.cell(0, 1)), 2);
    EXPECT_EQ(rows.cell(1, 0).text(), "7a_Cents");
    EXPECT_EQ(FormCents::fromCell(rows.cell(1, 1)), -3);
}

TEST_F(Form941CalculationTest, ReservedLinesAddNothing)
{
    payThreeEmployees();
    calculate(q2);
    run("UPDATE T117 SET i11a = 100, i11c = 1, i11e = 2, i11f = 3, i13a = 5000, i13b = 7, i13d = 8, i13f = 9, "
        "i13h = 10, i13i = 11");
    const Form941Figures f = calculate(q2);
    EXPECT_EQ(text(f.line11g), "100.00");
    EXPECT_EQ(text(f.line13g), "5000.00");
    EXPECT_EQ(text(*f.balanceDue), "2762.02"); // 7862.02 - 100 - 5000
}

TEST_F(Form941CalculationTest, CreditsComeOffTheFirstDaysAndNoMonthGoesBelowZero)
{
    payThreeEmployees();
    calculate(q2);
    run("UPDATE T117 SET i11a = 3000");
    const Form941Figures f = calculate(q2);
    EXPECT_EQ(text(f.line12), "4862.02");
    EXPECT_EQ(text(f.months[0]), "0.00");    // 2246.28 used up
    EXPECT_EQ(text(f.months[1]), "1492.56"); // 2246.28 - 753.72
    EXPECT_EQ(text(f.months[2]), "3369.46");
    EXPECT_EQ(f.monthsTotal, f.line12);

    run("UPDATE T117 SET i11a = 9000");
    const Form941Figures exceeding = calculate(q2);
    EXPECT_TRUE(exceeding.creditsExceedTaxes);
    EXPECT_EQ(exceeding.line12, 0);
    for (const FormCents::Cents month : exceeding.months)
        EXPECT_EQ(month, 0);
}

TEST_F(Form941CalculationTest, AHundredThousandInAMonthMakesASemiweeklyDepositor)
{
    addEmployee("555-55-5555", "Eve");
    savePaycheck(biweekly("555-55-5555", payDates[2], "200000.00", "40000.00", "9932.40", "2900.00"));
    savePaycheck(biweekly("555-55-5555", payDates[3], "200000.00", "40000.00", "0", "4700.00"));
    const Form941Figures f = calculate(q2);
    EXPECT_EQ(f.depositSchedule, DepositSchedule::Semiweekly);
    ASSERT_TRUE(f.nextDayDepositDay);
    EXPECT_EQ(*f.nextDayDepositDay, payDates[3]);
}

struct QuarterCase {
    const char *name;
    int quarter;
    DepositSchedule schedule;
    std::optional<QDate> nextDayDepositDay;
    std::optional<QDate> earlierNextDayDepositDay;
    QDate paid; // the quarter's pay day, on Schedule B
};

void PrintTo(const QuarterCase &c, std::ostream *out)
{
    *out << c.name;
}

class Form941DepositSchedule : public Form941CalculationTest, public ::testing::WithParamInterface<QuarterCase>
{ };

// Pub. 15, section 11: a day of 100,000 (May 19) makes the employer a
// semiweekly depositor from the next day for the rest of the calendar year.
TEST_P(Form941DepositSchedule, AHundredThousandDayMakesTheRestOfTheYearSemiweekly)
{
    const QuarterCase &c = GetParam();
    addEmployee("111-11-1111", "Ann");
    addEmployee("555-55-5555", "Eve");
    for (const QDate day : {QDate(2023, 2, 10), QDate(2023, 8, 11), QDate(2023, 11, 10)})
        savePaycheck(biweekly("111-11-1111", day, "20000.00", "4000.00", "1240.00", "290.00"));
    savePaycheck(biweekly("555-55-5555", payDates[2], "200000.00", "40000.00", "9932.40", "2900.00"));
    savePaycheck(biweekly("555-55-5555", payDates[3], "200000.00", "40000.00", "0", "4700.00"));

    const Form941Period period{2023, c.quarter};
    const Form941Figures f = calculate(period);
    EXPECT_EQ(f.depositSchedule, c.schedule);
    EXPECT_EQ(f.nextDayDepositDay, c.nextDayDepositDay);
    EXPECT_EQ(f.earlierNextDayDepositDay, c.earlierNextDayDepositDay);
    const ThisDayResult day = f.days[size_t(*period.slotOf(c.paid))];
    EXPECT_FALSE(day.bIsEmpty);
    EXPECT_GT(day.dValue, 0);
}

INSTANTIATE_TEST_SUITE_P(Quarters, Form941DepositSchedule,
                         ::testing::Values(QuarterCase{"FirstQuarterBeforeItIsMonthly", 1, DepositSchedule::Monthly,
                                                       std::nullopt, std::nullopt, QDate(2023, 2, 10)},
                                           QuarterCase{"SecondQuarterHoldsTheDay", 2, DepositSchedule::Semiweekly,
                                                       QDate(2023, 5, 19), std::nullopt, QDate(2023, 5, 19)},
                                           QuarterCase{"ThirdQuarterStaysSemiweekly", 3, DepositSchedule::Semiweekly,
                                                       std::nullopt, QDate(2023, 5, 19), QDate(2023, 8, 11)},
                                           QuarterCase{"FourthQuarterStaysSemiweekly", 4, DepositSchedule::Semiweekly,
                                                       std::nullopt, QDate(2023, 5, 19), QDate(2023, 11, 10)}),
                         RowName());

struct BasisCase {
    const char *name;
    const char *basis;
};

void PrintTo(const BasisCase &c, std::ostream *out)
{
    *out << c.name;
}

class Form941PayDate : public Form941CalculationTest, public ::testing::WithParamInterface<BasisCase>
{ };

// The IRS counts wages in the quarter they are paid, and Schedule B takes the
// day they were paid: a paycheck for a period ending March 31 paid on April 7
// is in the second quarter, whatever the company's date basis.
TEST_P(Form941PayDate, APaycheckCountsInTheQuarterItWasPaid)
{
    reportDateColumn = QLatin1String(GetParam().basis);
    addEmployee("111-11-1111", "Ann");
    PaycheckFigures late = biweekly("111-11-1111", {2023, 3, 31}, "2000.00", "180.00", "124.00", "29.00");
    late.payDate = {2023, 4, 7};
    savePaycheck(late);

    const Form941Figures q1 = calculate({2023, 1});
    EXPECT_EQ(q1.wages, 0);
    EXPECT_EQ(q1.monthsTotal, 0);
    const Form941Figures f = calculate(q2);
    EXPECT_EQ(text(f.wages), "2000.00");
    EXPECT_EQ(text(f.medicareWages), "2000.00");
    const ThisDayResult paid = f.days[size_t(*q2.slotOf({2023, 4, 7}))];
    EXPECT_FALSE(paid.bIsEmpty);
    EXPECT_EQ(text(paid.dValue), text(f.line12));
}

INSTANTIATE_TEST_SUITE_P(DateBases, Form941PayDate,
                         ::testing::Values(BasisCase{"PeriodEndBasis", "DateEndPeriod"},
                                           BasisCase{"PayDateBasis", "DateSubmitted"}),
                         RowName());

// Sums of paychecks above 131,072, where single precision loses the cent.
TEST_F(Form941CalculationTest, ABonusPaycheckIsSummedToTheCent)
{
    addEmployee("111-11-1111", "Ann");
    savePaycheck(biweekly("111-11-1111", payDates[5], "310833.33", "70000.00", "9932.40", "4507.08"));
    savePaycheck(biweekly("111-11-1111", payDates[6], "10833.33", "2000.00", "0", "252.08"));
    const Form941Figures f = calculate(q2);
    EXPECT_EQ(text(f.wages), "321666.66");
    EXPECT_EQ(text(f.medicareWages), "321666.66");
    EXPECT_EQ(text(f.medicareTax), "9328.33"); // 321,666.66 x 0.029 = 9,328.333
    EXPECT_EQ(text(f.additionalMedicareWages), "121666.66");
}

TEST_F(Form941CalculationTest, SmallQuarterTicksTheBoxOfLessThan2500)
{
    addEmployee("111-11-1111", "Ann");
    savePaycheck(biweekly("111-11-1111", payDates[5], "2000.00", "180.00", "124.00", "29.00"));
    const Form941Figures f = calculate(q2);
    EXPECT_EQ(f.depositSchedule, DepositSchedule::LessThan2500);
}

TEST_F(Form941CalculationTest, EmptyQuarterGivesZerosAndTheLineFourBox)
{
    const Form941Figures f = calculate(q2);
    EXPECT_EQ(f.employees, 0);
    EXPECT_TRUE(f.noSocialSecurityOrMedicare);
    EXPECT_EQ(f.line10, 0);
    EXPECT_EQ(text(*f.balanceDue), "0.00");
    EXPECT_EQ(f.depositSchedule, DepositSchedule::LessThan2500);
    for (const ThisDayResult &day : f.days)
        EXPECT_TRUE(day.bIsEmpty);
}

TEST_F(Form941CalculationTest, APaycheckStoredAtMidnightCountsInTheQuarterItStarts)
{
    addEmployee("111-11-1111", "Ann");
    PaycheckFigures midnight = biweekly("111-11-1111", {2023, 7, 1}, "2000.00", "180.00", "124.00", "29.00");
    midnight.time = QStringLiteral("00:00:00");
    savePaycheck(midnight);
    EXPECT_EQ(calculate(q2).wages, 0);
    const Form941Figures q3 = calculate({2023, 3});
    EXPECT_EQ(text(q3.wages), "2000.00");
    EXPECT_FALSE(q3.days[0].bIsEmpty); // July 1
}

TEST_F(Form941CalculationTest, TipsComeOutOfLineFiveAAndGoToFiveB)
{
    addEmployee("111-11-1111", "Ann");
    PaycheckFigures tipped = biweekly("111-11-1111", payDates[5], "1200.00", "100.00", "74.40", "17.40");
    tipped.tips = QStringLiteral("200.00");
    savePaycheck(tipped);
    const Form941Figures f = calculate(q2);
    EXPECT_EQ(text(f.socialSecurityWages), "1000.00");
    EXPECT_EQ(text(f.tips), "200.00");
    EXPECT_EQ(text(f.tipsTax), "24.80");
}

} // namespace

// Line 1 counts the employees paid for a period that holds the day. The periods'
// stored texts are compared with day bounds: each day counts what comparing the
// days through strftime counted, whichever form (this program's 24-hour one, or
// the older 12-hour one without a marker) the dates were stored in.
TEST_F(Form941CalculationTest, TheEmployeesPaidForADayAreThoseThatComparingDaysCounted)
{
    const QDate day(2023, 6, 12);
    int employee = 0;
    for (const char *pattern : {DatePattern::storedDateTime, "yyyy-MM-dd hh:mm:ss"}) {
        for (int startShift = -1; startShift <= 1; ++startShift) {
            for (int endShift = -1; endShift <= 1; ++endShift) {
                for (const QTime &time : {QTime(0, 0), QTime(0, 30), QTime(12, 30), QTime(23, 59, 59)}) {
                    const auto at = [&](int shift) {
                        return DatePattern::format(QDateTime(day.addDays(shift), time), QLatin1String(pattern));
                    };
                    run(QStringLiteral(
                            "INSERT INTO T105 (SSN, DateStartPeriod, DateEndPeriod, S118) VALUES (?, ?, ?, 100)"),
                        {QString::number(++employee), at(startShift), at(endShift)});
                }
            }
        }
    }
    for (int shift = -2; shift <= 2; ++shift) {
        const QString dayText = day.addDays(shift).toString(Qt::ISODate);
        const int before
            = int(query(QStringLiteral("SELECT count(DISTINCT SSN) FROM T105 WHERE strftime('%Y-%m-%d', "
                                       "DateStartPeriod) <= ? AND strftime('%Y-%m-%d', DateEndPeriod) >= ? "
                                       "AND S118 > 0"),
                        {dayText, dayText})
                      .cell(0, 0)
                      .toInteger());
        EXPECT_EQ(Form941Paychecks::employeesPaidFor(*db, day.addDays(shift)), before) << dayText.toStdString();
    }
    EXPECT_EQ(Form941Paychecks::employeesPaidFor(*db, day), 2 * 4 * 4);
}
