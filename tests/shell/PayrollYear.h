// PayrollYear: the 2023 payroll of a California, New York and Texas employer with a cafeteria plan, and the
// figures its returns must show, worked out from the paychecks' entries by the IRS rules alone.
#pragma once

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

using Cents = qint64;

// The seven deductions as the company sets them up (their T102 ID less 1).
enum Deduction { Health, Retirement401k, Hsa, Vision, DependentCare, StateDisability, Other2, DeductionCount };

enum class Frequency { Weekly, Biweekly, Semimonthly };

// One employee as the employee wizard takes them in.
struct Employee {
    QString firstName, lastName, ssn, address, city, state, zip;
    QString filingStatus; // federal: "Single" or "Married"
    Frequency frequency = Frequency::Weekly;
    QString annualSalary; // empty for an hourly employee
    QString hourlyRate, overtimeRate;
    // Per paycheck: an amount, or a percentage of gross pay for the 401(k) and state disability.
    std::array<QString, DeductionCount> deductions;
    bool retirementPlan = false; // W-2 box 13
};

// One paycheck as the paycheck window takes it in.
struct PaycheckEntry {
    int employee = 0; // index in PayrollYear::employees()
    QDate start, end, paid;
    QString state; // the withholding state at the time
    QString regularHours, overtimeHours, bonus, tips;
};

// What the paycheck window showed for the two taxes read from the tax tables.
struct TableTaxes {
    Cents incomeTax = 0;
    Cents stateTax = 0;
};

// One paycheck's figures by the rules of Pub. 15 and Pub. 15-B for 2023.
struct PaycheckFigures {
    QDate paid;
    QString state;
    Cents gross = 0, tips = 0;
    std::array<Cents, DeductionCount> deductions{};
    Cents federalWages = 0;            // less the 401(k) and the cafeteria plan
    Cents medicareWages = 0;           // less the cafeteria plan (health, HSA, dependent care) only
    Cents socialSecurityWages = 0;     // the Medicare wages up to what is left of the 160,200 base
    Cents additionalMedicareWages = 0; // the Medicare wages above 200,000 in the year
    Cents stateWages = 0;              // California taxes the HSA: only the 401(k), health and dependent care come off
    Cents socialSecurityTax = 0, medicareTax = 0, additionalMedicareTax = 0;
    Cents incomeTax = 0, stateTax = 0;
    Cents futaWages = 0; // the Medicare wages up to what is left of the 7,000 base
    Cents employeeTaxes() const { return socialSecurityTax + medicareTax + additionalMedicareTax; }
    // Income tax withheld and both shares of social security and Medicare.
    Cents liability() const { return incomeTax + 2 * socialSecurityTax + 2 * medicareTax + additionalMedicareTax; }
};

// Form 941 of one quarter (2023 instructions).
struct Expected941 {
    int employees = 0;
    Cents wages = 0, incomeTax = 0;
    Cents socialSecurityWages = 0, socialSecurityTax = 0, tips = 0, tipsTax = 0;
    Cents medicareWages = 0, medicareTax = 0, additionalWages = 0, additionalTax = 0;
    Cents line5e = 0, line6 = 0, fractionsOfCents = 0, line10 = 0, line12 = 0;
    bool semiweekly = false;
    std::optional<QDate> nextDayDepositDay; // the 100,000 day of this quarter or an earlier one
    std::array<Cents, 3> months{};          // when a monthly depositor
    QMap<QDate, Cents> days;                // Schedule B, when semiweekly
};

// Form 940 (2023 instructions and Schedule A).
struct Expected940 {
    QString state;                     // line 1a: none when several
    bool severalStates = false;        // line 1b
    bool creditReductionState = false; // line 2
    Cents line3 = 0, line4 = 0, line5 = 0, line6 = 0, line7 = 0, line8 = 0, line11 = 0, line12 = 0;
    bool fringeBenefits = false, dependentCare = false; // 4a, 4d
    std::array<Cents, 4> quarters{};                    // 16a to 16d
    Cents line17 = 0;
};

struct ExpectedStateLine {
    QString state, stateId;
    Cents wages = 0, incomeTax = 0;
};

// Form W-2 (General Instructions for Forms W-2 and W-3, 2023).
struct ExpectedW2 {
    Cents wages = 0, incomeTax = 0, socialSecurityWages = 0, socialSecurityTax = 0, medicareWages = 0, medicareTax = 0,
          socialSecurityTips = 0, dependentCare = 0;
    std::vector<std::pair<QString, Cents>> box12; // code and amount, in the deductions' order
    std::vector<std::pair<QString, Cents>> box14;
    bool retirementPlan = false;
    std::vector<ExpectedStateLine> states;
};

struct ExpectedW3 {
    int forms = 0;
    Cents wages = 0, incomeTax = 0, socialSecurityWages = 0, socialSecurityTax = 0, medicareWages = 0, medicareTax = 0,
          socialSecurityTips = 0, dependentCare = 0, deferredCompensation = 0, stateWages = 0, stateIncomeTax = 0;
    bool severalStates = false;
};

class PayrollYear
{
public:
    static constexpr int year = 2023;
    static const QString companyState; // CA
    static const QString companyStateId;

    PayrollYear();

    const std::vector<Employee> &employees() const { return m_employees; }
    // Every paycheck, each employee's in order of their periods; the employees one after another.
    const std::vector<PaycheckEntry> &paychecks() const { return m_paychecks; }
    // Grace moves from New York to California on July 1: her paychecks up to that
    // day come before the move, the others after it.
    static constexpr int movingEmployee = 6;
    static const QDate moveDay;
    static const QString newState;
    static const QString newCity, newZip, newAddress;
    static constexpr char newStateDisability[] = "0.9";

    // The figures of paycheck `index`, once every earlier paycheck of its
    // employee is recorded, with the taxes the tables gave it.
    PaycheckFigures figures(size_t index, const TableTaxes &taxes) const;
    void record(size_t index, const PaycheckFigures &figures);

    // The returns of the year, from the recorded paychecks paid in it.
    Expected941 form941(int quarter) const;
    Expected940 form940() const;
    ExpectedW2 w2(int employee) const;
    ExpectedW3 w3() const;

    // "%.2f" of cents.
    static QString text(Cents amount);
    // amount × rate / 10000, rounded half away from zero (rates in ten-thousandths).
    static Cents times(Cents amount, qint64 rate);

private:
    std::vector<const PaycheckFigures *> paidIn(int employee, int fromMonth, int toMonth) const;
    std::vector<const PaycheckFigures *> paidInYear(int employee) const;
    std::optional<QDate> nextDayDepositDay() const;

    std::vector<Employee> m_employees;
    std::vector<PaycheckEntry> m_paychecks;
    std::vector<std::optional<PaycheckFigures>> m_recorded;
};
