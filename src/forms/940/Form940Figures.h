// Form940Figures: the year's federal unemployment figures of Form 940 (lines 1a and 3 to 17) from the saved paychecks.
#pragma once

#include "forms/940/Form940Exemptions.h"
#include "forms/FormCents.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <array>
#include <vector>

class SQLiteDatabase;

// One saved paycheck of the year, as the return counts it.
struct Form940Paycheck {
    QString employeeId;         // T105 Eid: the employee key
    QString id;                 // T105 Id: each paycheck counts once
    QDate date;                 // DateSubmitted: the day the wages were paid
    FormCents::Cents gross = 0; // S118
    bool payFuta = false;       // F115: false makes the whole paycheck FUTA-exempt
    QString state;              // WHState: the state the wages were paid in
    // The deductions free of FUTA (Form940Exemptions), added by their kind.
    std::array<FormCents::Cents, Form940Exemptions::KindCount> exemptDeductions{};
};

// The lines are texts, as the window shows them and the printing prints them:
// amounts "%.2f", a zero set directly "0.00", a blank line the empty text. A
// step that needs an earlier line reads its text (the leading number), so the
// user's corrections count. Amounts are whole cents, so sums over paychecks
// are exact and every product is rounded to cents once, half away from zero.
class Form940Figures
{
public:
    using Cents = FormCents::Cents;

    // The 2023 figures (Form 940 instructions, 2023); rates in ten-thousandths.
    static constexpr Cents wageBase = 700000;         // 7,000 per employee and year
    static constexpr int futaRate = 60;               // 0.6%: line 8 and the quarterly liabilities
    static constexpr int creditRate = 540;            // 5.4%: line 9, the line 10 proposal
    static constexpr Cents partFiveThreshold = 50000; // Part 5 only when line 12 is above 500

    // 2023 credit reduction of a state's FUTA wages (Schedule A, 2023), in
    // ten-thousandths: 0 for a state without one.
    static int creditReductionRate(const QString &state);

    // The paychecks paid in the year (by their pay date, whatever the company's
    // date basis: the IRS counts wages when paid), from January 1 at 00:00:00 up
    // to, not including, the next January 1; throws SQLiteError. A paycheck
    // whose date cannot be read is left out.
    static std::vector<Form940Paycheck> yearPaychecks(const SQLiteDatabase &db, int year);

    QHash<QString, QString> lines; // by outlet name (Form940Lines)
    bool line9Box = false;         // all taxable FUTA wages excluded from state unemployment tax
    bool line10Box = false;        // some excluded, or state tax paid late
    // Set by calculateForm:
    bool line1bBox = false; // the paychecks were paid in more than one state
    bool line4aBox = false; // line 4 holds fringe benefits
    bool line4dBox = false; // line 4 holds dependent care

    // Full recalculation: line 1a from the state of the paychecks (none and 1b
    // ticked for several; the company's state when no paycheck has one), lines
    // 3 to 17 from the paychecks; line 11 proposes the year's credit reduction.
    void calculateForm(const std::vector<Form940Paycheck> &paychecks, const QString &companyState);
    // Lines 6 to 17 after a correction of line 4 or 5.
    void recalculateFromLine4();
    // Lines 9 to 17 after a change of the Part 3 boxes; line 11 goes back to
    // its proposal.
    void applyPart3Boxes();
    // Lines 12 to 17 from lines 8 to 11 and 13.
    void calculatePart4And5();
    // Line 17 after a correction of lines 16a to 16d.
    void sumLine17();

    // The number at the start of a line's text in cents (0 when none).
    Cents value(const char *line) const;

    // True when line 11 proposes a credit reduction (line 2's box).
    bool paidInCreditReductionState() const { return m_creditReduction > 0; }

private:
    void set(const char *line, Cents amount);
    void setText(const char *line, const QString &text) { lines.insert(QLatin1String(line), text); }
    void setPart3Lines(bool proposeLine10);
    void setStateLines(const std::vector<Form940Paycheck> &paychecks, const QString &companyState);
    // With every FUTA wage excluded from state unemployment tax (line 9) there is
    // no state credit to reduce.
    Cents proposedLine11() const { return line9Box ? 0 : m_creditReduction; }

    std::array<Cents, 4> m_incomes{};    // gross pay of each quarter
    std::array<Cents, 4> m_exemptions{}; // FUTA-exempt pay of each quarter (line 4)
    std::array<Cents, 4> m_over7000{};   // pay above each employee's base, by quarter
    Cents m_creditReduction = 0;         // the proposal of line 11, a fourth-quarter liability
};
