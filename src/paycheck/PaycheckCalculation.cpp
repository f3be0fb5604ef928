#include "paycheck/PaycheckCalculation.h"

#include "platform/NumberText.h"
#include "store/CompanyColumns.h"
#include "store/Globals.h"
#include "store/NumberReading.h"
#include "tax/Money.h"
#include "tax/PayrollCalcs.h"

namespace {

using Money::roundToCents;
namespace Row = PaycheckRow;

float lenientCell(const DataTable::Row &row, int column)
{
    return NumberReading::lenient(row[column].text());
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

QDateTime calculationDate(const PaycheckCalculationInputs &inputs)
{
    if (reportDateColumn == QLatin1String("DateEndPeriod"))
        return inputs.endDate;
    if (reportDateColumn == QLatin1String("DateSubmitted"))
        return inputs.payrollDate;
    return inputs.now;
}

YearToDateCaches calculate(const SQLiteDatabase *companyDatabase, const SQLiteDatabase *taxDatabase,
                           DataTable::Row &row, const PaycheckCalculationInputs &inputs)
{
    if (row.size() < size_t(Row::Count))
        row.resize(Row::Count);
    const QDateTime date = calculationDate(inputs);
    const int taxYear = date.date().year();

    PayrollCalcs calcs(companyDatabase, taxDatabase);
    calcs.mYTDDate = date;
    calcs.row = row;
    calcs.mYTDYear = taxYear;
    calcs.mLeaveOutSamePeriodEnd = true;
    calcs.loadEmployeeData();

    // Earnings; the overtime rate is a rate per hour, not a factor of the hourly rate.
    const float salaryPay = calcs.mblnSalary
        ? roundToCents(calcs.payPeriodFraction() * calcs.msngSalaryAnnual) : 0.0f;
    const float regularPay = calcs.mblnSalary
        ? 0.0f : roundToCents(calcs.msngHrsRegular * calcs.msngPayRatePerHr);
    const float overtimePay = roundToCents(calcs.msngOTMultiplier * calcs.msngHrsOT);
    const float sickPay = roundToCents(calcs.msngHrsSick * calcs.msngPayRateSickHr);
    const float vacationPay = roundToCents(calcs.msngHrsVacation * calcs.msngPayRateVacationHr);
    row[Row::SalaryPay] = Cell(salaryPay);
    row[Row::RegularPay] = Cell(regularPay);
    row[Row::OvertimePay] = Cell(overtimePay);
    row[Row::SickPay] = Cell(sickPay);
    row[Row::VacationPay] = Cell(vacationPay);

    std::array<float, 5> items{};
    for (size_t i = 0; i < items.size(); ++i)
        items[i] = lenientCell(row, Row::PayItemAmounts[i]);

    const float gross = roundToCents(sickPay + (salaryPay + regularPay + overtimePay + vacationPay)
                                     + items[0] + items[1] + items[2] + items[3] + items[4]);
    row[Row::GrossPay] = Cell(NumberText::shortest(gross));

    PayrollCalcs::Deductions deductions{};
    for (int i = 0; i < 7; ++i) {
        deductions[i] = calcs.deductionAmount(i + 1, date, gross);
        row[Row::DeductionAmounts[i]] = Cell(deductions[i]);
    }

    const float futa = calcs.federalUnemploymentTax(
        gross, NumberReading::lenient(inputs.futaRateText) / 100.0f, 7000.0f);
    const float suta = calcs.stateUnemploymentTax(gross);

    const float federalWages = calcs.federalTaxableIncome(gross, deductions);
    const float stateWages = calcs.stateTaxableIncome(gross, deductions);
    const float ficaWages = calcs.ficaTaxableIncome(gross, deductions);
    const float socialSecurityWages = calcs.socialSecurityTaxableIncome(taxYear, gross, deductions);

    float socialSecurity = calcs.socialSecurityTax(taxYear, ficaWages);
    float medicare = calcs.medicareTax(taxYear, ficaWages);
    const float additionalMedicare = calcs.additionalMedicareTax(ficaWages, calcs.ytdFicaTaxableIncome());
    const float localTax = calcs.msngLocalIncomeTax;
    float federalTax = calcs.federalIncomeTax(taxYear, federalWages);
    float stateTax = calcs.stateIncomeTax(taxYear, stateWages, federalTax, socialSecurity, medicare);

    float socialSecurityWithheld = 0.0f;
    if (!inputs.manualTax) {
        const float repayment = NumberReading::lenient(inputs.repaymentText);
        row[Row::SocialSecurityTax] = Cell(socialSecurity);
        row[Row::DeferredSocialSecurity] = Cell(0.0f - repayment);
        row[Row::MedicareTax] = Cell(medicare + additionalMedicare);
        row[Row::FederalIncomeTax] = Cell(federalTax);
        row[Row::StateIncomeTax] = Cell(stateTax);
        row[Row::EmployerSocialSecurity] = Cell(calcs.employerSocialSecurityTax(taxYear, ficaWages));
        row[Row::EmployerMedicare] = Cell(medicare);
        row[Row::Futa] = Cell(futa);
        row[Row::Suta] = Cell(suta);
        socialSecurityWithheld = socialSecurity + repayment;
    } else {
        // The typed taxes stand; the typed Medicare tax includes the additional tax.
        socialSecurity = lenientCell(row, Row::SocialSecurityTax);
        medicare = lenientCell(row, Row::MedicareTax);
        federalTax = lenientCell(row, Row::FederalIncomeTax);
        stateTax = lenientCell(row, Row::StateIncomeTax);
        socialSecurityWithheld = socialSecurity;
    }

    row[Row::FederalTaxableWages] = Cell(federalWages);
    row[Row::MedicareTaxableWages] = Cell(ficaWages);
    row[Row::SocialSecurityTaxableWages] = Cell(socialSecurityWages);

    const float local = roundToCents(localTax);
    float net = gross + 0.0f - federalTax - stateTax - socialSecurityWithheld - medicare;
    if (!inputs.manualTax)
        net = net - additionalMedicare;
    for (const float deduction : deductions)
        net = net - deduction;
    net = roundToCents(net - local);
    row[Row::NetPay] = Cell(net);

    row[Row::PtoHoursEarned] = Cell(calcs.ptoHoursAccruedThisCheck());
    row[Row::VacationHoursEarned] = Cell(calcs.vacationHoursAccruedThisCheck());

    return readCaches(calcs, taxYear);
}

} // namespace PaycheckCalculation
