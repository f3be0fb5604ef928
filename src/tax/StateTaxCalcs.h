// StateTaxCalcs: one paycheck's state income-tax withholding for the employee's withholding state.
#pragma once

#include "store/DataTable.h"
#include "store/SQLiteDatabase.h"
#include "tax/StateTaxArithmetic.h"

#include <QString>

// One instance serves one calculation: the creator hands over its connection
// to the tax-table database (null: no tables, no tax), sets `row` and
// `mWeeklyConvFactor` (from weeklyConversionFactor()), then calls
// calculateStateTax() once. All work is done on weekly amounts, exactly, from
// the decimals of the fields and of the table cells; the result is the exact
// tax of the pay period, not rounded to cents.
// The Massachusetts and Oregon steps change msngNumOfAllow1 while they run,
// which is why an instance is never reused.
class StateTaxCalcs
{
public:
    // Every table is read on `taxDatabase`, which must outlive the instance.
    explicit StateTaxCalcs(const SQLiteDatabase *taxDatabase);

    // The bracket-row selection of a state bracket table: the table (always a
    // state code of the dispatch), the status letter and the weekly wage bound.
    struct BracketSelection {
        QString table;
        QString status;
        Exact wage;
    };

    // Pay periods per week from the working row's pay frequency (S127);
    // 0 for a frequency that is not one of the five texts.
    double weeklyConversionFactor() const;

    // The selection of the state's bracket row for weekly taxable wage x.
    BracketSelection bracketQuery(const Exact &x) const;

    // Tax steps: each returns the tax of the pay period, at least 0, except
    // louisianaTax(), which may be negative.
    Exact bracketTax(const BracketSelection &selection, const Exact &x);
    Exact utahTax(const BracketSelection &selection, const Exact &x);
    Exact massachusettsTax(const BracketSelection &selection, const Exact &x);
    Exact connecticutTax(const BracketSelection &selection, const Exact &x);
    Exact louisianaTax();
    Exact arkansasTax(const BracketSelection &selection, const Exact &x);
    Exact indianaTax(const Exact &x);
    Exact marylandTax(const Exact &x);

    // Weekly taxable wages; they may be negative (the entry clamps them),
    // except connecticutTaxableWage(), which is at least 0.
    Exact weeklyTaxableWage();
    Exact indianaTaxableWage();
    Exact alabamaTaxableWage();
    Exact connecticutTaxableWage();
    Exact oregonTaxableWage();
    Exact massachusettsTaxableWage();
    Exact missouriTaxableWage();

    Exact oregonTax(const Exact &x);

    // The state income tax of the pay period for the employee's withholding
    // state, exact; 0 when there is none. Never fails. Requires `row` and
    // `mWeeklyConvFactor`. The state percentage is used for AZ only.
    Exact calculateStateTax(const QString &ssn, const QString &stateAbbr, const QString &countyCode, double numOfAllow1,
                            double numOfAllow2, double numOfAllow3, double grossIncome, double fedIncomeTax,
                            double ssTax, double medicare, double statePercentage, const QString &maritalStatus,
                            const QString &residentStatus, int taxYear, double ssTaxYTD, double medicareYTD);

    int mintTaxTableYear = 0;        // tax year
    double msngFedIncomeTax = 0.0;   // federal income tax of this paycheck
    double msngGrossIncome = 0.0;    // state taxable income of this paycheck, per pay period
    double msngMedicare = 0.0;       // employee Medicare tax of this paycheck
    double msngMedicareYTD = 0.0;    // employee Medicare tax of the year before this paycheck
    double msngNumOfAllow1 = 0.0;    // first state allowance count (F112)
    double msngNumOfAllow2 = 0.0;    // second state allowance count (F113)
    double msngNumOfAllow3 = 0.0;    // third state allowance count (allowance3)
    double msngSSTax = 0.0;          // employee social security tax of this paycheck
    double msngSSTaxYTD = 0.0;       // employee social security tax of the year before this paycheck
    QString mstrCountyCode;          // county code (F109)
    QString mstrMStatus;             // state filing-status letter
    QString mstrPayrollType;         // pay frequency text of the working row
    QString mstrResidentStatusState; // resident status (F111)
    QString mstrStateAbbr;           // two-letter withholding state code (WHState)
    double mWeeklyConvFactor = 0.0;  // pay periods per week
    QString mstrSSN;                 // employee SSN
    DataTable::Row row;              // the employee's working row

private:
    // The selection's bracket row as a bracket.
    StateTaxArithmetic::Bracket selectedBracket(const BracketSelection &selection) const;
    StateTaxArithmetic::WeeklyTaxes weeklyTaxes() const;
    Exact factor() const; // mWeeklyConvFactor as its decimal
    Exact weeklyGross() const;
    Exact genericStateTax();
    Exact nebraskaTax();
    Exact dispatch(double statePercentage);

    const SQLiteDatabase *m_taxDatabase = nullptr;
};
