/*
 * Checks the arithmetic of the 940 from paychecks to the text of its lines. Some tests hand
 * calculateForm paychecks built in memory; those on Form940YearTest store them in T105 and read
 * them back through yearPaychecks. The results stand as text in figures.lines, so a test that
 * changes a line or a box afterwards must call the step that carries the change on, such as
 * calculatePart4And5 or applyPart3Boxes, before it reads the dependent lines. Expected values rest
 * on a base of 7,000 an employee, a tax of 0.6% and a state credit of 5.4%.
 */
#include "CompanyFile.h"

#include "forms/940/Form940Figures.h"
#include "forms/940/Form940Lines.h"
#include "store/Globals.h"
#include "support/CoreTestEnvironment.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

namespace L = Form940Lines;

// Paychecks with the same `employee` text share one wage base, so the text decides whether amounts
// add up against the 7,000. The gross amounts passed in are whole dollars or 2.50, which times 100
// are exact in a double, so the conversion to cents loses nothing.
Form940Paycheck paid(const char *employee, int month, double gross, bool payFuta = true, const char *state = "TX")
{
    // Gives each paycheck its own number. It runs on from test to test within a process, so no
    // test can count on a particular value.
    static int serial = 0;
    return {QString::fromLatin1(employee),
            QString::number(++serial),
            QDate(2023, month, 15),
            FormCents::Cents(gross * 100),
            payFuta,
            QString::fromLatin1(state)};
}

// A line that was never set reads as an empty string, so an expected "" holds both for a missing
// line and for a blank one.
QString line(const Form940Figures &figures, const char *name)
{
    return figures.lines.value(QLatin1String(name));
}

// `count` employees, each paid `gross` once in `month`.
std::vector<Form940Paycheck> staff(const char *prefix, int count, int month, double gross)
{
    // The index is added to the prefix, "a0", "a1" and so on, so each employee has a wage base of
    // their own. Two calls need different prefixes, or the second group would go on using up the
    // bases of the first.
    std::vector<Form940Paycheck> paychecks;
    for (int i = 0; i < count; ++i)
        paychecks.push_back(
            paid(QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i).toLatin1().constData(), month, gross));
    return paychecks;
}

} // namespace

TEST(Form940FiguresTest, ExemptPayNeverUsesUpTheWageBase)
{
    Form940Figures figures;
    figures.calculateForm(
        {paid("1", 2, 5000), paid("1", 5, 4000), paid("1", 8, 3000), paid("2", 1, 2000, false), paid("2", 4, 1000)},
        QStringLiteral("TX"));
    const std::pair<const char *, const char *> expected[] = {
        {L::line3, "15000.00"}, {L::line4, "2000.00"}, {L::line5, "5000.00"},  {L::line6, "7000.00"},
        {L::line7, "8000.00"},  {L::line8, "48.00"},   {L::line9, "0.00"},     {L::line10, "0.00"},
        {L::line11, "0.00"},    {L::line12, "48.00"},  {L::line14, "48.00"},   {L::line15, ""},
        {L::line16a, ""},       {L::line17, ""},       {L::stateLetter1, "T"}, {L::stateLetter2, "X"},
    };
    for (const auto &[name, text] : expected)
        EXPECT_EQ(line(figures, name), QLatin1String(text)) << name;
}

TEST(Form940FiguresTest, ExemptAndTaxablePayInOneQuarter)
{
    Form940Figures figures;
    figures.calculateForm({paid("1", 3, 10000, false), paid("1", 3, 8000)}, QStringLiteral("T"));
    EXPECT_EQ(line(figures, L::line5), "1000.00");
    // Line 1a: the state the paychecks were paid in, not the company's.
    EXPECT_EQ(line(figures, L::stateLetter1), "T");
    EXPECT_EQ(line(figures, L::stateLetter2), "X");
}

TEST(Form940FiguresTest, PartFiveIsFilledOnlyAboveFiveHundred)
{
    // The two amounts stand a cent apart on either side of the limit: exactly 500.00 still leaves
    // Part 5 blank.
    const std::pair<const char *, bool> cases[] = {{"500.00", false}, {"500.01", true}};
    for (const auto &[line8, filled] : cases) {
        Form940Figures figures;
        figures.calculateForm({}, QString());
        figures.lines.insert(QLatin1String(L::line8), QLatin1String(line8));
        figures.calculatePart4And5();
        EXPECT_EQ(line(figures, L::line12), QLatin1String(line8));
        EXPECT_EQ(!line(figures, L::line17).isEmpty(), filled) << line8;
        EXPECT_EQ(line(figures, L::line17), filled ? QLatin1String(line8) : QString()) << line8;
    }
}

TEST(Form940FiguresTest, RoundingOfTheQuartersLandsInTheFirstQuarter)
{
    // Taxable wages of 100,001.00 in each of the first two quarters.
    std::vector<Form940Paycheck> paychecks = staff("a", 14, 2, 7000);
    // 14 × 7,000 + 2,001 = 100,001. The last employee stays below the base, so no part of the
    // 2,001 is cut off.
    paychecks.push_back(paid("a-last", 2, 2001));
    for (const Form940Paycheck &p : staff("b", 14, 5, 7000))
        paychecks.push_back(p);
    paychecks.push_back(paid("b-last", 5, 2001));
    Form940Figures figures;
    figures.calculateForm(paychecks, QStringLiteral("TX"));
    EXPECT_EQ(line(figures, L::line7), "200002.00");
    EXPECT_EQ(line(figures, L::line8), "1200.01");
    EXPECT_EQ(line(figures, L::line12), "1200.01");
    EXPECT_EQ(line(figures, L::line16a), "600.00");
    EXPECT_EQ(line(figures, L::line16b), "600.01");
    EXPECT_EQ(line(figures, L::line17), "1200.01");
}

TEST(Form940FiguresTest, TwentyEmployeesAtTheBaseWithTheStateCredit)
{
    Form940Figures figures;
    figures.line9Box = true;
    figures.calculateForm(staff("e", 20, 1, 10000), QStringLiteral("TX"));
    const std::pair<const char *, const char *> expected[] = {
        {L::line5, "60000.00"}, {L::line7, "140000.00"}, {L::line8, "840.00"},    {L::line9, "7560.00"},
        {L::line10, "0.00"},    {L::line12, "8400.00"},  {L::line16a, "8400.00"}, {L::line16b, "0.00"},
        {L::line16c, "0.00"},   {L::line16d, "0.00"},    {L::line17, "8400.00"},
    };
    for (const auto &[name, text] : expected)
        EXPECT_EQ(line(figures, name), QLatin1String(text)) << name;
}

TEST(Form940FiguresTest, DepositsGiveABalanceDueOrAnOverpayment)
{
    const struct {
        const char *line13;
        const char *line14;
        const char *line15;
    } cases[] = {{"", "42.00", ""}, {"50", "", "8.00"}, {"42.00", "0.00", ""}, {"40", "2.00", ""}};
    for (const auto &c : cases) {
        Form940Figures figures;
        figures.calculateForm({paid("1", 2, 8000)}, QStringLiteral("TX"));
        figures.lines.insert(QLatin1String(L::line13), QLatin1String(c.line13));
        figures.calculatePart4And5();
        EXPECT_EQ(line(figures, L::line14), QLatin1String(c.line14)) << c.line13;
        EXPECT_EQ(line(figures, L::line15), QLatin1String(c.line15)) << c.line13;
    }
}

TEST(Form940FiguresTest, PartThreeBoxes)
{
    Form940Figures figures;
    figures.calculateForm({paid("1", 2, 8000)}, QStringLiteral("TX")); // line 7: 7,000
    figures.line10Box = true;
    figures.applyPart3Boxes();
    EXPECT_EQ(line(figures, L::line9), "0.00");
    EXPECT_EQ(line(figures, L::line10), "378.00"); // the proposal: 7,000 × 5.4%
    EXPECT_EQ(line(figures, L::line12), "420.00");

    // Correcting line 4 replaces line 10; ticking again proposes it again.
    figures.lines.insert(QLatin1String(L::line4), QStringLiteral("1000"));
    figures.recalculateFromLine4();
    EXPECT_EQ(line(figures, L::line7), "6000.00");
    EXPECT_EQ(line(figures, L::line10), "0.00");
    figures.applyPart3Boxes();
    EXPECT_EQ(line(figures, L::line10), "324.00");

    // Both boxes: the line 9 box decides.
    figures.line9Box = true;
    figures.applyPart3Boxes();
    EXPECT_EQ(line(figures, L::line9), "324.00");
    EXPECT_EQ(line(figures, L::line10), "0.00");
}

TEST(Form940FiguresTest, RaisingALiabilityLineLeavesLineSeventeenAboveLineTwelve)
{
    Form940Figures figures;
    figures.line9Box = true;
    figures.calculateForm(staff("e", 20, 1, 10000), QStringLiteral("TX"));
    figures.lines.insert(QLatin1String(L::line16a), QStringLiteral("8401.00"));
    figures.sumLine17();
    EXPECT_EQ(line(figures, L::line17), "8401.00");
    EXPECT_EQ(line(figures, L::line12), "8400.00");
}

// 2023 credit reduction: California's FUTA wages owe 0.6% more, due with the
// fourth quarter's liability.
TEST(Form940FiguresTest, CreditReductionStateProposesLineElevenInTheFourthQuarter)
{
    // Ten Californians at 9,000 are each cut to the 7,000 base, while the New Yorker's 5,000 stays
    // whole. The two states are paid in different quarters, so the ordinary tax can be told apart
    // from the credit reduction.
    std::vector<Form940Paycheck> paychecks;
    for (int i = 0; i < 10; ++i)
        paychecks.push_back(paid(QByteArray::number(i).constData(), 3, 9000, true, "CA"));
    paychecks.push_back(paid("ny", 11, 5000, true, "NY"));
    Form940Figures figures;
    figures.calculateForm(paychecks, QStringLiteral("CA"));
    // FUTA wages: 10 × 7,000 in California, 5,000 in New York: 0.6% of 75,000.
    EXPECT_EQ(line(figures, L::line11), "450.00");
    EXPECT_TRUE(figures.paidInCreditReductionState());
    EXPECT_EQ(line(figures, L::line8), "450.00");
    EXPECT_EQ(line(figures, L::line12), "900.00");
    EXPECT_EQ(line(figures, L::line16a), "420.00");
    EXPECT_EQ(line(figures, L::line16d), "480.00"); // 5,000 × 0.6% + 450
    EXPECT_EQ(line(figures, L::line17), "900.00");
}

// The year's paychecks on the company's date basis, read by the stored-date reader.
TEST(Form940FiguresTest, YearPaychecksCountEveryHourAndTheFutaFlag)
{
    CompanyFile company;
    ASSERT_TRUE(company.isReady());
    // Both date columns get the same date, so this test says nothing about which of them decides
    // the year; PaycheckCountsInTheYearItWasPaid does that. The hours include the last second of a
    // quarter and the first of the next year. The flags cover several ways to store true, with
    // "False" and an empty text for exempt pay.
    const struct {
        const char *date;
        const char *flag;
        double gross;
    } stored[] = {
        {"2023-03-15 14:30:00", "True", 1000}, {"2023-06-30 23:59:59", "1", 2000},
        {"2023-07-01 08:00:00", "yes", 3000},  {"2023-12-31 15:00:00", "-1", 4000},
        {"2023-04-01 09:00:00", "False", 500}, {"2023-04-02 09:00:00", "", 600},
        {"2022-12-31 23:00:00", "1", 9999},    {"2024-01-01 00:00:00", "1", 9999},
    };
    for (const auto &s : stored)
        company.db().execute(
            QStringLiteral("INSERT INTO T105 (EID, SSN, DateEndPeriod, DateSubmitted, S118, F115, "
                           "WHState) VALUES (7, '111-11-1111', ?, ?, ?, ?, 'TX')"),
            {QString::fromLatin1(s.date), QString::fromLatin1(s.date), s.gross, QString::fromLatin1(s.flag)});
    const std::vector<Form940Paycheck> paychecks = Form940Figures::yearPaychecks(company.db(), 2023);
    // Six of the eight rows fall in 2023. The two of 9,999 lie just outside either end of the year
    // and would upset the sums below if one slipped in.
    ASSERT_EQ(paychecks.size(), 6u);
    FormCents::Cents futa = 0;
    FormCents::Cents exempt = 0;
    for (const Form940Paycheck &p : paychecks)
        (p.payFuta ? futa : exempt) += p.gross;
    EXPECT_EQ(futa, 1000000);
    EXPECT_EQ(exempt, 110000);
    EXPECT_EQ(paychecks.front().date, QDate(2023, 3, 15));
}

// 2.50 × 0.6% is exactly 0.015: a binary product would give 0.01.
TEST(Form940FiguresTest, AnExactHalfCentRoundsAwayFromZero)
{
    Form940Figures figures;
    figures.calculateForm({paid("1", 2, 2.50)}, QStringLiteral("TX"));
    EXPECT_EQ(line(figures, L::line8), "0.02");
}

namespace {

// One company file, paychecks stored in T105 as the paycheck window stores them.
class Form940YearTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test queries a
    // company that did not open.
    void SetUp() override { ASSERT_TRUE(company.isReady()); }

    // EID and SSN both follow the employee number, 1 giving 111-11-0001, so rows with the same
    // number are one person with one wage base. Without `periodEnd` the period ends on the day of
    // payment. F115 is stored as 'True' in each row, so what is exempt here comes from deductions.
    void pay(int employee, const char *paid, double gross, const char *state = "TX",
             const char *periodEnd = nullptr) const
    {
        company.db().execute(QStringLiteral("INSERT INTO T105 (EID, SSN, DateEndPeriod, DateSubmitted, S118, F115, "
                                            "WHState) VALUES (?, ?, ?, ?, ?, 'True', ?)"),
                             {employee, QStringLiteral("111-11-%1").arg(employee, 4, 10, QLatin1Char('0')),
                              QString::fromLatin1(periodEnd ? periodEnd : paid), QString::fromLatin1(paid), gross,
                              QString::fromLatin1(state)});
    }

    // Reads the paychecks again at each call and starts from clear boxes, so call it after the
    // last change to T102 or T105.
    Form940Figures figures(const QString &companyState = QStringLiteral("TX")) const
    {
        Form940Figures f;
        f.calculateForm(Form940Figures::yearPaychecks(company.db(), 2023), companyState);
        return f;
    }

    CompanyFile company;
};

// A deduction of the company (T102) and the paycheck that takes it.
struct ExemptionCase {
    const char *name;
    int deduction; // T102 ID, and the paycheck's deduction column
    const char *description;
    int ficaTaxable;
    int enabled;
    int w2Box10;
    const char *w2Code;
    double gross;
    double amount;
    const char *line4, *line5, *line7, *line8;
    bool box4a, box4d;
};

// Names the row in failure messages, as the overloads for the other case types below do.
void PrintTo(const ExemptionCase &c, std::ostream *out)
{
    *out << c.name;
}

// Form940YearTest already derives from ::testing::Test. TestWithParam would bring in a second copy
// of that base, so only the parameter interface is added.
class Form940Exemption : public Form940YearTest, public ::testing::WithParamInterface<ExemptionCase>
{ };

// Free of social security and Medicare is free of FUTA: line 4 holds the
// deduction, and the 7,000 base applies to what is left.
TEST_P(Form940Exemption, LineFourHoldsWhatSocialSecurityAndMedicareLeaveOut)
{
    // The deduction is set up by changing the T102 row with that ID, not by adding one. An ID
    // without a row would change nothing and leave the deduction unknown.
    const ExemptionCase &c = GetParam();
    company.db().execute(QStringLiteral("UPDATE T102 SET Description = ?, FICATaxable = ?, Enabled = ?, W2Box10 = ?, "
                                        "W2Code = ? WHERE ID = ?"),
                         {QString::fromLatin1(c.description), c.ficaTaxable, c.enabled, c.w2Box10,
                          QString::fromLatin1(c.w2Code), c.deduction});
    pay(1, "2023-05-12 15:00:00", c.gross);
    // Deductions count from 1 and the array from 0, hence the − 1. A column name cannot be bound
    // as an SQL value, so it is put into the statement text below.
    const QString column = CompanyColumns::name(
        PaycheckRow::columnNames[size_t(PaycheckRow::DeductionAmounts[size_t(c.deduction - 1)])]);
    // Has no WHERE because the company holds just the one paycheck stored above; pay() must have
    // run first.
    company.db().execute(QStringLiteral("UPDATE T105 SET %1 = ?").arg(column), {c.amount});

    const Form940Figures f = figures();
    EXPECT_EQ(line(f, L::line3), FormCents::text(FormCents::Cents(c.gross * 100)));
    EXPECT_EQ(line(f, L::line4), QLatin1String(c.line4));
    EXPECT_EQ(line(f, L::line5), QLatin1String(c.line5));
    EXPECT_EQ(line(f, L::line7), QLatin1String(c.line7));
    EXPECT_EQ(line(f, L::line8), QLatin1String(c.line8));
    EXPECT_EQ(f.line4aBox, c.box4a);
    EXPECT_EQ(f.line4dBox, c.box4d);
}

INSTANTIATE_TEST_SUITE_P(
    Deductions, Form940Exemption,
    ::testing::Values(ExemptionCase{"SectionOneTwentyFiveHealthPlan", 1, "Health Insurance", 0, 1, 0, "", 6800, 425,
                                    "425.00", "0.00", "6375.00", "38.25", true, false},
                      ExemptionCase{"CafeteriaPlanAboveTheBase", 3, "Section 125 plan", 0, 1, 0, "", 8000, 1500,
                                    "1500.00", "0.00", "6500.00", "39.00", true, false},
                      ExemptionCase{"HsaByItsCode", 4, "Savings", 0, 1, 0, "W", 6800, 425, "425.00", "0.00", "6375.00",
                                    "38.25", true, false},
                      ExemptionCase{"DependentCareByBoxTen", 5, "Dependent Care", 0, 1, 1, "", 9000, 2500, "2500.00",
                                    "0.00", "6500.00", "39.00", false, true},
                      ExemptionCase{"AnExemptionTheTableCannotName", 6, "Other 1", 0, 1, 0, "", 6800, 425, "425.00",
                                    "0.00", "6375.00", "38.25", false, false},
                      ExemptionCase{"FourOhOneKStaysInTheFutaWages", 2, "401K", 1, 1, 0, "D", 9000, 900, "0.00",
                                    "2000.00", "7000.00", "42.00", false, false},
                      ExemptionCase{"ADisabledDeductionCountsNothing", 1, "Health Insurance", 0, 0, 0, "", 6800, 425,
                                    "0.00", "0.00", "6800.00", "40.80", false, false}),
    RowName());

struct StatesCase {
    const char *name;
    std::vector<const char *> states; // one paycheck paid in each
    const char *letter1, *letter2;
    bool box1b;
};

void PrintTo(const StatesCase &c, std::ostream *out)
{
    *out << c.name;
}

class Form940States : public ::testing::TestWithParam<StatesCase>
{ };

// Line 1a takes the one state of the year's paychecks; several tick 1b instead.
TEST_P(Form940States, LineOneATakesTheOneStateOfThePaychecks)
{
    const StatesCase &c = GetParam();
    std::vector<Form940Paycheck> paychecks;
    // The state also serves as the employee's name, so the two "NY" paychecks belong to one
    // person. The company is in CA throughout, which tells its own state from one taken from the
    // paychecks.
    for (const char *state : c.states)
        paychecks.push_back(paid(state, 4, 5000, true, state));
    Form940Figures figures;
    figures.calculateForm(paychecks, QStringLiteral("CA"));
    EXPECT_EQ(line(figures, L::stateLetter1), QLatin1String(c.letter1));
    EXPECT_EQ(line(figures, L::stateLetter2), QLatin1String(c.letter2));
    EXPECT_EQ(figures.line1bBox, c.box1b);
}

INSTANTIATE_TEST_SUITE_P(Employers, Form940States,
                         ::testing::Values(StatesCase{"OneStateOtherThanTheCompanys", {"NY", "NY"}, "N", "Y", false},
                                           StatesCase{"CaliforniaNewYorkAndTexas", {"CA", "NY", "TX"}, "", "", true},
                                           StatesCase{"NoStateOnThePaychecksTakesTheCompanys", {""}, "C", "A", false}),
                         RowName());

struct Line9Case {
    const char *name;
    bool line9Box;
    const char *line9, *line11, *line12, *line16d;
};

void PrintTo(const Line9Case &c, std::ostream *out)
{
    *out << c.name;
}

class Form940LineNine : public ::testing::TestWithParam<Line9Case>
{ };

// With every FUTA wage excluded from state unemployment tax there is no state
// credit to reduce: line 12 is 6.0% of line 7, whether the box is ticked
// before the calculation or after it.
TEST_P(Form940LineNine, LeavesNoCreditReduction)
{
    const Line9Case &c = GetParam();
    std::vector<Form940Paycheck> paychecks;
    for (int i = 0; i < 10; ++i)
        paychecks.push_back(paid(QByteArray::number(i).constData(), 11, 9000, true, "CA"));
    Form940Figures before;
    before.line9Box = c.line9Box;
    before.calculateForm(paychecks, QStringLiteral("CA"));
    Form940Figures after;
    after.calculateForm(paychecks, QStringLiteral("CA"));
    after.line9Box = c.line9Box;
    after.applyPart3Boxes();
    for (const Form940Figures *f : {&before, &after}) {
        EXPECT_EQ(line(*f, L::line7), "70000.00");
        EXPECT_EQ(line(*f, L::line9), QLatin1String(c.line9));
        EXPECT_EQ(line(*f, L::line11), QLatin1String(c.line11));
        EXPECT_EQ(line(*f, L::line12), QLatin1String(c.line12));
        EXPECT_EQ(line(*f, L::line16d), QLatin1String(c.line16d));
        EXPECT_EQ(line(*f, L::line17), QLatin1String(c.line12));
    }
}

INSTANTIATE_TEST_SUITE_P(Boxes, Form940LineNine,
                         ::testing::Values(Line9Case{"LineNineTicked", true, "3780.00", "0.00", "4200.00", "4200.00"},
                                           Line9Case{"LineNineClear", false, "0.00", "420.00", "840.00", "840.00"}),
                         RowName());

// The IRS counts wages when paid: a paycheck for a period that ended in 2022
// and paid in 2023 is on the 2023 return, one for December paid in January is
// not, whatever the company's date basis says.
TEST_F(Form940YearTest, PaycheckCountsInTheYearItWasPaid)
{
    // The test proves something only while the reports go by the end of the period, since the rows
    // below are chosen to give another answer on that basis.
    ASSERT_EQ(reportDateColumn, QStringLiteral("DateEndPeriod"));
    pay(1, "2023-01-06 15:00:00", 1000, "TX", "2022-12-31 15:00:00");
    pay(1, "2024-01-05 15:00:00", 2000, "TX", "2023-12-31 15:00:00");
    pay(1, "2023-12-31 23:59:59", 400);
    pay(1, "2024-01-01 00:00:00", 800);
    const std::vector<Form940Paycheck> paychecks = Form940Figures::yearPaychecks(company.db(), 2023);
    // The count alone does not settle it, as going by the end of the period would also find two
    // paychecks, 2,000 and 400. The date and the total do: 1,000 + 400 = 1,400 against 2,400.
    ASSERT_EQ(paychecks.size(), 2u);
    EXPECT_EQ(paychecks.front().date, QDate(2023, 1, 6));
    EXPECT_EQ(line(figures(), L::line3), "1400.00");
}

// Sums of paychecks above 131,072, where single precision loses the cent.
TEST_F(Form940YearTest, BonusPaychecksAddUpToTheCent)
{
    // In single precision 310,833.33 becomes 310,833.34375 and 131,072.01 becomes 131,072.015625,
    // each a cent too high once rounded. The sum has to keep the cents through the database and
    // the calculation.
    pay(1, "2023-06-30 15:00:00", 310833.33);
    pay(1, "2023-07-14 15:00:00", 10833.33);
    pay(2, "2023-07-14 15:00:00", 131072.01);
    const Form940Figures f = figures();
    EXPECT_EQ(line(f, L::line3), "452738.67");
    // Employee 1 is 314,666.66 over the base and employee 2 is 124,072.01 over it, which leaves
    // 7,000 taxable for each.
    EXPECT_EQ(line(f, L::line5), "438738.67");
    EXPECT_EQ(line(f, L::line7), "14000.00");
}

} // namespace
