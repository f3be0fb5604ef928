/*
 * Works out one paycheck's state tax by bringing the pay period's amounts to a week, reading the
 * state's table rows and passing them to the arithmetic functions. calculateStateTax() stores its
 * arguments in members, and dispatch() picks the state's route: usually a taxable-wage step, a
 * clamp to 0, then a tax step given that same wage. The steps share the members, so the filing
 * status, allowance counts and factor must be set before they run. Two states rewrite the first
 * allowance count midway, which makes the order of the steps matter there.
 */
#include "tax/StateTaxCalcs.h"

#include "store/CompanyColumns.h"
#include "store/TaxTableColumns.h"
#include "tax/StateTaxTables.h"

#include <QStringList>

namespace Arithmetic = StateTaxArithmetic;
namespace Tables = StateTaxTables;

namespace {

// A row too short to hold the column gives an empty text. That matches none of the known
// frequencies, so the factor becomes 0 and the paycheck ends with no state tax.
QString payFrequencyText(const DataTable::Row &row)
{
    const auto position = size_t(PaycheckRow::PayFrequency);
    return row.size() > position ? row[position].text() : QString();
}

// Deductions and exemptions can exceed the wage. The clamp comes before the bracket lookup, so the
// lookup and the rate both work on 0 and not on a negative wage.
Exact atLeastZero(const Exact &value)
{
    return larger(value, 0);
}

Exact exact(double value)
{
    return Exact::of(value);
}

// The states whose tax is the generic bracket tax of their own table.
bool isGenericState(const QString &code)
{
    static const QStringList ownSteps{QStringLiteral("MO"), QStringLiteral("AL"), QStringLiteral("AR"),
                                      QStringLiteral("UT"), QStringLiteral("CT"), QStringLiteral("MA")};
    // These six have bracket tables but need their own wage step, their own tax step or both. A
    // state added to the list also needs a branch in dispatch(), otherwise its tax becomes 0.
    return Tables::isBracketTable(code) && !ownSteps.contains(code);
}

// Oregon's brackets for wages above 50,000 a year (ORH) or not (ORL).
const Exact oregonHighTableWage = 961.53845_exact;

// Oregon's bracket row: the rate applies above its own amount, not its lower bound.
Arithmetic::Bracket oregonBracket(const Tables::Row &row)
{
    Arithmetic::Bracket b;
    b.divisor = Tables::number(row, OregonBracket::Divisor);
    // A divisor of 0 or less cannot be divided by, so such a row counts as the default bracket.
    if (!(b.divisor > 0))
        return Arithmetic::Bracket();
    // The two money amounts go from the table's basis to a week, while the percentage stays as
    // stored. With a divisor of 52, a base tax of 520 becomes 10 a week.
    b.baseTax = Tables::number(row, OregonBracket::BaseTax) / b.divisor;
    b.ratePercent = Tables::number(row, OregonBracket::RatePercent);
    b.lowerBound = Tables::number(row, OregonBracket::LowerBound) / b.divisor;
    return b;
}

// An amount of a row divided by the row's divisor; 0 when there is no row or
// no divisor.
Exact weeklyAmount(const std::optional<Tables::Row> &row, int amountPosition, int divisorPosition)
{
    if (!row)
        return 0;
    const Exact divisor = Tables::number(*row, divisorPosition);
    // The test comes before the division, so a row with a zero divisor yields 0. For example,
    // 2,600 with a divisor of 52 gives 50 a week.
    return divisor > 0 ? Tables::number(*row, amountPosition) / divisor : Exact();
}

} // namespace

StateTaxCalcs::StateTaxCalcs(const SQLiteDatabase *taxDatabase)
    : m_taxDatabase(taxDatabase)
{ }

// Pay periods per week. The semimonthly and monthly factors are these
// seven-digit decimals, not 24/52 and 12/52.
double StateTaxCalcs::weeklyConversionFactor() const
{
    // The comparison is exact, including upper and lower case. A biweekly gross of 2,000 times 0.5
    // is 1,000 a week, and a weekly tax of 40 divided by 0.5 is 80 for the period.
    const QString frequency = payFrequencyText(row);
    if (frequency == QLatin1String("Daily"))
        return 7.0;
    if (frequency == QLatin1String("Weekly"))
        return 1.0;
    if (frequency == QLatin1String("Biweekly"))
        return 0.5;
    if (frequency == QLatin1String("Semimonthly"))
        return 0.4615384;
    if (frequency == QLatin1String("Monthly"))
        return 0.2307692;
    // 0 marks an unknown frequency. calculateStateTax() must catch it before a step divides by the
    // factor.
    return 0.0;
}

Exact StateTaxCalcs::factor() const
{
    return exact(mWeeklyConvFactor);
}

Exact StateTaxCalcs::weeklyGross() const
{
    // A semimonthly gross of 3,000 gives 3,000 × 0.4615384 = 1,384.6152, kept unrounded so that no
    // cents are lost before the table lookups.
    return factor() * exact(msngGrossIncome);
}

Arithmetic::WeeklyTaxes StateTaxCalcs::weeklyTaxes() const
{
    // The values fill WeeklyTaxes by position, so their order must stay federal, social security,
    // Medicare.
    return {exact(msngFedIncomeTax) * factor(), exact(msngSSTax) * factor(), exact(msngMedicare) * factor()};
}

StateTaxCalcs::BracketSelection StateTaxCalcs::bracketQuery(const Exact &x) const
{
    // The state code doubles as the table name here. Connecticut, Maryland and Oregon also read
    // tables under other names, and those steps name them directly.
    return {mstrStateAbbr, mstrMStatus, x};
}

Arithmetic::Bracket StateTaxCalcs::selectedBracket(const BracketSelection &selection) const
{
    return Tables::bracket(Tables::bracketRow(m_taxDatabase, selection.table, selection.status, selection.wage));
}

// Generic tax of the bracket table (the state's TR3 row of the latest year).
Exact StateTaxCalcs::bracketTax(const BracketSelection &selection, const Exact &x)
{
    // This is the latest row, whereas weeklyTaxableWage() takes its deductions from the first
    // matching row. The credit, minimum tax and low-income limit used below come from this one.
    const auto p = Tables::parameters(Tables::latestParameterRow(m_taxDatabase, mstrStateAbbr, mstrMStatus));
    const auto b = selectedBracket(selection);
    // The selection decides which row applies, and x is the wage the row's rate is applied to.
    // Callers must build both from the same clamped wage.
    const Exact tax = Arithmetic::bracketAmount(b, x, p.credit, exact(msngNumOfAllow1), factor());
    return Arithmetic::finishTax(tax, p, x, mstrStateAbbr == QLatin1String("CA"));
}

Exact StateTaxCalcs::utahTax(const BracketSelection &selection, const Exact &x)
{
    const auto p = Tables::parameters(Tables::firstParameterRow(m_taxDatabase, QStringLiteral("UT"), mstrMStatus));
    const auto b = selectedBracket(selection);
    // Only the rate of the bracket row is passed on; its lower bound and base tax play no part in
    // Utah's formula.
    return Arithmetic::utahTax(mstrMStatus, b.ratePercent, p, x, exact(msngNumOfAllow1), factor());
}

Exact StateTaxCalcs::massachusettsTax(const BracketSelection &selection, const Exact &x)
{
    const auto p = Tables::massachusettsParameters(Tables::massachusettsRow(m_taxDatabase, mstrMStatus));
    const auto b = selectedBracket(selection);
    // The weekly gross goes along with x because the no-withholding limit is compared with the
    // gross, not with the taxable wage.
    return Arithmetic::massachusettsTax(p, b, x, weeklyGross(), factor());
}

Exact StateTaxCalcs::connecticutTax(const BracketSelection &selection, const Exact &x)
{
    if (x <= 0)
        return 0;
    // The credit, add-back and recapture bands are found by gross wage, while the tax bracket is
    // found by the taxable wage in the selection.
    const Exact w = weeklyGross();
    const auto creditRow = Tables::connecticutRow(m_taxDatabase, QStringLiteral("CTC"), mstrMStatus, w);
    // A missing credit row means a credit of 0, so the tax is multiplied by 1 − 0 and stays whole.
    // Missing add-back or recapture rows are treated differently and end the step with no tax.
    const Exact creditFraction = creditRow ? Tables::number(*creditRow, ConnecticutBand::Amount) : Exact();
    const auto b = selectedBracket(selection);
    const auto addBackRow = Tables::connecticutRow(m_taxDatabase, QStringLiteral("CTP"), mstrMStatus, w);
    // The recapture table is banded on annual wages like the others (Circular CT,
    // Table D), so it is looked up with the weekly gross as they are.
    const auto recaptureRow = Tables::connecticutRow(m_taxDatabase, QStringLiteral("CTR"), mstrMStatus, w);
    if (!addBackRow || !recaptureRow)
        return 0; // a code without its tables (E: no withholding)
    return Arithmetic::connecticutTax(b, weeklyAmount(addBackRow, ConnecticutBand::Amount, ConnecticutBand::Divisor),
                                      weeklyAmount(recaptureRow, ConnecticutBand::Amount, ConnecticutBand::Divisor),
                                      creditFraction, x, factor());
}

Exact StateTaxCalcs::louisianaTax()
{
    return Arithmetic::louisianaTax(exact(msngGrossIncome) * factor(), exact(msngNumOfAllow1), exact(msngNumOfAllow2),
                                    factor());
}

Exact StateTaxCalcs::arkansasTax(const BracketSelection &selection, const Exact &x)
{
    const auto p = Tables::parameters(Tables::latestParameterRow(m_taxDatabase, QStringLiteral("AR"), mstrMStatus));
    const auto b = selectedBracket(selection);
    return Arithmetic::arkansasTax(b, p, x, exact(msngNumOfAllow1), factor());
}

Exact StateTaxCalcs::indianaTax(const Exact &x)
{
    const auto parameters = Tables::firstParameterRow(m_taxDatabase, QStringLiteral("IN"), mstrMStatus);
    // Without a parameter row the tax is still computed, just not rounded to dollars.
    const bool rounds = parameters && Tables::flag(*parameters, TR3::RoundsToDollars);
    Exact ratePercent;
    if (const auto county = Tables::countyRow(m_taxDatabase, QStringLiteral("IN"), mstrCountyCode)) {
        // Both rates are percentages of the same wage, so they can simply be added: 3 for the
        // state and 1 for the county make 4, or 20 on a weekly wage of 500.
        ratePercent
            = Tables::number(*county, IndianaCounty::CountyRate) + Tables::number(*county, IndianaCounty::StateRate);
    } else if (const auto any = Tables::firstCountyRow(m_taxDatabase, QStringLiteral("IN"))) {
        // No county of Indiana: the state rate, which every row carries, alone.
        ratePercent = Tables::number(*any, IndianaCounty::StateRate);
    }
    return Arithmetic::indianaTax(ratePercent, rounds, x, factor());
}

Exact StateTaxCalcs::marylandTax(const Exact &x)
{
    const auto parameters = Tables::firstParameterRow(m_taxDatabase, QStringLiteral("MD"), mstrMStatus);
    const auto bracketRow = Tables::bracketRow(m_taxDatabase, QStringLiteral("MDR"), mstrMStatus, x);
    // Both rows are needed: one carries the rounding flag and the threshold, the other the state
    // rate.
    if (!parameters || !bracketRow)
        return 0;
    const bool rounds = Tables::flag(*parameters, TR3::RoundsToDollars);
    const Exact threshold = weeklyAmount(parameters, TR3::LowIncome, TR3::Divisor);
    // Without a Maryland county the state tax is still due, with no local part.
    const auto county = Tables::countyRow(m_taxDatabase, QStringLiteral("MD"), mstrCountyCode);
    const Exact countyPercent = county ? Tables::number(*county, MarylandCounty::LocalRate) : Exact();
    return Arithmetic::marylandTax(Tables::bracket(bracketRow), countyPercent, rounds, threshold, x, factor());
}

Exact StateTaxCalcs::weeklyTaxableWage()
{
    // A married Californian whose two allowance counts add up to at least 2, such as 1 and 1,
    // takes the parameters stored under status M2. Only the row changes; mstrMStatus stays M for
    // the taxable-wage function and the later bracket lookup.
    const bool californiaMarried = mstrStateAbbr == QLatin1String("CA") && mstrMStatus == QLatin1String("M")
        && msngNumOfAllow1 + msngNumOfAllow2 >= 2.0;
    const auto parameterRow = californiaMarried
        ? Tables::exactParameterRow(m_taxDatabase, mstrStateAbbr, QStringLiteral("M2"))
        : Tables::firstParameterRow(m_taxDatabase, mstrStateAbbr, mstrMStatus);
    const auto p = Tables::parameters(parameterRow);
    const Exact w = weeklyGross();
    // The percentages apply to weekly amounts, so the period's taxes are converted as well; mixing
    // period taxes with a weekly gross would misstate the deductions for any factor other than 1.
    const auto d = Arithmetic::percentageDeductions(p, w, weeklyTaxes());
    return Arithmetic::genericTaxableWage(mstrStateAbbr, mstrMStatus, p, w, d, exact(msngNumOfAllow1),
                                          exact(msngNumOfAllow2));
}

Exact StateTaxCalcs::indianaTaxableWage()
{
    const auto parameterRow = Tables::firstParameterRow(m_taxDatabase, QStringLiteral("IN"), mstrMStatus);
    const auto p = Tables::parameters(parameterRow);
    const Exact w = weeklyGross();
    const auto d = Arithmetic::percentageDeductions(p, w, weeklyTaxes());
    // Each adopted dependent is a further 3,000 a year (Departmental Notice 1).
    const Exact adopted = parameterRow ? 3000 : 0;
    return Arithmetic::indianaTaxableWage(p, w, d, exact(msngNumOfAllow1), exact(msngNumOfAllow2),
                                          exact(msngNumOfAllow3), adopted);
}

Exact StateTaxCalcs::alabamaTaxableWage()
{
    const auto p = Tables::parameters(Tables::firstParameterRow(m_taxDatabase, QStringLiteral("AL"), mstrMStatus));
    const Exact w = weeklyGross();
    const auto d = Arithmetic::percentageDeductions(p, w, weeklyTaxes());
    // The standard deduction is banded by filing status and gross wage, the dependent exemption by
    // gross wage alone. Either one counts as 0 when its row is missing.
    const Exact standard = weeklyAmount(Tables::alabamaStandardRow(m_taxDatabase, mstrMStatus, w),
                                        TRALO::StandardDeduction, TRALO::Divisor);
    const Exact dependent
        = weeklyAmount(Tables::alabamaDependentRow(m_taxDatabase, w), TRALD::DependentExemption, TRALD::Divisor);
    return Arithmetic::alabamaTaxableWage(p, w, d, standard, dependent, exact(msngNumOfAllow1));
}

Exact StateTaxCalcs::connecticutTaxableWage()
{
    const Exact w = weeklyGross();
    const auto exemptionRow = Tables::connecticutRow(m_taxDatabase, QStringLiteral("CTE"), mstrMStatus, w);
    const Exact exemption = weeklyAmount(exemptionRow, ConnecticutBand::Amount, ConnecticutBand::Divisor);
    // With no exemption row the whole gross is taxable. An exemption above the wage gives 0, and
    // connecticutTax() then returns before it reads a table.
    return atLeastZero(w - exemption);
}

Exact StateTaxCalcs::oregonTaxableWage()
{
    // Only a single filer with fewer than three allowances uses the S row; every other status, and
    // a single filer with three or more, uses M.
    const QString letter
        = msngNumOfAllow1 < 3.0 && mstrMStatus == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("M");
    auto p = Tables::parameters(Tables::firstParameterRow(m_taxDatabase, QStringLiteral("OR"), letter));
    // This must happen before percentageDeductions(), so that the federal tax deduction is not
    // already limited when the wage-based cap is applied.
    p.federalCap = 0; // the cap comes from the [OR] table, by wage
    const Exact w = weeklyGross();
    const auto d = Arithmetic::percentageDeductions(p, w, weeklyTaxes());
    // A single filer keeps the single phase-out of the federal tax subtraction
    // also with three or more allowances (150-206-436, 2023).
    const QString capLetter = mstrMStatus == QLatin1String("S") ? QStringLiteral("S") : letter;
    const auto capRow = Tables::bracketRow(m_taxDatabase, QStringLiteral("OR"), capLetter, w);
    const Exact cap = weeklyAmount(capRow, OregonLimit::Limit, OregonLimit::Divisor);
    return Arithmetic::oregonTaxableWage(p, w, d, cap, exact(msngNumOfAllow1), exact(msngNumOfAllow2));
}

Exact StateTaxCalcs::massachusettsTaxableWage()
{
    const auto p = Tables::massachusettsParameters(Tables::massachusettsRow(m_taxDatabase, mstrMStatus));
    const Exact fica = Arithmetic::massachusettsFicaDeduction(exact(msngSSTax), exact(msngMedicare),
                                                              exact(msngSSTaxYTD), exact(msngMedicareYTD), factor());
    // A married filer's count is raised in the member itself, so 1 becomes 4. A second call on the
    // same instance would add 3 again.
    if (mstrMStatus == QLatin1String("M"))
        msngNumOfAllow1 = msngNumOfAllow1 + 3.0;
    return Arithmetic::massachusettsTaxableWage(p, weeklyGross(), fica, exact(msngNumOfAllow1), exact(msngNumOfAllow2));
}

Exact StateTaxCalcs::missouriTaxableWage()
{
    const auto p = Tables::parameters(Tables::firstParameterRow(m_taxDatabase, QStringLiteral("MO"), mstrMStatus));
    const Exact w = weeklyGross();
    const auto d = Arithmetic::percentageDeductions(p, w, weeklyTaxes());
    return Arithmetic::missouriTaxableWage(p, w, d, exact(msngNumOfAllow1));
}

Exact StateTaxCalcs::oregonTax(const Exact &x)
{
    const auto p = Tables::parameters(Tables::latestParameterRow(m_taxDatabase, QStringLiteral("OR"), mstrMStatus));
    const Exact w = weeklyGross();
    // The table is chosen by gross wage, the row in it by taxable wage. A weekly gross of 961.54
    // is above the limit and reads ORH, while 961.53 reads ORL.
    const QString table = w > oregonHighTableWage ? QStringLiteral("ORH") : QStringLiteral("ORL");
    // A single filer with three or more allowances reads the M brackets. The letter must be
    // settled before the count is reduced below, since a reduced count could turn M back into S.
    const QString letter
        = mstrMStatus == QLatin1String("S") && msngNumOfAllow1 >= 3.0 ? QStringLiteral("M") : mstrMStatus;
    const auto bracket = Tables::bracketRow(m_taxDatabase, table, letter, x);
    if (!bracket)
        return 0;
    // The reduced count replaces the member so that the credits in the next call use it. The
    // taxable wage was already worked out with the original count.
    msngNumOfAllow1 = Arithmetic::oregonAllowances(mstrMStatus, w, exact(msngNumOfAllow1)).toDouble();
    return Arithmetic::oregonTax(oregonBracket(*bracket), p, x, exact(msngNumOfAllow1), factor());
}

Exact StateTaxCalcs::genericStateTax()
{
    const Exact x = atLeastZero(weeklyTaxableWage());
    // One clamped wage serves both the row lookup and the tax, so the chosen bracket always fits
    // the amount taxed.
    return bracketTax(bracketQuery(x), x);
}

// Nebraska's minimum withholding (Circular EN, 2023): half of what a single
// employee with one allowance (single and head of household filers) or a
// married employee with two would have withheld from the same wages.
Exact StateTaxCalcs::nebraskaTax()
{
    const Exact tax = genericStateTax();
    // Dividing by the factor turns the weekly gross back into the period's, to match the tax. A
    // biweekly gross of 2,000 gives 0.015 × 1,000 / 0.5 = 30, so a tax of 30 or more is returned
    // as it is.
    if (tax >= 0.015_exact * weeklyGross() / factor())
        return tax;
    // The comparison runs on a copy, which keeps the wages, taxes and factor but leaves this
    // employee's status and counts untouched.
    StateTaxCalcs reference = *this;
    const bool married = mstrMStatus == QLatin1String("M");
    reference.mstrMStatus = married ? QStringLiteral("M") : QStringLiteral("S");
    reference.msngNumOfAllow1 = married ? 2.0 : 1.0;
    reference.msngNumOfAllow2 = 0.0;
    // The copy runs genericStateTax(), not nebraskaTax(), so the minimum is not applied to the
    // reference itself. With a biweekly gross of 2,000, a tax of 20 is below 30; a reference tax
    // of 50 raises it to 25.
    return Arithmetic::nebraskaMinimum(tax, weeklyGross(), reference.genericStateTax(), factor());
}

Exact StateTaxCalcs::dispatch(double statePercentage)
{
    const QString &code = mstrStateAbbr;
    // Nebraska has to be tested first. isGenericState() does not exclude it, so a later test could
    // let it through without its minimum.
    if (code == QLatin1String("NE"))
        return nebraskaTax();
    if (isGenericState(code))
        return genericStateTax();
    // Missouri and Alabama have their own taxable wage but share the generic bracket tax. Arkansas
    // and Utah are the reverse: the generic wage with their own tax step.
    if (code == QLatin1String("MO")) {
        const Exact x = atLeastZero(missouriTaxableWage());
        return bracketTax(bracketQuery(x), x);
    }
    if (code == QLatin1String("AL")) {
        const Exact x = atLeastZero(alabamaTaxableWage());
        return bracketTax(bracketQuery(x), x);
    }
    if (code == QLatin1String("AR")) {
        const Exact x = atLeastZero(weeklyTaxableWage());
        return arkansasTax(bracketQuery(x), x);
    }
    if (code == QLatin1String("UT")) {
        const Exact x = atLeastZero(weeklyTaxableWage());
        return utahTax(bracketQuery(x), x);
    }
    if (code == QLatin1String("MD"))
        return marylandTax(atLeastZero(weeklyTaxableWage()));
    if (code == QLatin1String("IN"))
        return indianaTax(atLeastZero(indianaTaxableWage()));
    if (code == QLatin1String("MA")) {
        const Exact x = atLeastZero(massachusettsTaxableWage());
        return massachusettsTax(bracketQuery(x), x);
    }
    if (code == QLatin1String("CT")) {
        const Exact x = atLeastZero(connecticutTaxableWage());
        return connecticutTax(bracketQuery(x), x);
    }
    // Oregon gets no selection, because its table and status letter depend on the gross wage and
    // the allowance count, which oregonTax() looks at itself.
    if (code == QLatin1String("OR"))
        return oregonTax(atLeastZero(oregonTaxableWage()));
    // Louisiana skips the taxable-wage step and works from the gross wage. Its result is not
    // clamped here and may be negative.
    if (code == QLatin1String("LA"))
        return louisianaTax();
    // The percentage applies directly to the period's gross, so no weekly conversion is needed:
    // 2.5 percent of 2,000 is 50.
    if (code == QLatin1String("AZ"))
        return exact(statePercentage) / 100 * exact(msngGrossIncome);
    // A state code without a branch above has no withholding.
    return 0;
}

Exact StateTaxCalcs::calculateStateTax(const QString &ssn, const QString &stateAbbr, const QString &countyCode,
                                       double numOfAllow1, double numOfAllow2, double numOfAllow3, double grossIncome,
                                       double fedIncomeTax, double ssTax, double medicare, double statePercentage,
                                       const QString &maritalStatus, const QString &residentStatus, int taxYear,
                                       double ssTaxYTD, double medicareYTD)
{
    // The steps take their inputs from members, so these are stored before anything is computed.
    // The working row and the weekly factor are not set here; the caller must have set them
    // already.
    mstrSSN = ssn;
    mstrStateAbbr = stateAbbr;
    mstrCountyCode = countyCode;
    msngNumOfAllow1 = numOfAllow1;
    msngNumOfAllow2 = numOfAllow2;
    msngNumOfAllow3 = numOfAllow3;
    mintTaxTableYear = taxYear;
    msngGrossIncome = grossIncome;
    msngFedIncomeTax = fedIncomeTax;
    msngMedicare = medicare;
    msngSSTax = ssTax;
    msngMedicareYTD = medicareYTD;
    msngSSTaxYTD = ssTaxYTD;
    mstrMStatus = maritalStatus;
    mstrResidentStatusState = residentStatus;
    mstrPayrollType = payFrequencyText(row);

    // Written as a negated comparison, the test also stops a NaN gross, which a plain <= 0 would
    // let pass.
    if (!(msngGrossIncome > 0.0))
        return 0;
    // A paycheck without a known pay frequency has no weekly basis: no state tax.
    if (!(mWeeklyConvFactor > 0.0))
        return 0;
    // From here on the gross and the factor are both above 0, which the steps rely on when they
    // divide a weekly tax by the factor.
    return dispatch(statePercentage);
}
