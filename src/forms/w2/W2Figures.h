// W2Figures: the boxes of one employee's Form W-2 for a year, from the saved paychecks, the deduction setup and the company.
#pragma once

#include "forms/FormCents.h"
#include "store/SqlValue.h"

#include <QHash>
#include <QString>

#include <vector>

class SQLiteDatabase;

// One employee as the W-2 lists and fills it (T103).
struct W2Employee {
    QString ssn, firstName, lastName, middleInitial, eid, city, state, zipCode, address1, address2;
    bool statutoryEmployee = false; // IsW2StatutoryEmployee
    bool retirementPlan = false;    // IsW2RetirementPlan
};

// Boxes 15 to 17 for one state of the employee's paychecks.
struct W2StateLine {
    QString state;                  // the paychecks' withholding state (WHState)
    QString stateId;                // the company's StateID on the company's own state; empty on another or none
    FormCents::Cents wages = 0;     // box 16: the state wages paid in that state
    FormCents::Cents incomeTax = 0; // box 17: that state's income tax withheld
};

// One line of box 12: a code with its amount.
struct W2Box12Line {
    QString code;
    FormCents::Cents amount = 0;
};

// The W-2's boxes as the window shows them: texts by outlet name ("%.2f"
// amounts), and the three box 13 flags.
struct W2Boxes {
    QHash<QString, QString> fields;
    bool statutoryEmployee = false;
    bool retirementPlan = false;
    bool thirdPartySickPay = false;
    int paychecks = 0; // the employee's paychecks in the year: none, no form to print
    // What the form has no room for goes on further forms (forms()): the
    // states beyond its two state lines, the box 12 codes beyond 12a to 12d.
    std::vector<W2StateLine> furtherStates;
    std::vector<W2Box12Line> furtherCodes;

    QString field(const char *outlet) const { return fields.value(QLatin1String(outlet)); }
};

namespace W2Figures {

// The IRS counts wages in the year they are paid, so the W-2 and the W-3 take
// the paychecks paid in the year (DateSubmitted), whatever the company's date
// basis: from January 1 at 00:00:00 up to, not including, January 1 of the
// next year. The condition binds the two bounds that yearBounds gives.
inline constexpr char paidInYear[] = "DateSubmitted >= ? AND DateSubmitted < ?";
SqlParams yearBounds(int year);

// The box 12 codes whose amounts the W-3 adds into its box 12a (2023 W-3 instructions).
bool isDeferredCompensationCode(const QString &code);

// Every employee of T103, terminated ones too, by first name; throws SQLiteError.
std::vector<W2Employee> employees(const SQLiteDatabase &db);

// The employee's W-2 for the year: the paychecks paid in the year, summed by
// SQL and rounded to cents once; one state line for each withholding state of
// those paychecks, by state code (a paycheck without one counts under the
// company's state), its wages the federal wages with each deduction whose
// state treatment differs from its federal one put back or taken off; one box
// 12 line for each deduction with a code and an amount, in the deductions'
// order. Throws SQLiteError; needs the company row (an empty employer block
// without it).
W2Boxes compute(const SQLiteDatabase &db, const W2Employee &employee, int year);

// The Forms W-2 of one statement: the statement with its two state lines and
// four box 12 codes, then further forms, each with the next two further states
// and the next four further codes, as the IRS asks for more than two states or
// four codes ("use a separate Form W-2"): the same boxes a to f, those lines,
// the boxes already reported (1 to 11, 13, 14) blank.
std::vector<W2Boxes> forms(const W2Boxes &statement);
// How many further forms the statement takes (forms() less the statement itself).
size_t furtherForms(const W2Boxes &statement);

// The state ID a state line (or W-3 box 15) carries for `state`: the company's,
// beside the company's own state only; none without a state to name.
QString stateIdFor(const QString &state, const QString &companyState, const QString &companyStateId);

} // namespace W2Figures
