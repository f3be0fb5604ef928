#include "PaycheckRun.h"

#include "store/CompanyColumns.h"
#include "store/NumberReading.h"
#include "tax/Money.h"

namespace {

constexpr float futaWageLimit = 7000.0f;

} // namespace

PaycheckFigures runPaycheck(const SQLiteDatabase *company, const SQLiteDatabase *taxTables, const DataTable::Row &row,
                            const QDateTime &date, float futaRatePercent, bool leaveOutSamePeriodEnd)
{
    PayrollCalcs calcs(company, taxTables);
    calcs.mYTDDate = date;
    calcs.row = row;
    calcs.mYTDYear = date.date().year();
    calcs.mLeaveOutSamePeriodEnd = leaveOutSamePeriodEnd;
    calcs.loadEmployeeData();
    const int year = int(calcs.mYTDYear);

    PaycheckFigures f;
    if (calcs.mblnSalary)
        f.salaryPay = Money::roundToCents(calcs.payPeriodFraction() * calcs.msngSalaryAnnual);
    else
        f.regularPay = Money::roundToCents(calcs.msngHrsRegular * calcs.msngPayRatePerHr);
    f.overtimePay = Money::roundToCents(calcs.msngOTMultiplier * calcs.msngHrsOT);
    f.sickPay = Money::roundToCents(calcs.msngHrsSick * calcs.msngPayRateSickHr);
    f.vacationPay = Money::roundToCents(calcs.msngHrsVacation * calcs.msngPayRateVacationHr);
    float gross = f.sickPay + (f.salaryPay + f.regularPay + f.overtimePay + f.vacationPay);
    for (const PaycheckRow::Column item : PaycheckRow::PayItemAmounts) {
        gross += item < int(row.size()) ? NumberReading::lenient(row[item].text()) : 0.0f;
    }
    f.gross = Money::roundToCents(gross);

    for (int n = 1; n <= 7; ++n)
        f.deductions[n - 1] = calcs.deductionAmount(n, date, f.gross);
    f.futa = calcs.federalUnemploymentTax(f.gross, futaRatePercent / 100.0f, futaWageLimit);
    f.suta = calcs.stateUnemploymentTax(f.gross);
    f.federalWages = calcs.federalTaxableIncome(f.gross, f.deductions);
    f.stateWages = calcs.stateTaxableIncome(f.gross, f.deductions);
    f.ficaWages = calcs.ficaTaxableIncome(f.gross, f.deductions);
    f.socialSecurityWages = calcs.socialSecurityTaxableIncome(year, f.gross, f.deductions);
    f.socialSecurityTax = calcs.socialSecurityTax(year, f.ficaWages);
    f.medicareTax = calcs.medicareTax(year, f.ficaWages);
    f.additionalMedicareTax = calcs.additionalMedicareTax(f.ficaWages, calcs.ytdFicaTaxableIncome());
    f.federalIncomeTax = calcs.federalIncomeTax(year, f.federalWages);
    f.stateIncomeTax =
        calcs.stateIncomeTax(year, f.stateWages, f.federalIncomeTax, f.socialSecurityTax, f.medicareTax);
    f.employerSocialSecurityTax = calcs.employerSocialSecurityTax(year, f.ficaWages);

    float net = f.gross + 0.0f - f.federalIncomeTax - f.stateIncomeTax - f.socialSecurityTax - f.medicareTax
                - f.additionalMedicareTax;
    for (const float deduction : f.deductions)
        net -= deduction;
    net -= Money::roundToCents(calcs.msngLocalIncomeTax);
    f.net = Money::roundToCents(net);
    f.ptoHours = calcs.ptoHoursAccruedThisCheck();
    f.vacationHours = calcs.vacationHoursAccruedThisCheck();
    return f;
}

DataTable::Row withFigures(DataTable::Row row, const PaycheckFigures &f)
{
    using namespace PaycheckRow;
    row.resize(Count);
    const std::pair<Column, float> cells[] = {
        {S104, f.salaryPay}, {S105, f.regularPay}, {S106, f.overtimePay}, {S108, f.sickPay},
        {S107, f.vacationPay}, {S118, f.gross}, {S109, f.socialSecurityTax},
        {S110, f.medicareTax + f.additionalMedicareTax}, {S111, f.federalIncomeTax},
        {S112, f.stateIncomeTax}, {EmployerSocialSecurity, f.employerSocialSecurityTax},
        {EmployerMedicare, f.medicareTax}, {S114, f.futa}, {S115, f.suta}, {S119, f.federalWages},
        {S120, f.ficaWages}, {S121, f.socialSecurityWages}, {S122, f.net}, {PTOAcchours, f.ptoHours},
        {VacAccHours, f.vacationHours},
    };
    for (const auto &[column, value] : cells)
        row[column] = Cell(value);
    for (std::size_t n = 0; n < DeductionAmounts.size(); ++n)
        row[DeductionAmounts[n]] = Cell(f.deductions[n]);
    return row;
}
