#include "CompanyFile.h"

#include "forms/940/Form940Figures.h"
#include "forms/940/Form940Lines.h"
#include "store/Globals.h"
#include "support/CoreTestEnvironment.h"

#include <gtest/gtest.h>

namespace {

namespace L = Form940Lines;

Form940Paycheck paid(const char *employee, int month, double gross, bool payFuta = true, const char *state = "TX")
{
    static int serial = 0;
    return {QString::fromLatin1(employee), QString::number(++serial), QDate(2023, month, 15),
            FormCents::Cents(gross * 100), payFuta,
            QString::fromLatin1(state)};
}

QString line(const Form940Figures &figures, const char *name)
{
    return figures.lines.value(QLatin1String(name));
}

// `count` employees, each paid `gross` once in `month`.
std::vector<Form940Paycheck> staff(const char *prefix, int count, int month, double gross)
{
    std::vector<Form940Paycheck> paychecks;
    for (int i = 0; i < count; ++i)
        paychecks.push_back(paid(QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i).toLatin1().constData(),
                                 month, gross));
    return paychecks;
}

} // namespace

TEST(Form940FiguresTest, ExemptPayNeverUsesUpTheWageBase)
{
    Form940Figures figures;
    figures.calculateForm({paid("1", 2, 5000), paid("1", 5, 4000), paid("1", 8, 3000), paid("2", 1, 2000, false),
                           paid("2", 4, 1000)},
                          QStringLiteral("TX"));
    const std::pair<const char *, const char *> expected[] = {
        {L::line3, "15000.00"}, {L::line4, "2000.00"}, {L::line5, "5000.00"}, {L::line6, "7000.00"},
        {L::line7, "8000.00"},  {L::line8, "48.00"},   {L::line9, "0.00"},    {L::line10, "0.00"},
        {L::line11, "0.00"},    {L::line12, "48.00"},  {L::line14, "48.00"},  {L::line15, ""},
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
    EXPECT_EQ(line(figures, L::stateLetter1), "T");
    EXPECT_EQ(line(figures, L::stateLetter2), "");
}

TEST(Form940FiguresTest, PartFiveIsFilledOnlyAboveFiveHundred)
{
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
        {L::line5, "60000.00"},  {L::line7, "140000.00"}, {L::line8, "840.00"},  {L::line9, "7560.00"},
        {L::line10, "0.00"},     {L::line12, "8400.00"},  {L::line16a, "8400.00"}, {L::line16b, "0.00"},
        {L::line16c, "0.00"},    {L::line16d, "0.00"},    {L::line17, "8400.00"},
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
    figures.calculateForm({paid("1", 2, 8000)}, QStringLiteral("TX"));   // line 7: 7,000
    figures.line10Box = true;
    figures.applyPart3Boxes();
    EXPECT_EQ(line(figures, L::line9), "0.00");
    EXPECT_EQ(line(figures, L::line10), "378.00");   // the proposal: 7,000 × 5.4%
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
    EXPECT_EQ(line(figures, L::line16d), "480.00");   // 5,000 × 0.6% + 450
    EXPECT_EQ(line(figures, L::line17), "900.00");
}

// The year's paychecks on the company's date basis, read by the stored-date reader.
TEST(Form940FiguresTest, YearPaychecksCountEveryHourAndTheFutaFlag)
{
    CompanyFile company;
    ASSERT_TRUE(company.isReady());
    const struct {
        const char *date;
        const char *flag;
        double gross;
    } stored[] = {
        {"2023-03-15 14:30:00", "True", 1000}, {"2023-06-30 23:59:59", "1", 2000}, {"2023-07-01 08:00:00", "yes", 3000},
        {"2023-12-31 15:00:00", "-1", 4000},   {"2023-04-01 09:00:00", "False", 500}, {"2023-04-02 09:00:00", "", 600},
        {"2022-12-31 23:00:00", "1", 9999},    {"2024-01-01 00:00:00", "1", 9999},
    };
    for (const auto &s : stored)
        company.db().execute(QStringLiteral("INSERT INTO T105 (EID, SSN, DateEndPeriod, DateSubmitted, S118, F115, "
                                            "WHState) VALUES (7, '111-11-1111', ?, ?, ?, ?, 'TX')"),
                             {QString::fromLatin1(s.date), QString::fromLatin1(s.date), s.gross, QString::fromLatin1(s.flag)});
    const std::vector<Form940Paycheck> paychecks = Form940Figures::yearPaychecks(company.db(), 2023);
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
