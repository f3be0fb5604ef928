// EmployeeImport: employees read from a delimited file and mapped to the employee fields: the test parse and the
// import.
#pragma once

#include "employees/EmployeeRow.h"
#include "store/CompanyColumns.h"
#include "store/CsvReader.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

class SQLiteDatabase;
class StateDirectory;
struct WithholdingSetup;

namespace EmployeeImport {

// The ten employee fields a file's columns are mapped to, in the order of their pop-ups.
enum Field : int { Ssn, FirstName, LastName, MiddleName, Telephone, Address1, Address2, City, State, Zip, FieldCount };

struct FieldInfo {
    const char *popup;          // the mapping pop-up's outlet
    T103::Column column;        // the column it fills
    int limit;                  // the most characters of a required field; 0: not required
    const char *missingMessage; // the message when a required field is not mapped
};
extern const std::array<FieldInfo, FieldCount> fields;

// Every mapped field holds at most this many characters.
inline constexpr int longValueLimit = 50;

// The file as read: its rows, the first of which is the title line.
struct ParsedFile {
    QStringList columnTitles; // the fields of the first row
    std::vector<CsvReader::Record> rows;
    std::optional<int> unclosedQuoteLine;
};

// The delimiter an entry of the delimiter box stands for: "(tab)" is a tab.
QString delimiterOf(const QString &entry);

ParsedFile parse(const QString &text, const QString &delimiterEntry, const QString &qualifier);

// The column position mapped to each field; -1 where none is.
using Mapping = std::array<int, FieldCount>;

// What the user is told: an alert's message and informative text.
struct Message {
    QString message;
    QString information;
};

// The rows a start line takes: those that begin on that line of the file or after it.
std::vector<const CsvReader::Record *> rowsFrom(const ParsedFile &file, int startLine);

// The test parse. Rows are named by the line of the file they begin on. Checks,
// in order: every required field mapped; the start line a line of the file; the
// whole file read; every row with the title line's number of fields; the names
// and addresses given and short enough; no mapped field too long; every state a
// state's code or name; no SSN already in the company or repeated in the file;
// and every row stored by a trial that is rolled back. None when all pass.
// Changes nothing; `db` must have no transaction open (the trial is one).
// Throws SQLiteError when the company file cannot be read.
std::optional<Message> check(const ParsedFile &file, const Mapping &mapping, int startLine, const SQLiteDatabase &db,
                             const StateDirectory &states);

// The employee of a row: the wizard's starting values for a new employee (active,
// every tax collected, the 2020 Form W-4 with nothing claimed, the state's first
// filing status and county), with the mapped fields as the file gives them and
// the state, as its code, also as the withholding state.
EmployeeRow::Values employeeOf(const CsvReader::Record &row, const Mapping &mapping, const QString &stateCode,
                               const std::optional<WithholdingSetup> &setup);

// The import of every row from the start line in one transaction: all rows or
// none. Returns the number imported, or the refusal naming the row and why.
struct Outcome {
    int imported = 0;
    std::optional<Message> refusal;
};
Outcome importRows(const ParsedFile &file, const Mapping &mapping, int startLine, const SQLiteDatabase &db,
                   const StateDirectory &states);

// A row of T112 for each mapped pop-up: the name, the item's index, the pop-up's
// position (1 to 10) and the title, with ids following the greatest, in one
// transaction. Throws SQLiteError; nothing is saved then.
void saveMapping(const SQLiteDatabase &db, const QString &name, const Mapping &mapping, const QStringList &titles);

} // namespace EmployeeImport
