// EmployeeRow: the one mapping between an employee row of T103 and the wizard's outlets: load and save.
#pragma once

#include "store/CompanyColumns.h"
#include "widgets/EntryCheck.h"

#include <QHash>
#include <QString>

#include <array>
#include <optional>
#include <utility>
#include <vector>

class SQLiteDatabase;

namespace EmployeeRow {

// How a column's value travels between the row and its control.
enum class Kind {
    Text,   // a text field; saved without quotes
    Number, // a numeric text field; "0" when empty, bound as an integer or a real
    Flag,   // a check box or radio button: "0" or "1"
    Title,  // the title of a pop-up's selected item
    State,  // a state pop-up: the window turns the name into the code before saving
};

struct Field {
    T103::Column column;
    const char *outlet; // the control's outlet name
    Kind kind;
    const char *caption; // how a message names the field
};

// The 54 columns the wizard loads and saves, in the order of its statements.
// EID, F99, F103, F104, F105, F108, F111, HourlyPay1 to 4 and deferamt are never written.
extern const std::array<Field, 54> fields;

// Control texts by outlet name: flags "0" or "1", states as codes.
using Values = QHash<QString, QString>;

// The employee's values as the controls show them (a cell's text form; flags as
// their integer text; states as the stored codes); none when no row has the EID.
std::optional<Values> load(const SQLiteDatabase &db, qint64 eid);

// How a save ended.
enum class SaveResult {
    Saved,
    NoRow, // an update found no employee of that EID: nothing was written
};

// What a save does with the quotes in texts: the wizard's entries lose them;
// imported texts are stored as the file gives them.
enum class Quotes { Remove, Keep };

// The control texts in the order of `fields`, as a save takes them.
using Texts = std::array<QString, fields.size()>;
Texts textsOf(const Values &values);

// The position of a column's field in `fields`; none for a column the record does not hold.
std::optional<std::size_t> positionOf(T103::Column column);

// Inserts the employee (eid 0) or updates the row of `eid` with the 54 columns,
// each converted by its kind; texts lose their quotes (unless kept) and the SSN
// its surrounding blanks. The numbers must have passed the entry check. Throws SQLiteError.
SaveResult save(const SQLiteDatabase &db, qint64 eid, const Texts &texts, Quotes quotes = Quotes::Remove);
SaveResult save(const SQLiteDatabase &db, qint64 eid, const Values &values, Quotes quotes = Quotes::Remove);

// The first of first name, last name, SSN, address, city and ZIP code that is
// empty once its surrounding blanks are removed; none when all are given.
std::optional<QString> missingRequiredField(const Values &values);

// The outlet of a column's control; empty for a column the record does not hold.
QString outletOf(T103::Column column);

// The outlet, caption and kind of figure of every numeric field, for the entry check.
std::vector<EntryCheck::Field> numberFields();

} // namespace EmployeeRow
