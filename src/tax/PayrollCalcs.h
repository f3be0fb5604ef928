// PayrollCalcs: the payroll tax engine for one employee and one calculation.
#pragma once

#include "store/DataTable.h"
#include "tax/DeductionTreatment.h"
#include "tax/Exact.h"
#include "tax/PayrollQueries.h"

#include <QDateTime>
#include <QString>

#include <array>

class SQLiteDatabase;

// One instance serves one calculation and keeps nothing between calculations.
// Its caller hands it the company connection and the tax-table connection, and
// it runs all its queries on those two.
//
// Paycheck calculation: create; set mYTDDate (the pay date), row (the
// employee's 125-cell paycheck row), mYTDYear (the year of mYTDDate) and
// mSumsDate; in the paycheck window also set mLeaveOutSamePeriodEnd; call
// loadEmployeeData(); then the operations below in the order of the paycheck
// calculation.
//
// Year-to-date figures only: set mstrSSN, mYTDDate and mYTDYear; store the
// results of queryPayrollSumsYTD(), queryAccrualHoursAddedYTD() and
// queryAccrualHoursUsedYTD() in mdtPayrollSumsYTD, mdtAccuraHoursYTD and
// mdtAccuraHoursUsedYTD; then read the getters.
//
// Amounts, rates and hours are doubles, each standing for its shortest decimal
// (what was typed or stored). Each result is worked out exactly from those
// decimals and "rounded to cents" once, halves away from zero (Exact,
// TaxArithmetic), where noted: a money figure is the double of its exact cents
// (tax/Money.h), and so is each year-to-date sum of money, rounded to cents
// once. No operation changes a field and none writes to a database. A missing
// company file or tax-table database (a null connection), a missing row or an
// unreadable cell gives the figures for "no row" (0 rates, bases and amounts);
// a read that fails throws SQLiteError, so that no figure is ever computed
// from it.
class PayrollCalcs
{
public:
    // Deductions 1 to 7 of this check.
    using Deductions = std::array<double, 7>;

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
    virtual double socialSecurityTaxableIncome(int taxYear, double gross, const Deductions &deductions) const;
    // TR6 "SS" wage base (not rounded); 0 without a row.
    double socialSecurityWageBase(int taxYear) const;
    // Employee ("SS") and employer ("SSE") social security tax, capped at
    // wage base × rate for the year; 0 when social security is not withheld.
    virtual double socialSecurityTax(int taxYear, double wages) const;
    virtual double employerSocialSecurityTax(int taxYear, double wages) const;
    double cappedSocialSecurityTax(int taxYear, const QString &kind, double ytdTax, double wages) const;
    // Medicare tax (employee; also the employer share); no wage base.
    virtual double medicareTax(int taxYear, double wages) const;
    // 0.9% of the year's Medicare wages above 200,000, whatever the status.
    double additionalMedicareTax(double wages, double ytdMedicareWages) const;
    // Federal income tax withholding of the federal taxable wages of this check.
    virtual double federalIncomeTax(int taxYear, double wages) const;
    // State income tax withholding (through StateTaxCalcs) plus the extra
    // state withholding; 0 when state income tax is not withheld.
    virtual double stateIncomeTax(int taxYear, double stateWages, double federalTax, double socialSecurityTax,
                                  double medicareTax) const;

    // --- Deductions, taxable wages, unemployment taxes, pay period ---

    // Deduction n (1 to 7) of this check, within its annual limit; 0 for a
    // deduction the company has disabled.
    virtual double deductionAmount(int n, const QDateTime &checkDate, double gross) const;
    // Deduction n's total of the year so far (0 for another year or n).
    virtual double ytdDeduction(int n, int taxYear) const;
    // Gross less the enabled deductions taken before each tax.
    double federalTaxableIncome(double gross, const Deductions &deductions) const;
    double stateTaxableIncome(double gross, const Deductions &deductions) const;
    double ficaTaxableIncome(double gross, const Deductions &deductions) const;
    // FUTA with the rate as a fraction (negative: 0.06) and the wage limit,
    // and SUTA at msngStateUnempTaxRate percent up to msngStateUnempWageLimit,
    // on the unemployment wages of this check: its social security and
    // Medicare wages (ficaTaxableIncome), free of the same cafeteria-plan
    // deductions. The limit applies to the year's unemployment wages, those of
    // the saved paychecks (ytdFicaTaxableIncome) and this check's.
    double federalUnemploymentTax(double wages, double rate, double wageLimit) const;
    double stateUnemploymentTax(double wages) const;
    // Share of a year and working hours of one pay period (0 for an unknown frequency).
    virtual double payPeriodFraction() const;
    virtual double payPeriodHours() const;
    // The pay frequency of the check: the text of row's S127.
    QString payFrequency() const;

    // --- Year-to-date figures (row 0 of mdtPayrollSumsYTD; 0 when none) ---

    double ytdGrossIncome() const;
    double ytdFederalTaxableIncome() const;
    double ytdFicaTaxableIncome() const;
    double ytdSocialSecurityTaxableIncome() const;
    double ytdSalaryPay() const;
    double ytdRegularPay() const;
    double ytdOvertimePay() const;
    double ytdVacationPay() const;
    double ytdSickPay() const;
    double ytdMedicareTax() const;
    double ytdFederalUnemploymentTax() const;
    double ytdStateUnemploymentTax() const;
    double ytdSocialSecurityTax() const;
    double ytdFederalIncomeTax() const;
    double ytdStateIncomeTax() const;
    double ytdLocalIncomeTax() const;
    double ytdEmployerSocialSecurityTax() const;
    double ytdEmployerMedicareTax() const;
    double ytdUDPay1() const;
    double ytdUDPay2() const;
    double ytdUDPay3() const;
    double ytdUDPay4() const;
    double ytdUDPay5() const;
    double ytdNetPay() const;

    // --- Accruals ---

    double ptoHoursAccruedYTD() const;            // paychecks' PTO hours + journal type "1" added
    double ptoHoursUsedYTD() const;               // journal type "1" used (negative)
    double vacationHoursAccruedYTD() const;       // paychecks' vacation hours + journal type "2" added
    double vacationHoursUsedYTD() const;          // journal type "2" used (negative)
    double ptoHoursAccruedThisCheck() const;      // under the yearly cap, hundredths
    double vacationHoursAccruedThisCheck() const; // under the yearly cap, hundredths

    // --- Other figures ---

    // Social security tax deferred in 2020-2021 (sum of deferamt).
    double deferredSocialSecurityTaxTotal() const;
    // Pay item 3 of the whole of mYTDYear.
    double ytdTips() const;

    // --- Fields ---

    DataTable::Row row;                       // the paycheck row, 125 cells; set by the caller
    QDateTime mYTDDate;                       // last moment in the sums; set by the caller
    qint64 mYTDYear = 0;                      // tax year of the sums and journal; set by the caller
    bool mblnCollectFedIncomeTax = true;      // F114
    bool mblnCollectFedUnempTax = true;       // F115
    bool mblnCollectMedicareTax = true;       // F119, also the additional Medicare tax
    bool mblnCollectSocialSecurityTax = true; // F118, also the employer share
    bool mblnCollectStateIncomeTax = true;    // F116
    bool mblnCollectStateUnempTax = true;     // F117
    bool mblnSalary = true;                   // F125
    DataTable mdtPayrollData;                 // unused
    DataTable mdtPayrollSumsYTD;              // queryPayrollSumsYTD()
    DataTable mdtAccuraHoursYTD;              // queryAccrualHoursAddedYTD()
    DataTable mdtAccuraHoursUsedYTD;          // queryAccrualHoursUsedYTD()
    double msngFedIncomeTaxAdd = 0.0;         // F121 extra federal withholding
    double msngHrsOT = 0.0;                   // S101
    double msngHrsRegular = 0.0;              // S100
    double msngHrsSick = 0.0;                 // S103
    double msngAdvanceEIC = 0.0;              // never loaded
    double msngHrsVacation = 0.0;             // S102
    double msngNumOfAllow = 0.0;              // F107 (99 = exempt)
    double msngOTMultiplier = 0.0;            // F101 overtime pay per hour
    double msngPayRatePerHr = 0.0;            // F100
    double msngPayRateSickHr = 0.0;           // SickRate
    double msngPayRateVacationHr = 0.0;       // VacationRate
    double msngSalaryAnnual = 0.0;            // F102
    double msngStateIncomeTaxAdd = 0.0;       // F122 extra state withholding
    double msngStateNumOfAllow = 0.0;         // F112 (99 = exempt)
    double msngStateNumOfAllow1 = 0.0;        // F113
    double msngStateTaxPctFedTax = 0.0;       // F120
    double msngStateUnempTaxRate = 0.0;       // S116, percent
    double msngStateUnempWageLimit = 0.0;     // S117
    double msngLocalIncomeTax = 0.0;          // S113
    double msngStateNumOfAllow3 = 0.0;        // allowance3
    double msngPTOAccRate = 0.0;              // PTOAccRate
    double msngVacAccRate = 0.0;              // VacAccRate
    double msngPTOCap = 0.0;                  // PTOCapHours
    double msngVacCap = 0.0;                  // VacCapHours
    double msngUD1Input = 0.0;                // F1231 ... F1237: amount or percent of gross
    double msngUD2Input = 0.0;
    double msngUD3Input = 0.0;
    double msngUD4Input = 0.0;
    double msngUD5Input = 0.0;
    double msngUD6Input = 0.0;
    double msngUD7Input = 0.0;
    QString mstrCountyAbbr;          // F109
    QString mstrMaritalStatus;       // "S", "M" or "H", from F106
    QString mstrResidentStatusState; // F111
    QString mstrSSN;                 // SSN, the key of every query
    QString mstrStateAbbr;           // WHState
    QString mstrStateMaritalStatus;  // F110
    bool mUsing2019W4 = true;        // pre2019w4
    bool mblnTwoJobs = false;        // Step2c
    double mClaimDependents = 0.0;   // Step3, annual
    double mOtherIncome = 0.0;       // Step4a, annual
    double mDeduction = 0.0;         // Step4b, annual

    // The paycheck window sets this so that the sums leave out the saved
    // paycheck that saving this one would overwrite (see queryPayrollSumsYTD).
    bool mLeaveOutSamePeriodEnd = false;
    // The paycheck calculation sets this to PayDate: the sums are of the
    // paychecks paid in mYTDYear up to mYTDDate (their DateSubmitted), whatever
    // the date basis, as the wage bases and yearly limits apply to the wages
    // paid in a year.
    PayrollQueries::SumsDate mSumsDate = PayrollQueries::SumsDate::DateBasis;

private:
    QString rowText(int position) const;
    double rowNumber(int position) const;
    bool rowFlag(int position) const;
    double sumsColumn(int position) const;
    Exact exactSum(int position) const; // the stored sum exactly; 0 without a row
    double hoursAccruedThisCheck(double rate, double cap, double accruedSoFar) const;
    double deductionInput(int n) const;
    double taxableIncome(double gross, const Deductions &deductions, TaxedWages wages) const;
    // The connections of this calculation; null when the file is missing.
    const SQLiteDatabase *companyDatabase() const { return m_companyDatabase; }
    const SQLiteDatabase *taxDatabase() const { return m_taxDatabase; }

    const SQLiteDatabase *m_companyDatabase = nullptr;
    const SQLiteDatabase *m_taxDatabase = nullptr;
};
