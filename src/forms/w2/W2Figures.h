// W2Figures: the boxes of one employee's Form W-2 for a year, from the saved paychecks, the deduction setup and the company.
#pragma once

#include <QHash>
#include <QString>

#include <vector>

class SQLiteDatabase;

// One employee as the W-2 lists and fills it (T103).
struct W2Employee {
    QString ssn, firstName, lastName, middleInitial, eid, city, state, zipCode, address1, address2;
    bool statutoryEmployee = false;  // IsW2StatutoryEmployee
    bool retirementPlan = false;     // IsW2RetirementPlan
};

// The W-2's boxes as the window shows them: texts by outlet name ("%.2f"
// amounts), and the three box 13 flags.
struct W2Boxes {
    QHash<QString, QString> fields;
    bool statutoryEmployee = false;
    bool retirementPlan = false;
    bool thirdPartySickPay = false;
    int paychecks = 0;   // the employee's paychecks in the year: none, no form to print

    QString field(const char *outlet) const { return fields.value(QLatin1String(outlet)); }
};

namespace W2Figures {

// The box 12 codes whose amounts the W-3 adds into its box 12a (2023 W-3 instructions).
bool isDeferredCompensationCode(const QString &code);

// Every employee of T103, terminated ones too, by first name; throws SQLiteError.
std::vector<W2Employee> employees(const SQLiteDatabase &db);

// The employee's W-2 for the year: the whole year's paychecks on the company's
// date basis, summed exactly in cents. Throws SQLiteError; needs the company
// row (an empty employer block without it).
W2Boxes compute(const SQLiteDatabase &db, const W2Employee &employee, int year);

} // namespace W2Figures
