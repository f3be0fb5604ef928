#include "tax/PayrollCalcs.h"

#include "platform/Clock.h"
#include "store/CompanyColumns.h"
#include "store/Globals.h"
#include "store/Helpers.h"
#include "store/NumberReading.h"
#include "tax/PayPeriod.h"
#include "tax/PayrollQueries.h"
#include "tax/StateTaxCalcs.h"
#include "tax/TaxArithmetic.h"
#include "tax/TaxTableQueries.h"

namespace {

using namespace PayrollQueries;

constexpr double exemptAllowances = 99.0;

// A cell (a sum of stored figures) exactly, as its text reads.
Exact exactCell(const Cell &cell)
{
    return Exact::ofText(cell.text());
}

// A figure as the exact decimal it stands for.
Exact exact(double value)
{
    return Exact::of(value);
}

// "Single" gives S, "Married" M, any other text (also empty) H.
QString federalStatusLetter(const QString &status)
{
    if (status == QLatin1String("Single"))
        return QStringLiteral("S");
    if (status == QLatin1String("Married"))
        return QStringLiteral("M");
    return QStringLiteral("H");
}

// The states whose withholding certificate treats married filing separately
// apart from married (Alabama's A-4: the single brackets, the 1,500 personal
// exemption and a standard deduction of its own); elsewhere the status shares
// the key "M", which those states' tables give to married filing separately.
bool keysSeparateFilersApart(const QString &state)
{
    return state == QLatin1String("AL");
}

// The state filing-status key handed to StateTaxCalcs; a text not in the list
// is handed over unchanged.
QString stateStatusKey(const QString &state, const QString &status)
{
    if (status == QLatin1String("Married (Filing Seperates)") && keysSeparateFilersApart(state))
        return QStringLiteral("MS");
    static const std::pair<const char *, const char *> keys[] = {
        {"Zero Exemptions", "O"},        {"Single", "S"},
        {"Head of Household", "H"},      {"Married", "M"},
        {"Married (Dual Incomes)", "B"}, {"Married (Filing Seperates)", "M"},
        {"Married (Filing Joint)", "J"},
    };
    for (const auto &[text, key] : keys) {
        if (status == QLatin1String(text))
            return QString::fromLatin1(key);
    }
    return status;
}

// The hours of journal rows of one type ("1" paid time off, "2" vacation);
// the last such row counts, 0 when there is none.
Exact journalTypeHours(const DataTable &table, const QString &type)
{
    Exact hours;
    for (int r = 0; r < table.rowCount(); ++r) {
        if (table.cell(r, JournalType).text() == type)
            hours = exactCell(table.cell(r, TotalHours1));
    }
    return hours;
}

const QString ptoType = QStringLiteral("1");
const QString vacationType = QStringLiteral("2");

} // namespace

PayrollCalcs::PayrollCalcs(const SQLiteDatabase *companyDatabase, const SQLiteDatabase *taxDatabase)
    : mYTDDate(Clock::now())
    , mYTDYear(taxTableYear)
    , m_companyDatabase(companyDatabase)
    , m_taxDatabase(taxDatabase)
{ }

PayrollCalcs::~PayrollCalcs() = default;

QString PayrollCalcs::rowText(int position) const
{
    return position >= 0 && position < int(row.size()) ? row[position].text() : QString();
}

double PayrollCalcs::rowNumber(int position) const
{
    return NumberReading::strictDouble(rowText(position));
}

bool PayrollCalcs::rowFlag(int position) const
{
    return parseBool(rowText(position));
}

QString PayrollCalcs::payFrequency() const
{
    return rowText(PaycheckRow::S127);
}

// Called once the caller has set row, mYTDDate and mYTDYear.
void PayrollCalcs::loadEmployeeData()
{
    using namespace PaycheckRow;
    mblnCollectFedIncomeTax = rowFlag(F114);
    mblnCollectFedUnempTax = rowFlag(F115);
    mblnCollectMedicareTax = rowFlag(F119);
    mblnCollectSocialSecurityTax = rowFlag(F118);
    mblnCollectStateIncomeTax = rowFlag(F116);
    mblnCollectStateUnempTax = rowFlag(F117);

    msngFedIncomeTaxAdd = rowNumber(F121);
    msngStateIncomeTaxAdd = rowNumber(F122);
    msngStateTaxPctFedTax = rowNumber(F120);
    msngNumOfAllow = rowNumber(F107);
    msngStateNumOfAllow = rowNumber(F112);
    msngStateNumOfAllow1 = rowNumber(F113);
    msngStateNumOfAllow3 = rowNumber(allowance3);

    mstrMaritalStatus = federalStatusLetter(rowText(F106));

    mstrStateMaritalStatus = rowText(F110);
    mstrResidentStatusState = rowText(F111);
    mstrStateAbbr = rowText(WHState);
    mstrCountyAbbr = rowText(F109);
    mstrSSN = rowText(SSN);

    msngUD1Input = rowNumber(F1231);
    msngUD2Input = rowNumber(F1232);
    msngUD3Input = rowNumber(F1233);
    msngUD4Input = rowNumber(F1234);
    msngUD5Input = rowNumber(F1235);
    msngUD6Input = rowNumber(F1236);
    msngUD7Input = rowNumber(F1237);
    msngStateUnempTaxRate = rowNumber(S116);
    msngStateUnempWageLimit = rowNumber(S117);
    msngSalaryAnnual = rowNumber(F102);
    msngPayRatePerHr = rowNumber(F100);
    msngPayRateSickHr = rowNumber(SickRate);
    msngPayRateVacationHr = rowNumber(VacationRate);
    msngOTMultiplier = rowNumber(F101);
    msngHrsRegular = rowNumber(S100);
    msngHrsOT = rowNumber(S101);
    msngHrsSick = rowNumber(S103);
    msngHrsVacation = rowNumber(S102);

    mblnSalary = rowFlag(F125);
    msngLocalIncomeTax = rowNumber(S113);
    msngPTOAccRate = rowNumber(PTOAccRate);
    msngVacAccRate = rowNumber(VacAccRate);
    msngPTOCap = rowNumber(PTOCapHours);
    msngVacCap = rowNumber(VacCapHours);

    mdtPayrollSumsYTD = queryPayrollSumsYTD();
    mdtAccuraHoursYTD = queryAccrualHoursAddedYTD();
    mdtAccuraHoursUsedYTD = queryAccrualHoursUsedYTD();

    mUsing2019W4 = rowFlag(pre2019w4);
    mblnTwoJobs = rowFlag(Step2c);
    mClaimDependents = rowNumber(Step3);
    mOtherIncome = rowNumber(Step4a);
    mDeduction = rowNumber(Step4b);
}

DataTable PayrollCalcs::queryPayrollSumsYTD() const
{
    const QString leaveOut = mLeaveOutSamePeriodEnd ? rowText(PaycheckRow::DateEndPeriod) : QString();
    return payrollSums(companyDatabase(), mstrSSN, mYTDDate, mYTDYear, leaveOut, mSumsDate);
}

DataTable PayrollCalcs::queryAccrualHoursAddedYTD() const
{
    return journalHours(companyDatabase(), mstrSSN, mYTDYear, true);
}

DataTable PayrollCalcs::queryAccrualHoursUsedYTD() const
{
    return journalHours(companyDatabase(), mstrSSN, mYTDYear, false);
}

// --- Social security, Medicare, income taxes ---

// The social security wages so far are read exactly, as stored, so the wages
// left below the base come out to the cent.
double PayrollCalcs::socialSecurityTaxableIncome(int taxYear, double gross, const Deductions &deductions) const
{
    const double fica = ficaTaxableIncome(gross, deductions);
    const Exact wageBase = TaxTableQueries::ficaRate(taxDatabase(), QStringLiteral("SS"), taxYear).wageBase;
    return TaxArithmetic::socialSecurityWages(exact(fica), exactSum(SGSI5), wageBase);
}

double PayrollCalcs::socialSecurityWageBase(int taxYear) const
{
    return TaxTableQueries::ficaRate(taxDatabase(), QStringLiteral("SS"), taxYear).wageBase.toDouble();
}

double PayrollCalcs::socialSecurityTax(int taxYear, double wages) const
{
    return cappedSocialSecurityTax(taxYear, QStringLiteral("SS"), ytdSocialSecurityTax(), wages);
}

double PayrollCalcs::employerSocialSecurityTax(int taxYear, double wages) const
{
    return cappedSocialSecurityTax(taxYear, QStringLiteral("SSE"), ytdEmployerSocialSecurityTax(), wages);
}

double PayrollCalcs::cappedSocialSecurityTax(int taxYear, const QString &kind, double ytdTax, double wages) const
{
    if (!mblnCollectSocialSecurityTax)
        return 0.0;
    const TaxTableQueries::FicaRate fica = TaxTableQueries::ficaRate(taxDatabase(), kind, taxYear);
    return TaxArithmetic::cappedTax(fica.rate, fica.wageBase, exact(ytdTax), exact(wages));
}

double PayrollCalcs::medicareTax(int taxYear, double wages) const
{
    if (!mblnCollectMedicareTax)
        return 0.0;
    const Exact rate = TaxTableQueries::ficaRate(taxDatabase(), QStringLiteral("M"), taxYear).rate;
    return TaxArithmetic::medicareTax(rate, exact(wages));
}

double PayrollCalcs::additionalMedicareTax(double wages, double ytdMedicareWages) const
{
    if (!mblnCollectMedicareTax)
        return 0.0;
    return TaxArithmetic::additionalMedicareTax(exact(wages), exact(ytdMedicareWages));
}

// Pub 15-T (2023), Worksheet 1A, percentage method for automated payroll
// systems: on the Adjusted Annual Wage Amount, worked out exactly, so that a
// withholding of an exact half cent rounds up as the worksheet rounds it.
double PayrollCalcs::federalIncomeTax(int taxYear, double wages) const
{
    if (!mblnCollectFedIncomeTax)
        return 0.0;
    const Exact extra = exact(msngFedIncomeTaxAdd);
    const QString frequency = payFrequency();
    const int periods = PayPeriod::periodsPerYear(frequency);
    if (msngNumOfAllow == exemptAllowances || periods == 0)
        return TaxArithmetic::extraOnly(extra);

    if (mUsing2019W4) {
        const Exact allowance = TaxTableQueries::allowanceValue(taxDatabase(), frequency, taxYear);
        const Exact annual
            = TaxArithmetic::allowanceAdjustedAnnualWage(exact(wages), periods, exact(msngNumOfAllow), allowance);
        if (!(annual > 0))
            return TaxArithmetic::extraOnly(extra);
        const QString key = TaxArithmetic::bracketKey(mstrMaritalStatus, false);
        const auto bracket = TaxTableQueries::federalBracket(taxDatabase(), key, frequency,
                                                             TaxArithmetic::perPeriodWage(annual, periods));
        return TaxArithmetic::allowanceMethodTax(extra, bracket, annual, periods);
    }

    const Exact standard = TaxArithmetic::standardAmount(mstrMaritalStatus, mblnTwoJobs);
    const Exact annual
        = TaxArithmetic::w4AdjustedAnnualWage(exact(wages), periods, exact(mOtherIncome), standard, exact(mDeduction));
    if (!(annual > 0))
        return TaxArithmetic::extraOnly(extra);
    const QString key = TaxArithmetic::bracketKey(mstrMaritalStatus, mblnTwoJobs);
    const auto bracket
        = TaxTableQueries::federalBracket(taxDatabase(), key, frequency, TaxArithmetic::perPeriodWage(annual, periods));
    return TaxArithmetic::w4MethodTax(extra, bracket, annual, periods, exact(mClaimDependents));
}

double PayrollCalcs::stateIncomeTax(int taxYear, double stateWages, double federalTax, double socialSecurityTax,
                                    double medicareTax) const
{
    if (!mblnCollectStateIncomeTax)
        return 0.0;
    Exact amount;
    if (msngStateNumOfAllow != exemptAllowances) {
        StateTaxCalcs state(taxDatabase());
        state.row = row;
        state.mWeeklyConvFactor = state.weeklyConversionFactor();
        amount
            = state.calculateStateTax(mstrSSN, mstrStateAbbr, mstrCountyAbbr, msngStateNumOfAllow, msngStateNumOfAllow1,
                                      msngStateNumOfAllow3, stateWages, federalTax, socialSecurityTax, medicareTax,
                                      msngStateTaxPctFedTax, stateStatusKey(mstrStateAbbr, mstrStateMaritalStatus),
                                      mstrResidentStatusState, taxYear, ytdSocialSecurityTax(), ytdMedicareTax());
    }
    return larger(exact(msngStateIncomeTaxAdd) + amount, 0).cents();
}

// --- Deductions, taxable wages, unemployment taxes, pay period ---

double PayrollCalcs::deductionInput(int n) const
{
    const std::array<double, 7> inputs{msngUD1Input, msngUD2Input, msngUD3Input, msngUD4Input,
                                       msngUD5Input, msngUD6Input, msngUD7Input};
    return n >= 1 && n <= int(inputs.size()) ? inputs[n - 1] : 0.0;
}

double PayrollCalcs::deductionAmount(int n, const QDateTime &checkDate, double gross) const
{
    const int year = checkDate.date().year();
    Exact input = exact(deductionInput(n));
    Exact annualLimit;
    const DataTable setting = deductionSetting(companyDatabase(), n);
    if (setting.rowCount() > 0) {
        // A deduction the company has switched off withholds nothing.
        if (!parseBool(setting.cell(0, T102::Enabled).text()))
            return 0.0;
        annualLimit = Exact::ofText(setting.cell(0, T102::AnnualLimit).text());
        if (parseBool(setting.cell(0, T102::PctofIncome).text()))
            input = TaxArithmetic::percentOfGross(input, exact(gross));
    }
    return TaxArithmetic::limitedDeduction(input, annualLimit, exact(ytdDeduction(n, year)));
}

double PayrollCalcs::ytdDeduction(int n, int taxYear) const
{
    if (n < 1 || n > T102::DeductionCount)
        return 0.0;
    const QString year = QString::number(taxYear);
    Exact total;
    for (int r = 0; r < mdtPayrollSumsYTD.rowCount(); ++r) {
        if (mdtPayrollSumsYTD.cell(r, TaxYear0).text() == year)
            total = exactCell(mdtPayrollSumsYTD.cell(r, SU1V20 + n - 1));
    }
    return total.cents();
}

double PayrollCalcs::taxableIncome(double gross, const Deductions &deductions, TaxedWages wages) const
{
    return TaxArithmetic::taxableWages(exact(gross), deductions,
                                       DeductionTreatment::reduces(deductionSettings(companyDatabase()), wages));
}

double PayrollCalcs::federalTaxableIncome(double gross, const Deductions &deductions) const
{
    return taxableIncome(gross, deductions, TaxedWages::Federal);
}

double PayrollCalcs::stateTaxableIncome(double gross, const Deductions &deductions) const
{
    return taxableIncome(gross, deductions, TaxedWages::State);
}

double PayrollCalcs::ficaTaxableIncome(double gross, const Deductions &deductions) const
{
    return taxableIncome(gross, deductions, TaxedWages::Fica);
}

double PayrollCalcs::federalUnemploymentTax(double wages, double rate, double wageLimit) const
{
    if (!mblnCollectFedUnempTax)
        return 0.0;
    // Form 940 instructions (2023): 6.0% before the state credit.
    const Exact futaRate = rate < 0.0 ? 0.06_exact : exact(rate);
    return TaxArithmetic::unemploymentTax(futaRate, exact(wageLimit), exact(ytdFicaTaxableIncome()), exact(wages));
}

double PayrollCalcs::stateUnemploymentTax(double wages) const
{
    if (!mblnCollectStateUnempTax)
        return 0.0;
    return TaxArithmetic::unemploymentTax(exact(msngStateUnempTaxRate) / 100, exact(msngStateUnempWageLimit),
                                          exact(ytdFicaTaxableIncome()), exact(wages));
}

double PayrollCalcs::payPeriodFraction() const
{
    return PayPeriod::fraction(payFrequency());
}

double PayrollCalcs::payPeriodHours() const
{
    return PayPeriod::hours(payFrequency());
}

// --- Year-to-date figures ---

// A sum of stored figures in double precision is rounded to cents once.
double PayrollCalcs::sumsColumn(int position) const
{
    return exactSum(position).cents();
}

Exact PayrollCalcs::exactSum(int position) const
{
    return mdtPayrollSumsYTD.rowCount() == 0 ? Exact() : exactCell(mdtPayrollSumsYTD.cell(0, position));
}

double PayrollCalcs::ytdGrossIncome() const
{
    return sumsColumn(SGI2);
}
double PayrollCalcs::ytdFederalTaxableIncome() const
{
    return sumsColumn(SGTI3);
}
double PayrollCalcs::ytdFicaTaxableIncome() const
{
    return sumsColumn(SGFTI4);
}
double PayrollCalcs::ytdSocialSecurityTaxableIncome() const
{
    return sumsColumn(SGSI5);
}
double PayrollCalcs::ytdSalaryPay() const
{
    return sumsColumn(SPS6);
}
double PayrollCalcs::ytdRegularPay() const
{
    return sumsColumn(SPR7);
}
double PayrollCalcs::ytdOvertimePay() const
{
    return sumsColumn(SPO8);
}
double PayrollCalcs::ytdVacationPay() const
{
    return sumsColumn(SPV9);
}
double PayrollCalcs::ytdSickPay() const
{
    return sumsColumn(SPSK10);
}
double PayrollCalcs::ytdMedicareTax() const
{
    return sumsColumn(SMT11);
}
double PayrollCalcs::ytdFederalUnemploymentTax() const
{
    return sumsColumn(SFU12);
}
double PayrollCalcs::ytdStateUnemploymentTax() const
{
    return sumsColumn(SSU13);
}
double PayrollCalcs::ytdSocialSecurityTax() const
{
    return sumsColumn(SST14);
}
double PayrollCalcs::ytdFederalIncomeTax() const
{
    return sumsColumn(SIT15);
}
double PayrollCalcs::ytdStateIncomeTax() const
{
    return sumsColumn(SSIT16);
}
double PayrollCalcs::ytdLocalIncomeTax() const
{
    return sumsColumn(SLIT17);
}
double PayrollCalcs::ytdEmployerSocialSecurityTax() const
{
    return sumsColumn(SESS18);
}
double PayrollCalcs::ytdEmployerMedicareTax() const
{
    return sumsColumn(SEM19);
}
double PayrollCalcs::ytdUDPay1() const
{
    return sumsColumn(SUP1V27);
}
double PayrollCalcs::ytdUDPay2() const
{
    return sumsColumn(SUP2V28);
}
double PayrollCalcs::ytdUDPay3() const
{
    return sumsColumn(SUP3V29);
}
double PayrollCalcs::ytdUDPay4() const
{
    return sumsColumn(SUP4V30);
}
double PayrollCalcs::ytdUDPay5() const
{
    return sumsColumn(SUP5V31);
}
double PayrollCalcs::ytdNetPay() const
{
    return sumsColumn(SumOfNetIncome32);
}

// --- Accruals ---

// Hours as the paychecks and the journal hold them, summed exactly.
double PayrollCalcs::ptoHoursAccruedYTD() const
{
    return (exactSum(SumOfPTO33) + journalTypeHours(mdtAccuraHoursYTD, ptoType)).toDouble();
}

double PayrollCalcs::ptoHoursUsedYTD() const
{
    return journalTypeHours(mdtAccuraHoursUsedYTD, ptoType).toDouble();
}

double PayrollCalcs::vacationHoursAccruedYTD() const
{
    return (exactSum(SumOfVac34) + journalTypeHours(mdtAccuraHoursYTD, vacationType)).toDouble();
}

double PayrollCalcs::vacationHoursUsedYTD() const
{
    return journalTypeHours(mdtAccuraHoursUsedYTD, vacationType).toDouble();
}

// Salaried employees accrue on the period's working hours; hourly employees on
// regular and overtime hours (not sick or vacation hours).
double PayrollCalcs::hoursAccruedThisCheck(double rate, double cap, double accruedSoFar) const
{
    const Exact worked = mblnSalary ? exact(payPeriodHours()) : exact(msngHrsRegular) + exact(msngHrsOT);
    return TaxArithmetic::hoursAccrued(exact(rate), worked, exact(accruedSoFar), exact(cap));
}

double PayrollCalcs::ptoHoursAccruedThisCheck() const
{
    return hoursAccruedThisCheck(msngPTOAccRate, msngPTOCap, ptoHoursAccruedYTD());
}

double PayrollCalcs::vacationHoursAccruedThisCheck() const
{
    return hoursAccruedThisCheck(msngVacAccRate, msngVacCap, vacationHoursAccruedYTD());
}

// --- Other figures ---

double PayrollCalcs::deferredSocialSecurityTaxTotal() const
{
    const DataTable table = deferredTotal(companyDatabase(), mstrSSN);
    return table.rowCount() == 0 ? 0.0 : exactCell(table.cell(table.rowCount() - 1, DeferTotal)).cents();
}

double PayrollCalcs::ytdTips() const
{
    const DataTable table = tips(companyDatabase(), mstrSSN, mYTDYear);
    return table.rowCount() == 0 ? 0.0 : exactCell(table.cell(0, Tips)).cents();
}
