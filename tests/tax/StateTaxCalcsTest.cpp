// Tests of StateTaxCalcs against the 2023 tax-table database and the states' worked examples.
#include "tax/StateTaxCalcs.h"
#include "store/CompanyColumns.h"
#include "store/TaxDatabase.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// One paycheck of a new employee: no year-to-date taxes.
struct Paycheck {
    // Becomes part of the test's name through paycheckName, and GoogleTest rejects two equal names
    // in one suite, so each label has to differ from the others in its INSTANTIATE block.
    const char *name;
    const char *state;
    const char *status; // the status key the creator hands over
    // What the allowance counts stand for depends on the state: the Georgia row passes 2 personal
    // allowances and 2 dependents, the Virginia row 3 personal exemptions and 1 for age or
    // blindness. Read the row's label before changing a count.
    double allowances1;
    double allowances2;
    double gross;
    double federalTax; // federal income tax of the same paycheck
    // Rows may leave out the fields from here on and get these defaults. A row that needs a later
    // field must spell out those before it: the Arizona row passes an empty county, "Biweekly" and
    // 0 only to reach its 2.5.
    const char *county = "";
    const char *frequency = "Biweekly";
    // Indiana's count of adopted dependents; with 2 of them at 3,000 each the row exempts 6,000 a
    // year.
    double allowances3 = 0.0;
    // In percent, not as a fraction: 2.5 on a gross of 1,000 withholds 25.00.
    double statePercentage = 0.0;
};

// The withholding as the creator finishes it: at least 0, rounded to cents.
double withheld(const Paycheck &p, const SQLiteDatabase *taxDatabase)
{
    // A new instance for each paycheck, because calculateStateTax can change its fields (the
    // Oregon test below relies on that) and nothing may carry over from one row to the next. The
    // instance only lives within this call, so the caller's database outlives it.
    StateTaxCalcs calcs(taxDatabase);
    // The row has to be wide enough for the pay frequency column written next; 125 cells are,
    // while ShortRowHasNoPayFrequency shows that with 10 the frequency counts as missing.
    calcs.row = DataTable::Row(125);
    calcs.row[PaycheckRow::S127] = Cell(p.frequency);
    // The order matters: weeklyConversionFactor reads the frequency from the row, and
    // calculateStateTax has no parameter for it, so the factor must be on the instance before the
    // tax is computed. An unknown or empty frequency gives the factor 0, and the NoStateTax rows
    // expect no withholding then.
    calcs.mWeeklyConvFactor = calcs.weeklyConversionFactor();
    // Both payroll taxes are rounded to whole cents before they are passed on, as amounts on a
    // paycheck are: a gross of 1,323.87 gives 82.07994, passed as 82.08. No wage base is applied,
    // so a row with a very high gross still gets the full 6.2%.
    const double ssTax = (Exact::of(p.gross) * 0.062_exact).cents();
    const double medicare = (Exact::of(p.gross) * 0.0145_exact).cents();
    // The federal tax is the row's own figure and is not computed here, so the Alabama and Oregon
    // results hold only together with the amount written in the row. The tax year is fixed at
    // 2023, and the expected figures belong to that year's tables.
    const Exact tax = calcs.calculateStateTax(QStringLiteral("123-45-6789"), QString::fromLatin1(p.state),
                                              QString::fromLatin1(p.county), p.allowances1, p.allowances2,
                                              p.allowances3, p.gross, p.federalTax, ssTax, medicare, p.statePercentage,
                                              QString::fromLatin1(p.status), QString(), 2023, 0.0, 0.0);
    return larger(tax, 0).cents();
}

// The expected amount is per paycheck, not per week or year, and already in whole cents. Rows need
// the inner braces because the paycheck is an aggregate inside this one.
struct Case {
    Paycheck paycheck;
    double expected;
};

// GoogleTest finds this operator through the namespace of Case and prints the label in failure
// messages; without it a parameter would show up as raw bytes. The loop in
// WithoutTaxTablesOnlyArizonaWithholds streams its cases with it too.
std::ostream &operator<<(std::ostream &out, const Case &c)
{
    return out << c.paycheck.name;
}

// Each row's test is named after its paycheck.
std::string paycheckName(const testing::TestParamInfo<Case> &row)
{
    // GoogleTest accepts only letters, digits and underscores in a test name, so labels with
    // spaces, commas or apostrophes have to pass through testNameOf first.
    return testNameOf(row.param.paycheck.name);
}

// Holds no state of its own. The suites below share it and its single test body, so a new state
// needs only a row and no code.
class StateWithholding : public testing::TestWithParam<Case>
{ };

TEST_P(StateWithholding, MatchesThePublishedFigure)
{
    // Opened anew for each row and kept in a local, since StateTaxCalcs gets only the plain
    // pointer. If the database can't be opened the pointer is null, and rows that expect a tax
    // from tables fail on their amount instead of crashing.
    const auto taxDatabase = openTaxDatabase();
    // Compared without a tolerance, which works because both sides are whole cents. Utah married
    // on 2,000 biweekly can be followed by hand: 1,000 a week at 4.65% is 46.50; the credit is 830
    // / 52 = 15.96 less 1.3% of the 678.04 above 16,742 / 52, which leaves 7.15; 39.353 / 0.5
    // gives 78.71.
    EXPECT_EQ(withheld(GetParam().paycheck, taxDatabase.get()), GetParam().expected);
}

// The generic bracket method: deductions, exemptions, credits, thresholds and
// rounding from TR3, brackets from the state's own table (worked examples of
// the states' 2023 publications, biweekly).
INSTANTIATE_TEST_SUITE_P(
    GenericBracketStates, StateWithholding,
    testing::Values(Case{{"CA single one allowance", "CA", "S", 1, 0, 2000, 0}, 56.37},
                    Case{{"CA married one income three allowances", "CA", "M", 3, 0, 4000, 0}, 106.81},
                    Case{{"CA single below the low-income exemption", "CA", "S", 0, 0, 660, 0}, 0.0},
                    Case{{"DE married filing jointly three credits", "DE", "J", 3, 0, 4000, 0}, 195.71},
                    Case{{"GA joint one income two personal two dependents", "GA", "J", 2, 2, 3000, 0}, 118.13},
                    Case{{"IA one allowance takes the small standard deduction", "IA", "S", 1, 0, 2000, 0}, 73.20},
                    Case{{"IA three allowances take the large standard deduction", "IA", "S", 3, 0, 3000, 0}, 96.79},
                    Case{{"ME single phase-out of the standard deduction", "ME", "S", 0, 0, 4500, 0}, 284.0},
                    Case{{"ME standard deduction gone at high wages but no more", "ME", "S", 0, 0, 7692.31, 0}, 532.0},
                    Case{{"MO married spouse not working whole dollars", "MO", "M", 0, 0, 3000, 0}, 89.0},
                    Case{{"NC head of household two allowances", "NC", "H", 2, 0, 1500, 0}, 28.0},
                    Case{{"NE minimum of half the single one-allowance tax", "NE", "S", 8, 0, 1000, 0}, 13.77},
                    Case{{"NY married two allowances", "NY", "M", 2, 0, 5000, 0}, 263.54},
                    Case{{"RI exemptions lost above 260,550", "RI", "S", 2, 0, 11000, 0}, 551.03},
                    Case{{"SC no allowance no standard deduction", "SC", "S", 0, 0, 1000, 0}, 38.70},
                    Case{{"VA personal and age or blind exemptions", "VA", "S", 3, 1, 1500, 0}, 50.71},
                    Case{{"WI married standard deduction phase-out", "WI", "M", 2, 0, 2000, 0}, 83.97},
                    Case{{"KY monthly paycheck", "KY", "S", 0, 0, 4000.40, 0, "", "Monthly"}, 168.84}),
    paycheckName);

// States deducting the federal income tax, and Arizona's elected percentage.
INSTANTIATE_TEST_SUITE_P(
    PercentageOfFederalTax, StateWithholding,
    testing::Values(
        Case{{"AL single subtracts the federal tax", "AL", "S", 0, 0, 2000, 167.62}, 82.39},
        Case{{"AL head of family with a dependent", "AL", "H", 1, 0, 1150, 35.0}, 38.60},
        Case{{"OR married six allowances, low-wage table", "OR", "M", 6, 0, 1323.87, 0}, 31.0},
        Case{{"OR single with five allowances keeps the single federal limit", "OR", "S", 5, 0, 4908.43, 796.33},
             369.0},
        Case{{"AZ percentage of gross per pay period", "AZ", "S", 0, 0, 1000, 0, "", "Biweekly", 0, 2.5}, 25.0}),
    paycheckName);

// County rates: Indiana's state and county rates, Maryland's local rate on top
// of the state brackets.
INSTANTIATE_TEST_SUITE_P(
    CountyRates, StateWithholding,
    testing::Values(Case{{"IN without an Indiana county the state rate alone", "IN", "S", 1, 0, 2000, 0}, 61.79},
                    Case{{"IN personal and dependent exemptions", "IN", "S", 2, 2, 3000, 0}, 88.44},
                    Case{{"IN Marion county rate added", "IN", "S", 1, 0, 2000, 0, "Marion"}, 101.41},
                    Case{{"IN adopted dependents are 3,000 each", "IN", "S", 0, 0, 2000, 0, "", "Biweekly", 2}, 55.73},
                    Case{{"MD single Worcester", "MD", "S", 1, 0, 2000, 0, "Worcester"}, 124.52},
                    Case{{"MD joint Howard", "MD", "J", 2, 0, 7000, 0, "Howard"}, 531.35},
                    Case{{"MD head of household Howard", "MD", "H", 0, 0, 658.73, 0, "Howard"}, 44.57}),
    paycheckName);

// The states with tables or formulas of their own.
INSTANTIATE_TEST_SUITE_P(
    OwnFormulas, StateWithholding,
    testing::Values(Case{{"AR annual tax rounded to the dollar", "AR", "H", 0, 0, 531.04, 0}, 5.46},
                    Case{{"AR above the midrange", "AR", "M", 0, 0, 18091.50, 5050.68}, 840.46},
                    Case{{"AR midrange of the June 2023 formula up to 91,300", "AR", "S", 0, 0, 3510.38, 0}, 145.81},
                    Case{{"UT single credit fully phased out", "UT", "S", 0, 0, 2000, 0}, 93.0},
                    Case{{"UT married credit partly phased out", "UT", "M", 0, 0, 2000, 0}, 78.71},
                    Case{{"MA social security and Medicare deduction capped", "MA", "S", 1, 0, 2000, 0}, 87.69},
                    Case{{"MA no withholding up to 8,000 a year", "MA", "S", 3, 0, 300, 0}, 0.0},
                    Case{{"CT code F with the personal credit", "CT", "F", 0, 0, 1000, 0}, 10.10},
                    Case{{"CT code C with the phase-out add-back", "CT", "C", 0, 0, 5000, 0}, 249.62},
                    Case{{"CT code A with the recapture", "CT", "A", 0, 0, 9183.49, 1954.10}, 557.31},
                    Case{{"CT code E withholds nothing", "CT", "E", 0, 0, 2000, 0}, 0.0},
                    Case{{"LA single one exemption", "LA", "S", 1, 0, 2000, 0}, 59.44},
                    Case{{"LA married two exemptions two dependents", "LA", "M", 2, 2, 3000, 0}, 81.31},
                    Case{{"LA credit above the tax withholds nothing", "LA", "S", 1, 9, 100, 0}, 0.0}),
    paycheckName);

// Nothing to withhold.
INSTANTIATE_TEST_SUITE_P(NoStateTax, StateWithholding,
                         testing::Values(Case{{"TX has no wage income tax", "TX", "S", 0, 0, 2000, 0}, 0.0},
                                         Case{{"a code in lower case is no state", "pa", "S", 0, 0, 2000, 0}, 0.0},
                                         Case{{"an empty code is no state", "", "S", 0, 0, 2000, 0}, 0.0},
                                         Case{{"no state taxable income", "PA", "S", 0, 0, 0, 0}, 0.0},
                                         Case{{"an unknown pay frequency", "PA", "S", 0, 0, 2000, 0, "", "Manual"},
                                              0.0},
                                         Case{{"an empty pay frequency", "PA", "S", 0, 0, 2000, 0, "", ""}, 0.0}),
                         paycheckName);

// Without the tax-table database no state that reads tables withholds, and
// none fails; Arizona's elected percentage needs no table.
TEST(StateTaxCalcs, WithoutTaxTablesOnlyArizonaWithholds)
{
    // Each row has a gross of 2,000, so a zero comes from the absent tables and not from absent
    // wages: Utah single with the same gross withholds 93.00 in the suite above. Arizona passes
    // even an empty status and still gets 2.5% of 2,000 = 50.00.
    const Case cases[] = {
        {{"generic", "CA", "M", 2, 0, 2000, 100}, 0.0},
        {{"Nebraska minimum", "NE", "S", 1, 0, 2000, 100}, 0.0},
        {{"Missouri", "MO", "S", 0, 0, 2000, 100}, 0.0},
        {{"Alabama", "AL", "S", 0, 0, 2000, 100}, 0.0},
        {{"Arkansas", "AR", "S", 1, 0, 2000, 100}, 0.0},
        {{"Utah", "UT", "S", 0, 0, 2000, 100}, 0.0},
        {{"Maryland", "MD", "S", 1, 0, 2000, 100, "03"}, 0.0},
        {{"Indiana", "IN", "S", 1, 0, 2000, 100, "49"}, 0.0},
        {{"Massachusetts", "MA", "M", 1, 0, 2000, 100}, 0.0},
        {{"Connecticut", "CT", "F", 0, 0, 2000, 100}, 0.0},
        {{"Oregon", "OR", "S", 1, 0, 2000, 100}, 0.0},
        {{"Arizona", "AZ", "", 0, 0, 2000, 100, "", "Biweekly", 0, 2.5}, 50.0},
    };
    // EXPECT_EQ carries on after a mismatch, so one run reports each state that fails, by its
    // label.
    for (const Case &c : cases)
        EXPECT_EQ(withheld(c.paycheck, nullptr), c.expected) << c;
}

// The name goes into the test's name and the text into the row. They differ only in the last row,
// where the text "monthly" is there to show that the match is case-sensitive.
struct Frequency {
    const char *name;
    const char *text;
    double factor;
};

// Has to stay in the namespace of Frequency, where GoogleTest looks it up. It prints the text, so
// a failure shows what was really in the pay frequency cell.
void PrintTo(const Frequency &f, std::ostream *out)
{
    *out << f.text;
}

class PeriodsPerWeek : public testing::TestWithParam<Frequency>
{ };

// The factor turns an amount per paycheck into one per week, so it is the number of paychecks in a
// week: biweekly 3,000 x 0.5 = 1,500. It depends on the row alone, which is why no database is
// needed.
TEST_P(PeriodsPerWeek, FollowsThePayFrequency)
{
    StateTaxCalcs calcs(nullptr);
    calcs.row = DataTable::Row(125);
    calcs.row[PaycheckRow::S127] = Cell(GetParam().text);
    EXPECT_EQ(calcs.weeklyConversionFactor(), GetParam().factor);
}

INSTANTIATE_TEST_SUITE_P(Frequencies, PeriodsPerWeek,
                         testing::Values(Frequency{"Daily", "Daily", 7.0}, Frequency{"Weekly", "Weekly", 1.0},
                                         Frequency{"Biweekly", "Biweekly", 0.5},
                                         Frequency{"Semimonthly", "Semimonthly", 0.4615384},
                                         Frequency{"Monthly", "Monthly", 0.2307692},
                                         Frequency{"MonthlyInSmallLettersIsNone", "monthly", 0.0}),
                         RowName());

// A row too short for the column must give 0.0, the same answer as an unknown frequency, instead
// of a read past its end.
TEST(StateTaxCalcs, ShortRowHasNoPayFrequency)
{
    StateTaxCalcs calcs(nullptr);
    calcs.row = DataTable::Row(10);
    EXPECT_EQ(calcs.weeklyConversionFactor(), 0.0);
}

// Oregon's high-wage step drops the allowance credit on the instance itself.
TEST(StateTaxCalcs, OregonHighWagesDropTheAllowances)
{
    const auto taxDatabase = openTaxDatabase();
    StateTaxCalcs calcs(taxDatabase.get());
    calcs.row = DataTable::Row(125);
    calcs.row[PaycheckRow::S127] = Cell("Weekly");
    calcs.mWeeklyConvFactor = calcs.weeklyConversionFactor();
    // The returned tax is ignored here; the test is after what the call leaves behind on the
    // instance. Two allowances go in with a weekly wage of 2,000, which is 104,000 a year.
    calcs.calculateStateTax(QStringLiteral("1"), QStringLiteral("OR"), QString(), 2, 0, 0, 2000, 300, 124, 29, 0,
                            QStringLiteral("S"), QString(), 2023, 0, 0);
    EXPECT_EQ(calcs.msngNumOfAllow1, 0.0);
}

} // namespace
