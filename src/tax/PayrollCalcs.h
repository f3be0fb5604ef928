// PayrollCalcs: the payroll tax engine for one employee and one calculation.
#pragma once

#include "store/DataTable.h"
#include "tax/Exact.h"

#include <QDateTime>
#include <QString>

#include <array>

class SQLiteDatabase;

// One instance serves one calculation and keeps nothing between calculations.
// Its caller hands it the company connection and the tax-table connection, and
// it runs all its queries on those two.
//
// Paycheck calculation: create; set mYTDDate (the calculation date), row (the
// employee's 125-cell paycheck row) and mYTDYear (the year of mYTDDate); in the
// paycheck window also set mLeaveOutSamePeriodEnd; call loadEmployeeData();
// then the operations below in the order of the paycheck calculation.
//
// Year-to-date figures only: set mstrSSN, mYTDDate and mYTDYear; store the
// results of queryPayrollSumsYTD(), queryAccrualHoursAddedYTD() and
// queryAccrualHoursUsedYTD() in mdtPayrollSumsYTD, mdtAccuraHoursYTD and
// mdtAccuraHoursUsedYTD; then read the getters.
//
// Amounts, rates and hours are single precision. Each result is worked out
// exactly from the decimals of its inputs and "rounded to cents" once, halves
// away from zero (Exact, TaxArithmetic), where noted. No operation changes a field and
// none writes to a database. A missing company file or tax-table database (a
// null connection), a missing row or an unreadable cell gives the figures for
// "no row" (0 rates, bases and amounts); a read that fails throws SQLiteError,
// so that no figure is ever computed from it.
class PayrollCalcs
{
public:
    // Deductions 1 to 7 of this check.
    using Deductions = std::array<float, 7>;

    // Either connection may be null (no such file); both must outlive the object.
    PayrollCalcs(const SQLiteDatabase *companyDatabase, const SQLiteDatabase *taxDatabase);
    virtual ~PayrollCalcs();
    PayrollCalcs(const PayrollCalcs &) = delete;
    PayrollCalcs &operator=(const PayrollCalcs &) = delete;

    // --- Loading ---

    // Fills every input field from `row` (strict number reading, parseBool
    // flags) and runs the three year-to-date queries with the SSN just loaded.
    // A row shorter than 125 cells reads its missing cells as empty.
    virtual void loadEmployeeData();

    // One-row sums of the employee's saved paychecks (T105) of mYTDYear up to
    // mYTDDate, 35 columns (TaxYear0, SGI1 ... SumOfVac34). With
    // mLeaveOutSamePeriodEnd, the saved paycheck of the same employee whose
    // pay-period end day is that of row's DateEndPeriod is left out (the one a
    // save would overwrite), so it is not counted twice against caps.
    virtual DataTable queryPayrollSumsYTD() const;
    // Journal hours of mYTDYear (whole year) grouped by Type: TaxYear0,
    // TotalHours1, Type; added (Hours > 0) or used (Hours < 0).
    virtual DataTable queryAccrualHoursAddedYTD() const;
    virtual DataTable queryAccrualHoursUsedYTD() const;

    // --- Social security, Medicare, income taxes ---

    // Social security wages of this check: FICA wages up to the wage base left.
    virtual float socialSecurityTaxableIncome(int taxYear, float gross, const Deductions &deductions) const;
    // TR6 "SS" wage base (not rounded); 0 without a row.
    float socialSecurityWageBase(int taxYear) const;
    // Employee ("SS") and employer ("SSE") social security tax, capped at
    // wage base × rate for the year; 0 when social security is not withheld.
    virtual float socialSecurityTax(int taxYear, float wages) const;
    virtual float employerSocialSecurityTax(int taxYear, float wages) const;
    float cappedSocialSecurityTax(int taxYear, const QString &kind, float ytdTax, float wages) const;
    // Medicare tax (employee; also the employer share); no wage base.
    virtual float medicareTax(int taxYear, float wages) const;
    // 0.9% of the year's Medicare wages above 200,000, whatever the status.
    float additionalMedicareTax(float wages, float ytdMedicareWages) const;
    // Federal income tax withholding of the federal taxable wages of this check.
    virtual float federalIncomeTax(int taxYear, float wages) const;
    // State income tax withholding (through StateTaxCalcs) plus the extra
    // state withholding; 0 when state income tax is not withheld.
    virtual float stateIncomeTax(int taxYear, float stateWages, float federalTax, float socialSecurityTax,
                                 float medicareTax) const;

    // --- Deductions, taxable wages, unemployment taxes, pay period ---

    // Deduction n (1 to 7) of this check, within its annual limit; 0 for a
    // deduction the company has disabled.
    virtual float deductionAmount(int n, const QDateTime &checkDate, float gross) const;
    // Deduction n's total of the year so far (0 for another year or n).
    virtual float ytdDeduction(int n, int taxYear) const;
    // Gross less the enabled deductions taken before each tax.
    float federalTaxableIncome(float gross, const Deductions &deductions) const;
    float stateTaxableIncome(float gross, const Deductions &deductions) const;
    float ficaTaxableIncome(float gross, const Deductions &deductions) const;
    // FUTA with the rate as a fraction (negative: 0.06) and the wage limit.
    float federalUnemploymentTax(float gross, float rate, float wageLimit) const;
    // SUTA at msngStateUnempTaxRate percent up to msngStateUnempWageLimit.
    float stateUnemploymentTax(float gross) const;
    // Share of a year and working hours of one pay period (0 for an unknown frequency).
    virtual float payPeriodFraction() const;
    virtual float payPeriodHours() const;
    // The pay frequency of the check: the text of row's S127.
    QString payFrequency() const;

    // --- Year-to-date figures (row 0 of mdtPayrollSumsYTD; 0 when none) ---

    float ytdGrossIncome() const;
    float ytdFederalTaxableIncome() const;
    float ytdFicaTaxableIncome() const;
    float ytdSocialSecurityTaxableIncome() const;
    float ytdSalaryPay() const;
    float ytdRegularPay() const;
    float ytdOvertimePay() const;
    float ytdVacationPay() const;
    float ytdSickPay() const;
    float ytdMedicareTax() const;
    float ytdFederalUnemploymentTax() const;
    float ytdStateUnemploymentTax() const;
    float ytdSocialSecurityTax() const;
    float ytdFederalIncomeTax() const;
    float ytdStateIncomeTax() const;
    float ytdLocalIncomeTax() const;
    float ytdEmployerSocialSecurityTax() const;
    float ytdEmployerMedicareTax() const;
    float ytdUDPay1() const;
    float ytdUDPay2() const;
    float ytdUDPay3() const;
    float ytdUDPay4() const;
    float ytdUDPay5() const;
    float ytdNetPay() const;

    // --- Accruals ---

    float ptoHoursAccruedYTD() const;      // paychecks' PTO hours + journal type "1" added
    float ptoHoursUsedYTD() const;         // journal type "1" used (negative)
    float vacationHoursAccruedYTD() const; // paychecks' vacation hours + journal type "2" added
    float vacationHoursUsedYTD() const;    // journal type "2" used (negative)
    float ptoHoursAccruedThisCheck() const;      // under the yearly cap, hundredths
    float vacationHoursAccruedThisCheck() const; // under the yearly cap, hundredths

    // --- Other figures ---

    // Social security tax deferred in 2020-2021 (sum of deferamt).
    float deferredSocialSecurityTaxTotal() const;
    // Pay item 3 of the whole of mYTDYear.
    float ytdTips() const;

    // --- Fields ---

    DataTable::Row row;                         // the paycheck row, 125 cells; set by the caller
    QDateTime mYTDDate;                         // last moment in the sums; set by the caller
    qint64 mYTDYear = 0;                        // tax year of the sums and journal; set by the caller
    bool mblnCollectFedIncomeTax = true;        // F114
    bool mblnCollectFedUnempTax = true;         // F115
    bool mblnCollectMedicareTax = true;         // F119, also the additional Medicare tax
    bool mblnCollectSocialSecurityTax = true;   // F118, also the employer share
    bool mblnCollectStateIncomeTax = true;      // F116
    bool mblnCollectStateUnempTax = true;       // F117
    bool mblnSalary = true;                     // F125
    DataTable mdtPayrollData;                   // unused
    DataTable mdtPayrollSumsYTD;                // queryPayrollSumsYTD()
    DataTable mdtAccuraHoursYTD;                // queryAccrualHoursAddedYTD()
    DataTable mdtAccuraHoursUsedYTD;            // queryAccrualHoursUsedYTD()
    float msngFedIncomeTaxAdd = 0.0f;           // F121 extra federal withholding
    float msngHrsOT = 0.0f;                     // S101
    float msngHrsRegular = 0.0f;                // S100
    float msngHrsSick = 0.0f;                   // S103
    float msngAdvanceEIC = 0.0f;                // never loaded
    float msngHrsVacation = 0.0f;               // S102
    float msngNumOfAllow = 0.0f;                // F107 (99 = exempt)
    float msngOTMultiplier = 0.0f;              // F101 overtime pay per hour
    float msngPayRatePerHr = 0.0f;              // F100
    float msngPayRateSickHr = 0.0f;             // SickRate
    float msngPayRateVacationHr = 0.0f;         // VacationRate
    float msngSalaryAnnual = 0.0f;              // F102
    float msngStateIncomeTaxAdd = 0.0f;         // F122 extra state withholding
    float msngStateNumOfAllow = 0.0f;           // F112 (99 = exempt)
    float msngStateNumOfAllow1 = 0.0f;          // F113
    float msngStateTaxPctFedTax = 0.0f;         // F120
    float msngStateUnempTaxRate = 0.0f;         // S116, percent
    float msngStateUnempWageLimit = 0.0f;       // S117
    float msngLocalIncomeTax = 0.0f;            // S113
    float msngStateNumOfAllow3 = 0.0f;          // allowance3
    float msngPTOAccRate = 0.0f;                // PTOAccRate
    float msngVacAccRate = 0.0f;                // VacAccRate
    float msngPTOCap = 0.0f;                    // PTOCapHours
    float msngVacCap = 0.0f;                    // VacCapHours
    float msngUD1Input = 0.0f;                  // F1231 ... F1237: amount or percent of gross
    float msngUD2Input = 0.0f;
    float msngUD3Input = 0.0f;
    float msngUD4Input = 0.0f;
    float msngUD5Input = 0.0f;
    float msngUD6Input = 0.0f;
    float msngUD7Input = 0.0f;
    QString mstrCountyAbbr;                     // F109
    QString mstrMaritalStatus;                  // "S", "M" or "H", from F106
    QString mstrResidentStatusState;            // F111
    QString mstrSSN;                            // SSN, the key of every query
    QString mstrStateAbbr;                      // WHState
    QString mstrStateMaritalStatus;             // F110
    bool mUsing2019W4 = true;                   // pre2019w4
    bool mblnTwoJobs = false;                   // Step2c
    float mClaimDependents = 0.0f;              // Step3, annual
    float mOtherIncome = 0.0f;                  // Step4a, annual
    float mDeduction = 0.0f;                    // Step4b, annual

    // The paycheck window sets this so that the sums leave out the saved
    // paycheck that saving this one would overwrite (see queryPayrollSumsYTD).
    bool mLeaveOutSamePeriodEnd = false;

private:
    enum class Wages { Federal, State, Fica };

    QString rowText(int position) const;
    float rowNumber(int position) const;
    bool rowFlag(int position) const;
    float sumsColumn(int position) const;
    Exact exactSum(int position) const; // the stored sum exactly; 0 without a row
    float hoursAccruedThisCheck(float rate, float cap, float accruedSoFar) const;
    float deductionInput(int n) const;
    float taxableIncome(float gross, const Deductions &deductions, Wages wages) const;
    // The connections of this calculation; null when the file is missing.
    const SQLiteDatabase *companyDatabase() const { return m_companyDatabase; }
    const SQLiteDatabase *taxDatabase() const { return m_taxDatabase; }

    const SQLiteDatabase *m_companyDatabase = nullptr;
    const SQLiteDatabase *m_taxDatabase = nullptr;
};
