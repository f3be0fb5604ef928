#include "tax/StateTaxCalcs.h"

namespace {

// Position of the pay frequency (S127) in the paycheck row.
constexpr std::size_t payFrequencyPosition = 81;

QString payFrequencyText(const DataTable::Row &row)
{
    return row.size() > payFrequencyPosition ? row[payFrequencyPosition].text() : QString();
}

} // namespace

// Pay periods per week. The semimonthly and monthly factors are these
// seven-digit decimals, not 24/52 and 12/52.
float StateTaxCalcs::weeklyConversionFactor() const
{
    const QString frequency = payFrequencyText(row);
    if (frequency == QLatin1String("Daily"))
        return 7.0f;
    if (frequency == QLatin1String("Weekly"))
        return 1.0f;
    if (frequency == QLatin1String("Biweekly"))
        return 0.5f;
    if (frequency == QLatin1String("Semimonthly"))
        return 0.4615384f;
    if (frequency == QLatin1String("Monthly"))
        return 0.2307692f;
    return 0.0f;
}

float StateTaxCalcs::calculateStateTax(const QString &ssn, const QString &stateAbbr, const QString &countyCode,
                                       float numOfAllow1, float numOfAllow2, float numOfAllow3,
                                       float grossIncome, float fedIncomeTax, float ssTax, float medicare,
                                       float /*statePercentage*/, const QString &maritalStatus,
                                       const QString &residentStatus, int taxYear,
                                       float ssTaxYTD, float medicareYTD)
{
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
    return 0.0f;
}
