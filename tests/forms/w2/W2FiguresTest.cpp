#include "WageStatementFixture.h"

#include "forms/w2/W2Figures.h"
#include "forms/w2/W3Totals.h"
#include "store/Globals.h"
#include "support/CoreTestEnvironment.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

class W2FiguresTest : public WageStatementFixture
{
protected:
    W2Boxes w2(const char *ssn, int year = 2023) const
    {
        for (const W2Employee &employee : W2Figures::employees(company.db())) {
            if (employee.ssn == QLatin1String(ssn))
                return W2Figures::compute(company.db(), employee, year);
        }
        ADD_FAILURE() << "no employee " << ssn;
        return {};
    }

    static void expectBoxes(const W2Boxes &boxes, std::initializer_list<std::pair<const char *, const char *>> expected)
    {
        for (const auto &[outlet, text] : expected)
            EXPECT_EQ(boxes.field(outlet), QLatin1String(text)) << outlet;
    }

    // The state lines of each form, "state/state ID/wages/tax"; a line with all four boxes empty is left out.
    static std::vector<QStringList> stateLines(const W2Boxes &statement)
    {
        std::vector<QStringList> forms;
        static constexpr const char *outlets[2][4]
            = {{"State1", "tb_SID1", "nb_SW1", "nb_SIT1"}, {"State2", "tb_SID2", "nb_SW2", "nb_SIT2"}};
        for (const W2Boxes &form : W2Figures::forms(statement)) {
            QStringList lines;
            for (const auto &line : outlets) {
                QStringList boxes;
                for (const char *outlet : line)
                    boxes.append(form.field(outlet));
                if (boxes.join(QString()).isEmpty())
                    continue;
                lines.append(boxes.join(QLatin1Char('/')));
            }
            forms.push_back(lines);
        }
        return forms;
    }

    // Cy Moss, paid once a month from January in the states given.
    void payMonthly(const std::vector<std::tuple<const char *, const char *, const char *>> &paychecks) const
    {
        addEmployee();
        int month = 1;
        for (const auto &[state, wages, tax] : paychecks) {
            const QString paid = QDate(2023, month++, 20).toString(Qt::ISODate) + QStringLiteral(" 10:00:00");
            payInState({QLatin1String(state), paid, QLatin1String(wages), QLatin1String(tax)});
        }
    }
};

} // namespace

// Worked by hand: twelve checks of 17,500, social security wages to the base,
// the December 31 check (15:00) with its tips counted like every other. The
// 401(k) is enabled but Ann has none of it: box 12 takes no "D 0.00" line.
TEST_F(W2FiguresTest, EveryCheckOfTheYearCountsWhateverItsHour)
{
    expectBoxes(w2("111-11-1111"),
                {{"ntb_WAGES", "210000.00"},
                 {"ntb_FITW", "36000.00"},
                 {"ntb_SoSW", "159200.00"},
                 {"ntb_SoSTW", "9932.40"},
                 {"ntb_MW", "210000.00"},
                 {"ntb_MTW", "3045.00"},
                 {"ntb_SST", "1000.00"},
                 {"tb_CA", ""},
                 {"ntb_AA", ""},
                 {"State1", "TX"},
                 {"tb_SID1", "TX-998877"},
                 {"nb_SW1", "210000.00"},
                 {"nb_LW1", ""},
                 {"ControlNumber", "20237"},
                 {"FirstName", "Ann  B"},
                 {"CompanyName", "Acme Tools"},
                 {"EmployerCityStateZip", "Austin, TX  78701"}});
}

TEST_F(W2FiguresTest, TipsLeaveSocialSecurityWagesAndTheDeductionGoesToBoxTwelve)
{
    const W2Boxes b = w2("222-22-2222");
    expectBoxes(b,
                {{"ntb_WAGES", "29600.00"},
                 {"ntb_FITW", "2800.00"},
                 {"ntb_SoSW", "28000.00"},
                 {"ntb_SoSTW", "1860.00"},
                 {"ntb_MW", "30000.00"},
                 {"ntb_MTW", "435.00"},
                 {"ntb_SST", "2000.00"},
                 {"tb_CA", "D"},
                 {"ntb_AA", "400.00"},
                 {"tb_CB", ""},
                 {"ntb_AB", ""},
                 {"ntb_DCB", "0.00"}});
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
    EXPECT_EQ(t.states, QStringList{"TX"});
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

// --- Boxes 15 to 17: one line for each state of the year's paychecks ---------------

struct StateLinesCase {
    const char *name;
    const char *companyState;                                                    // its state ID is TX-998877
    std::vector<std::tuple<const char *, const char *, const char *>> paychecks; // state, wages, state tax
    std::vector<QStringList> forms; // each form's lines, "state/ID/wages/tax"
};

void PrintTo(const StateLinesCase &c, std::ostream *os)
{
    *os << c.name;
}

class StateLinesRule : public W2FiguresTest, public ::testing::WithParamInterface<StateLinesCase>
{ };

// The company's state ID goes on its own state's line only: no state, no ID.
TEST_P(StateLinesRule, EachStateHasItsLineAndTwoFitOnAForm)
{
    company.db().execute(QStringLiteral("UPDATE T101 SET State = ?"), {QString::fromLatin1(GetParam().companyState)});
    payMonthly(GetParam().paychecks);
    EXPECT_EQ(stateLines(w2(multiStateSsn)), GetParam().forms);
}

INSTANTIATE_TEST_SUITE_P(
    States, StateLinesRule,
    ::testing::Values(
        StateLinesCase{
            "TheCompanysState", "TX", {{"TX", "5000", "0"}, {"TX", "5000", "0"}}, {{"TX/TX-998877/10000.00/0.00"}}},
        StateLinesCase{"AnotherStateHasNoStateId", "TX", {{"NY", "6250", "911.75"}}, {{"NY//6250.00/911.75"}}},
        StateLinesCase{"TwoStatesOnOneForm",
                       "TX",
                       {{"NY", "6250", "911.75"}, {"CA", "5000", "250"}},
                       {{"CA//5000.00/250.00", "NY//6250.00/911.75"}}},
        // New York tax 3,647.02 stays New York's; Texas wages go on a further form.
        StateLinesCase{"AThirdStateGoesOnAFurtherForm",
                       "TX",
                       {{"CA", "5000", "250"},
                        {"CA", "5000", "250"},
                        {"CA", "5000", "250"},
                        {"CA", "5000", "250"},
                        {"NY", "6250", "911.75"},
                        {"NY", "6250", "911.75"},
                        {"NY", "6250", "911.76"},
                        {"NY", "6250", "911.76"},
                        {"TX", "5000", "0"},
                        {"TX", "5000", "0"},
                        {"TX", "5000", "0"},
                        {"TX", "5000", "0"}},
                       {{"CA//20000.00/1000.00", "NY//25000.00/3647.02"}, {"TX/TX-998877/20000.00/0.00"}}},
        StateLinesCase{
            "FiveStatesOnThreeForms",
            "TX",
            {{"TX", "100", "0"}, {"OR", "200", "9"}, {"NY", "300", "8"}, {"CA", "400", "7"}, {"AZ", "500", "6"}},
            {{"AZ//500.00/6.00", "CA//400.00/7.00"},
             {"NY//300.00/8.00", "OR//200.00/9.00"},
             {"TX/TX-998877/100.00/0.00"}}},
        StateLinesCase{"NoStateStoredCountsInTheCompanysState",
                       "TX",
                       {{"", "5000", "100"}, {"TX", "5000", "100"}},
                       {{"TX/TX-998877/10000.00/200.00"}}},
        StateLinesCase{"AStateWithoutWagesOrTaxTakesNoLine",
                       "TX",
                       {{"NY", "0", "0"}, {"CA", "5000", "250"}},
                       {{"CA//5000.00/250.00"}}},
        StateLinesCase{"NoStateStoredBesideAnotherStateCountsInTheCompanysState",
                       "TX",
                       {{"", "5000", "100"}, {"NY", "6250", "911.75"}},
                       {{"NY//6250.00/911.75", "TX/TX-998877/5000.00/100.00"}}},
        StateLinesCase{
            "NoStateAnywhereNamesNoStateId", "", {{"", "5000", "100"}, {"", "5000", "100"}}, {{"//10000.00/200.00"}}},
        StateLinesCase{"ACompanyWithoutAStateGivesNoIdToAStatelessLine",
                       "",
                       {{"", "5000", "100"}, {"NY", "6250", "911.75"}},
                       {{"//5000.00/100.00", "NY//6250.00/911.75"}}},
        StateLinesCase{
            "ACompanyWithoutAStateGivesNoIdToItsEmployeesState", "", {{"TX", "5000", "0"}}, {{"TX//5000.00/0.00"}}}),
    RowName());

// --- Box 16: the state's wages ---------------------------------------------------

struct StateWagesCase {
    const char *name;
    bool enabled;
    bool beforeFederalTax;      // Taxable 0
    const char *stateTreatment; // ExField2
    const char *box1;
    const char *box16;
};

void PrintTo(const StateWagesCase &c, std::ostream *os)
{
    *os << c.name;
}

class StateWagesRule : public W2FiguresTest, public ::testing::WithParamInterface<StateWagesCase>
{ };

// Cy Moss is paid 5,000 in California with 50 of deduction 3 on the check; the
// stored federal wages are what the paycheck calculation made of it.
TEST_P(StateWagesRule, BoxSixteenHoldsTheWagesTheStateTaxes)
{
    const StateWagesCase &c = GetParam();
    company.db().execute(QStringLiteral("UPDATE T102 SET Enabled = ?, Taxable = ?, ExField2 = ? WHERE ID = 3"),
                         {c.enabled ? 1 : 0, c.beforeFederalTax ? 0 : 1, QString::fromLatin1(c.stateTreatment)});
    payMonthly({{"CA", "5000", "250"}});
    company.db().execute(QStringLiteral("UPDATE T105 SET S1243 = 50, S119 = ? WHERE SSN = ?"),
                         {QString::fromLatin1(c.box1), QString::fromLatin1(multiStateSsn)});
    const W2Boxes b = w2(multiStateSsn);
    EXPECT_EQ(b.field("ntb_WAGES"), QLatin1String(c.box1));
    EXPECT_EQ(b.field("nb_SW1"), QLatin1String(c.box16));
    EXPECT_EQ(FormCents::text(W3Totals::loadFormData(company.db(), 2023).CalculatedInfo.dTotalStateWages),
              FormCents::text(FormCents::fromText(QLatin1String(c.box16)) + 23960000)); // and Ann's and Bob's
}

INSTANTIATE_TEST_SUITE_P(
    Treatments, StateWagesRule,
    ::testing::Values(StateWagesCase{"TheStateFollowsTheFederalTreatment", true, true, "", "4950.00", "4950.00"},
                      StateWagesCase{"AnHsaTheStateTaxesGoesBackIn", true, true, "1", "4950.00", "5000.00"},
                      StateWagesCase{"ADeductionBeforeStateTaxOnlyComesOff", true, false, "2", "5000.00", "4950.00"},
                      StateWagesCase{"ADisabledDeductionChangesNothing", false, true, "1", "5000.00", "5000.00"}),
    RowName());

// General Instructions for Forms W-2 and W-3, "Multiple forms": the further
// form repeats boxes a to f and reports only what the first did not.
TEST_F(W2FiguresTest, AFurtherFormRepeatsBoxesAToFAndLeavesOneToFourteenBlank)
{
    payMonthly({{"CA", "5000", "250"}, {"NY", "6250", "911.75"}, {"TX", "5000", "0"}});
    company.db().execute(QStringLiteral("UPDATE T103 SET IsW2RetirementPlan = 1 WHERE SSN = ?"),
                         {QString::fromLatin1(multiStateSsn)});
    const W2Boxes statement = w2(multiStateSsn);
    expectBoxes(statement,
                {{"ntb_WAGES", "16250.00"}, {"ntb_MW", "16250.00"}, {"nb_SIT1", "250.00"}, {"nb_SIT2", "911.75"}});
    const std::vector<W2Boxes> forms = W2Figures::forms(statement);
    ASSERT_EQ(forms.size(), 2u);
    EXPECT_TRUE(forms[0].furtherStates.empty());
    const W2Boxes &further = forms[1];
    for (const char *same : {"SocialSecurity", "EmployerID", "CompanyName", "EmployerCityStateZip", "ControlNumber",
                             "FirstName", "LastName", "EmployeeAddress1", "EmployeeCityStateZip"})
        EXPECT_EQ(further.field(same), statement.field(same)) << same;
    for (const char *blank : {"ntb_WAGES", "ntb_FITW", "ntb_SoSW", "ntb_MW", "ntb_SST", "ntb_DCB", "tb_CA", "ntb_AA",
                              "Other141Txt", "nb_LW1", "nb_LIT1", "State2", "nb_SW2"})
        EXPECT_EQ(further.field(blank), QString()) << blank;
    EXPECT_FALSE(further.retirementPlan);
    EXPECT_EQ(further.field("nb_SW1"), "5000.00");

    // The W-3 counts both forms, adds every state line and names the three states.
    const CalculatedInfoStruct totals = W3Totals::loadFormData(company.db(), 2023).CalculatedInfo;
    EXPECT_EQ(totals.nTotalW2Forms, 4);
    EXPECT_EQ(FormCents::text(totals.dTotalWages), "255850.00");
    EXPECT_EQ(FormCents::text(totals.dTotalStateWages), "255850.00");
    EXPECT_EQ(FormCents::text(totals.dToalStateIncomeTax), "1161.75");
    EXPECT_EQ(totals.states, (QStringList{"CA", "NY", "TX"}));
}

// --- Box 12: a code with its amount ---------------------------------------------

struct BoxTwelveCase {
    const char *name;
    std::vector<std::tuple<int, const char *, const char *>> deductions; // T102 ID, code, amount on each check
    std::vector<QStringList> forms; // Bob's forms, each's "code amount" lines, 12a down
    int w3Forms;                    // W-3 box c: Ann's form and Bob's
    const char *w3BoxTwelveA;       // the deferred-compensation codes of every form
};

void PrintTo(const BoxTwelveCase &c, std::ostream *os)
{
    *os << c.name;
}

class BoxTwelveRule : public W2FiguresTest, public ::testing::WithParamInterface<BoxTwelveCase>
{ };

// Bob's four checks carry the deductions flagged for box 12. Four codes fill a
// form; the IRS asks for a separate form for more, and the W-3 counts each
// form, and each amount on the one form that reports it.
TEST_P(BoxTwelveRule, OnlyCodesWithAnAmountTakeALineAndFourFitOnAForm)
{
    const BoxTwelveCase &c = GetParam();
    for (const auto &[id, code, amount] : c.deductions) {
        company.db().execute(QStringLiteral("UPDATE T102 SET Enabled = 1, W2Box12 = 1, W2Code = ? WHERE ID = ?"),
                             {QString::fromLatin1(code), id});
        // The column is one of S1241 to S1247, by the deduction's ID.
        company.db().execute(QStringLiteral("UPDATE T105 SET S124%1 = ? WHERE SSN = '222-22-2222'").arg(id),
                             {QString::fromLatin1(amount)});
    }
    const W2Boxes statement = w2("222-22-2222");
    std::vector<QStringList> forms;
    for (const W2Boxes &form : W2Figures::forms(statement)) {
        QStringList lines;
        for (const auto &[code, amount] : {std::pair{"tb_CA", "ntb_AA"}, std::pair{"tb_CB", "ntb_AB"},
                                           std::pair{"tb_CC", "ntb_AC"}, std::pair{"tb_CD", "ntb_AD"}}) {
            if (!form.field(code).isEmpty() || !form.field(amount).isEmpty())
                lines.append(form.field(code) + QLatin1Char(' ') + form.field(amount));
        }
        forms.push_back(lines);
    }
    EXPECT_EQ(forms, c.forms);

    const CalculatedInfoStruct totals = W3Totals::loadFormData(company.db(), 2023).CalculatedInfo;
    EXPECT_EQ(totals.nTotalW2Forms, c.w3Forms);
    EXPECT_EQ(FormCents::text(totals.dTotalDeferredCompensation), QLatin1String(c.w3BoxTwelveA));
    // A further form reports no box 1 to 7 amount again.
    EXPECT_EQ(FormCents::text(totals.dTotalWages), "239600.00");
    EXPECT_EQ(FormCents::text(totals.dTotalSocialSecurityWages), "187200.00");
    EXPECT_EQ(FormCents::text(totals.dTotalMedicareTax), "3480.00");
    EXPECT_EQ(FormCents::text(totals.dTotalSocialSecurityTips), "3000.00");
}

INSTANTIATE_TEST_SUITE_P(
    Codes, BoxTwelveRule,
    ::testing::Values(
        BoxTwelveCase{"ACodeWithItsAmount", {}, {{"D 400.00"}}, 2, "400.00"},
        BoxTwelveCase{"NoZeroAmounts", {{2, "D", "0"}, {3, "W", "0"}}, {QStringList()}, 2, "0.00"},
        BoxTwelveCase{"AZeroCodeLeavesItsLineToTheNext", {{2, "D", "0"}, {3, "W", "50"}}, {{"W 200.00"}}, 2, "0.00"},
        BoxTwelveCase{"NoCodeTakesNoLine", {{3, "", "50"}, {4, "DD", "25"}}, {{"D 400.00", "DD 100.00"}}, 2, "400.00"},
        BoxTwelveCase{"FourCodesFillOneForm",
                      {{1, "C", "1"}, {3, "DD", "2"}, {4, "W", "3"}},
                      {{"C 4.00", "D 400.00", "DD 8.00", "W 12.00"}},
                      2,
                      "400.00"},
        BoxTwelveCase{"AFifthCodeGoesOnAFurtherForm",
                      {{1, "C", "1"}, {3, "DD", "2"}, {4, "W", "3"}, {6, "AA", "4"}},
                      {{"C 4.00", "D 400.00", "DD 8.00", "W 12.00"}, {"AA 16.00"}},
                      3,
                      "416.00"},
        BoxTwelveCase{"SevenCodesTakeAFormAndThreeLinesOfAnother",
                      {{1, "C", "1"}, {3, "DD", "2"}, {4, "W", "3"}, {5, "E", "5"}, {6, "AA", "4"}, {7, "EE", "6"}},
                      {{"C 4.00", "D 400.00", "DD 8.00", "W 12.00"}, {"E 20.00", "AA 16.00", "EE 24.00"}},
                      3,
                      "460.00"}),
    RowName());

// --- Further forms: two state lines and four box 12 codes a form ----------------

struct FurtherFormsCase {
    const char *name;
    QStringList furtherStates;      // beyond the first form's CA and NY
    QStringList furtherCodes;       // beyond the first form's C, D, DD and W
    std::vector<QStringList> forms; // each form's states and codes, in box order
};

void PrintTo(const FurtherFormsCase &c, std::ostream *os)
{
    *os << c.name;
}

class FurtherFormsRule : public ::testing::TestWithParam<FurtherFormsCase>
{ };

// A further form takes the next two states and the next four codes together,
// and repeats boxes a to f: no more forms than the longer list needs.
TEST_P(FurtherFormsRule, EachFurtherFormTakesTwoStatesAndFourCodes)
{
    const FurtherFormsCase &c = GetParam();
    W2Boxes statement;
    statement.fields = {{"SocialSecurity", "222-22-2222"},
                        {"ntb_WAGES", "29600.00"},
                        {"State1", "CA"},
                        {"State2", "NY"},
                        {"tb_CA", "C"},
                        {"tb_CB", "D"},
                        {"tb_CC", "DD"},
                        {"tb_CD", "W"}};
    for (const QString &state : c.furtherStates)
        statement.furtherStates.push_back({state, QString(), 100, 1});
    for (const QString &code : c.furtherCodes)
        statement.furtherCodes.push_back({code, 500});
    const std::vector<W2Boxes> forms = W2Figures::forms(statement);
    std::vector<QStringList> shown;
    for (const W2Boxes &form : forms) {
        QStringList items;
        for (const char *outlet : {"State1", "State2", "tb_CA", "tb_CB", "tb_CC", "tb_CD"}) {
            if (!form.field(outlet).isEmpty())
                items.append(form.field(outlet));
        }
        shown.push_back(items);
        EXPECT_TRUE(form.furtherStates.empty() && form.furtherCodes.empty());
        EXPECT_EQ(form.field("SocialSecurity"), "222-22-2222");
    }
    EXPECT_EQ(shown, c.forms);
    for (size_t further = 1; further < forms.size(); ++further) {
        EXPECT_EQ(forms[further].field("ntb_WAGES"), QString()) << further;
        // A code's amount stands beside it; a state's wages and tax beside it.
        EXPECT_EQ(forms[further].field("ntb_AA"), forms[further].field("tb_CA").isEmpty() ? "" : "5.00") << further;
        EXPECT_EQ(forms[further].field("nb_SW1"), forms[further].field("State1").isEmpty() ? "" : "1.00") << further;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, FurtherFormsRule,
    ::testing::Values(
        FurtherFormsCase{"FourCodesAndTwoStatesTakeOneForm", {}, {}, {{"CA", "NY", "C", "D", "DD", "W"}}},
        FurtherFormsCase{"AFifthCode", {}, {"E"}, {{"CA", "NY", "C", "D", "DD", "W"}, {"E"}}},
        FurtherFormsCase{
            "EightCodes", {}, {"E", "F", "G", "H"}, {{"CA", "NY", "C", "D", "DD", "W"}, {"E", "F", "G", "H"}}},
        FurtherFormsCase{"NineCodes",
                         {},
                         {"E", "F", "G", "H", "S"},
                         {{"CA", "NY", "C", "D", "DD", "W"}, {"E", "F", "G", "H"}, {"S"}}},
        FurtherFormsCase{
            "AThirdStateAndAFifthCodeShareAForm", {"TX"}, {"E"}, {{"CA", "NY", "C", "D", "DD", "W"}, {"TX", "E"}}},
        FurtherFormsCase{"FiveStatesAndAFifthCode",
                         {"OR", "TX", "WA"},
                         {"E"},
                         {{"CA", "NY", "C", "D", "DD", "W"}, {"OR", "TX", "E"}, {"WA"}}}),
    RowName());

// --- The year of a paycheck is the year it was paid ------------------------------

struct PayYearCase {
    const char *name;
    const char *dateBasis; // the company's date basis, for the reports
    const char *periodEnd;
    const char *paid;
    int year; // the W-2 year that counts it
};

void PrintTo(const PayYearCase &c, std::ostream *os)
{
    *os << c.name;
}

class PayYearRule : public W2FiguresTest, public ::testing::WithParamInterface<PayYearCase>
{ };

TEST_P(PayYearRule, APaycheckCountsInTheYearItWasPaid)
{
    const PayYearCase &c = GetParam();
    reportDateColumn = QLatin1String(c.dateBasis);
    addEmployee();
    payInState({QStringLiteral("TX"), QLatin1String(c.paid), QStringLiteral("1000.00"), QStringLiteral("0"),
                QLatin1String(c.periodEnd)});
    for (const int year : {2023, 2024}) {
        const bool counts = year == c.year;
        EXPECT_EQ(w2(multiStateSsn, year).field("ntb_WAGES"), counts ? "1000.00" : "0.00") << year;
        EXPECT_EQ(w2(multiStateSsn, year).paychecks, counts ? 1 : 0) << year;
        // Ann and Bob are paid in 2023 only.
        EXPECT_EQ(W3Totals::loadFormData(company.db(), year).CalculatedInfo.nTotalW2Forms,
                  (year == 2023 ? 2 : 0) + (counts ? 1 : 0))
            << year;
    }
}

INSTANTIATE_TEST_SUITE_P(PayDates, PayYearRule,
                         ::testing::Values(PayYearCase{"PaidInJanuaryForDecember", "DateEndPeriod",
                                                       "2023-12-29 00:00:00", "2024-01-05 00:00:00", 2024},
                                           PayYearCase{"PaidInJanuaryOnThePayDateBasis", "DateSubmitted",
                                                       "2023-12-29 00:00:00", "2024-01-05 00:00:00", 2024},
                                           PayYearCase{"PaidInDecemberAhead", "DateEndPeriod", "2024-01-06 00:00:00",
                                                       "2023-12-29 00:00:00", 2023},
                                           PayYearCase{"PaidInTheYearsLastSecond", "DateEndPeriod",
                                                       "2023-12-31 00:00:00", "2023-12-31 23:59:59", 2023},
                                           PayYearCase{"PaidAtMidnightStartingTheYear", "DateEndPeriod",
                                                       "2023-12-31 00:00:00", "2024-01-01 00:00:00", 2024}),
                         RowName());

// --- Large amounts ------------------------------------------------------------------

// Eleven checks of 10,833.33 and a December check of 310,833.33 with its bonus:
// single precision would hold the bonus check as 310,833.34375.
TEST_F(W2FiguresTest, ABonusCheckAbove131072IsSummedToTheCent)
{
    addEmployee();
    for (int month = 1; month <= 11; ++month)
        payInState({QStringLiteral("TX"), QDate(2023, month, 28).toString(Qt::ISODate) + QStringLiteral(" 12:00:00"),
                    QStringLiteral("10833.33")});
    // Social security wages only up to the 160,200 base: 160,200 - 11 x 10,833.33.
    payInState({QStringLiteral("TX"), QStringLiteral("2023-12-28 12:00:00"), QStringLiteral("310833.33"),
                QStringLiteral("0"), QString(), QStringLiteral("41033.37")});
    expectBoxes(
        w2(multiStateSsn),
        {{"ntb_WAGES", "429999.96"}, {"ntb_SoSW", "160200.00"}, {"ntb_MW", "429999.96"}, {"nb_SW1", "429999.96"}});
    const CalculatedInfoStruct totals = W3Totals::loadFormData(company.db(), 2023).CalculatedInfo;
    EXPECT_EQ(FormCents::text(totals.dTotalWages), "669599.96");
    EXPECT_EQ(FormCents::text(totals.dTotalSocialSecurityWages), "347400.00");
    EXPECT_EQ(FormCents::text(totals.dTotalMedicareWages), "669999.96");
    EXPECT_EQ(FormCents::text(totals.dTotalStateWages), "669599.96");
}
