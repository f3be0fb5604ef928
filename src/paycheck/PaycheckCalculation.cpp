#include "paycheck/PaycheckCalculation.h"

#include "platform/NumberText.h"
#include "store/CompanyColumns.h"
#include "store/Globals.h"
#include "store/NumberReading.h"
#include "tax/Exact.h"
#include "tax/PayrollCalcs.h"
#include "tax/TaxArithmetic.h"

namespace {

namespace Row = PaycheckRow;

double lenientCell(const DataTable::Row &row, int column)
{
    return NumberReading::lenientDouble(row[column].text());
}

Exact exact(double value)
{
    return Exact::of(value);
}

// The product of two figures to the cent, worked out exactly: 19.225 an hour
// for an hour is 19.23, as written.
double centsOf(double a, double b)
{
    return (exact(a) * exact(b)).cents();
}

YearToDateCaches readCaches(const PayrollCalcs &calcs, int taxYear)
{
    YearToDateCaches caches;
    caches.summary1 = calcs.ytdDeduction(1, taxYear);
    caches.summary2 = calcs.ytdDeduction(2, taxYear);
    caches.summary3 = calcs.ytdDeduction(3, taxYear);
    caches.summary4 = calcs.ytdDeduction(4, taxYear);
    caches.summary5 = calcs.ytdDeduction(5, taxYear);
    caches.summary29 = calcs.ytdDeduction(6, taxYear);
    caches.summary30 = calcs.ytdDeduction(7, taxYear);
    caches.summary6 = calcs.ytdFederalIncomeTax();
    caches.summary7 = calcs.ytdSocialSecurityTax();
    caches.summary8 = calcs.ytdMedicareTax();
    caches.summary9 = calcs.ytdStateIncomeTax();
    caches.summary10 = calcs.ytdLocalIncomeTax();
    caches.summary11 = calcs.ytdEmployerSocialSecurityTax();
    caches.summary12 = calcs.ytdEmployerMedicareTax();
    caches.summary13 = calcs.ytdFederalUnemploymentTax();
    caches.summary14 = calcs.ytdStateUnemploymentTax();
    caches.summary15 = calcs.ytdSalaryPay();
    caches.summary16 = calcs.ytdRegularPay();
    caches.summary17 = calcs.ytdOvertimePay();
    caches.summary18 = calcs.ytdVacationPay();
    caches.summary19 = calcs.ytdSickPay();
    caches.summary20 = calcs.ytdUDPay1();
    caches.summary21 = calcs.ytdUDPay2();
    caches.summary22 = calcs.ytdUDPay3();
    caches.summary23 = calcs.ytdUDPay4();
    caches.summary24 = calcs.ytdUDPay5();
    caches.summary26 = calcs.ytdNetPay();
    caches.summary27 = calcs.ytdGrossIncome();
    caches.summary31 = calcs.ptoHoursAccruedYTD();
    caches.summary32 = calcs.vacationHoursAccruedYTD();
    caches.summaryDefer = calcs.deferredSocialSecurityTaxTotal();
    return caches;
}

} // namespace

namespace PaycheckCalculation {

YearToDateCaches calculate(const SQLiteDatabase *companyDatabase, const SQLiteDatabase *taxDatabase,
                           DataTable::Row &row, const PaycheckCalculationInputs &inputs)
{
    if (row.size() < size_t(Row::Count))
        row.resize(Row::Count);
    // The wage bases and the yearly limits apply to the wages paid in a year
    // (Pub. 15), so the sums are those of the paychecks paid in the pay date's
    // year up to it, whatever the company's date basis: a December period paid
    // in January counts in January's year. Every tax is figured from the
    // tables' year, whatever the pay date, as the question before the save says.
    const QDateTime date = inputs.payrollDate;
    const int taxYear = date.date().year();
    const int tableYear = taxTableYear;

    PayrollCalcs calcs(companyDatabase, taxDatabase);
    calcs.mYTDDate = date;
    calcs.row = row;
    calcs.mYTDYear = taxYear;
    calcs.mSumsDate = PayrollQueries::SumsDate::PayDate;
    calcs.mLeaveOutSamePeriodEnd = true;
    calcs.loadEmployeeData();

    // Earnings; the overtime rate is a rate per hour, not a factor of the hourly rate.
    const double salaryPay = calcs.mblnSalary ? centsOf(calcs.payPeriodFraction(), calcs.msngSalaryAnnual) : 0.0;
    const double regularPay = calcs.mblnSalary ? 0.0 : centsOf(calcs.msngHrsRegular, calcs.msngPayRatePerHr);
    const double overtimePay = centsOf(calcs.msngOTMultiplier, calcs.msngHrsOT);
    const double sickPay = centsOf(calcs.msngHrsSick, calcs.msngPayRateSickHr);
    const double vacationPay = centsOf(calcs.msngHrsVacation, calcs.msngPayRateVacationHr);
    row[Row::SalaryPay] = Cell(salaryPay);
    row[Row::RegularPay] = Cell(regularPay);
    row[Row::OvertimePay] = Cell(overtimePay);
    row[Row::SickPay] = Cell(sickPay);
    row[Row::VacationPay] = Cell(vacationPay);

    // The pay items count as typed, unrounded.
    Exact earnings = exact(sickPay) + exact(salaryPay) + exact(regularPay) + exact(overtimePay) + exact(vacationPay);
    for (const Row::Column item : Row::PayItemAmounts)
        earnings += Exact::ofText(row[item].text());
    const double gross = earnings.cents();
    row[Row::GrossPay] = Cell(NumberText::shortest(gross));

    PayrollCalcs::Deductions deductions{};
    for (int i = 0; i < 7; ++i) {
        deductions[i] = calcs.deductionAmount(i + 1, date, gross);
        row[Row::DeductionAmounts[i]] = Cell(deductions[i]);
    }

    const double federalWages = calcs.federalTaxableIncome(gross, deductions);
    const double stateWages = calcs.stateTaxableIncome(gross, deductions);
    const double ficaWages = calcs.ficaTaxableIncome(gross, deductions);
    const double socialSecurityWages = calcs.socialSecurityTaxableIncome(tableYear, gross, deductions);

    // Unemployment wages leave out what social security and Medicare wages
    // leave out: a cafeteria plan, dependent care, an HSA through the plan.
    const double futaRate = (Exact::ofText(inputs.futaRateText) / 100).toDouble();
    const double futa = calcs.federalUnemploymentTax(ficaWages, futaRate, TaxArithmetic::futaWageBase);
    const double suta = calcs.stateUnemploymentTax(ficaWages);

    double socialSecurity = calcs.socialSecurityTax(tableYear, ficaWages);
    double medicare = calcs.medicareTax(tableYear, ficaWages);
    const double additionalMedicare = calcs.additionalMedicareTax(ficaWages, calcs.ytdFicaTaxableIncome());
    const double localTax = calcs.msngLocalIncomeTax;
    double federalTax = calcs.federalIncomeTax(tableYear, federalWages);
    double stateTax = calcs.stateIncomeTax(tableYear, stateWages, federalTax, socialSecurity, medicare);

    Exact socialSecurityWithheld;
    if (!inputs.manualTax) {
        const double repayment = NumberReading::lenientDouble(inputs.repaymentText);
        row[Row::SocialSecurityTax] = Cell(socialSecurity);
        row[Row::DeferredSocialSecurity] = Cell(0.0 - repayment);
        row[Row::MedicareTax] = Cell((exact(medicare) + exact(additionalMedicare)).cents());
        row[Row::FederalIncomeTax] = Cell(federalTax);
        row[Row::StateIncomeTax] = Cell(stateTax);
        row[Row::EmployerSocialSecurity] = Cell(calcs.employerSocialSecurityTax(tableYear, ficaWages));
        row[Row::EmployerMedicare] = Cell(medicare);
        row[Row::Futa] = Cell(futa);
        row[Row::Suta] = Cell(suta);
        socialSecurityWithheld = exact(socialSecurity) + exact(repayment);
    } else {
        // The typed taxes stand; the typed Medicare tax includes the additional tax.
        socialSecurity = lenientCell(row, Row::SocialSecurityTax);
        medicare = lenientCell(row, Row::MedicareTax);
        federalTax = lenientCell(row, Row::FederalIncomeTax);
        stateTax = lenientCell(row, Row::StateIncomeTax);
        socialSecurityWithheld = exact(socialSecurity);
    }

    row[Row::FederalTaxableWages] = Cell(federalWages);
    row[Row::MedicareTaxableWages] = Cell(ficaWages);
    row[Row::SocialSecurityTaxableWages] = Cell(socialSecurityWages);

    Exact net = exact(gross) - exact(federalTax) - exact(stateTax) - socialSecurityWithheld - exact(medicare);
    if (!inputs.manualTax)
        net -= exact(additionalMedicare);
    for (const double deduction : deductions)
        net -= exact(deduction);
    net -= exact(localTax).rounded(2);
    row[Row::NetPay] = Cell(net.cents());

    row[Row::PtoHoursEarned] = Cell(calcs.ptoHoursAccruedThisCheck());
    row[Row::VacationHoursEarned] = Cell(calcs.vacationHoursAccruedThisCheck());

    return readCaches(calcs, taxYear);
}

} // namespace PaycheckCalculation
