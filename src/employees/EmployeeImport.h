// EmployeeImport: employees read from a delimited file and mapped to the employee fields: the test parse and the
// import.
#pragma once

#include "store/CompanyColumns.h"
#include "store/CsvReader.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class SQLiteDatabase;
class StateDirectory;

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

// A file is one a person maps by hand in ten pop-ups: more columns than this,
// or a longer line, is no file of employees (and would fill the pop-ups with
// millions of titles).
inline constexpr int maximumColumns = 200;
inline constexpr qsizetype maximumLineLength = 1024 * 1024; // characters

// What the user is told: an alert's message and informative text.
struct Message {
    QString message;
    QString information;
};

// The file as read: its rows, the first of which is the title line. Every
// field has lost the one apostrophe that an export puts before a field a
// spreadsheet would take for a formula.
struct ParsedFile {
    QStringList columnTitles; // the fields of the first row
    std::vector<CsvReader::Record> rows;
    std::optional<int> unclosedQuoteLine;
    // Why the file cannot be mapped at all: UTF-16 without its byte-order
    // mark, a line too long, a row of too many columns. No rows then.
    std::optional<Message> unreadable;
};

// The delimiter an entry of the delimiter box stands for: "(tab)" is a tab.
QString delimiterOf(const QString &entry);

// The bytes of a file decoded (CsvReader::decode) and parsed.
ParsedFile read(const QByteArray &bytes, const QString &delimiterEntry, const QString &qualifier);

ParsedFile parse(const QString &text, const QString &delimiterEntry, const QString &qualifier);

// The column position mapped to each field; -1 where none is.
using Mapping = std::array<int, FieldCount>;

// Told how many rows of how many are done, now and then while a test parse or
// an import runs; returns false to stop it.
using Progress = std::function<bool(qsizetype done, qsizetype total)>;

// An SSN as a file may give it, as nine digits: dashes and blanks dropped.
// Anything else that is no nine digits is none.
std::optional<QString> ssnDigits(const QString &text);

// The rows a start line takes: those that begin on that line of the file or after it.
std::vector<const CsvReader::Record *> rowsFrom(const ParsedFile &file, int startLine);

// How a test parse ended: passed (no problem and not cancelled), with the
// first problem found, or cancelled through its progress.
struct Checked {
    std::optional<Message> problem;
    bool cancelled = false;
};

// The test parse. Rows are named by the line of the file they begin on. Checks,
// in order: every required field mapped; the whole file read; the start line a
// line of the file; every row with the title line's number of fields; no mapped
// field with a control character (NUL and the like) that no name or address
// holds; the names and addresses given and short enough; no mapped field too
// long; every state a state's code or name; every SSN nine digits; no SSN
// already in the company or repeated in the file, compared as nine digits; and
// every row stored by a trial that is rolled back, which reports its progress.
// Changes nothing; `db` must have no transaction open (the trial is one).
// Throws SQLiteError when the company file cannot be read.
Checked check(const ParsedFile &file, const Mapping &mapping, int startLine, const SQLiteDatabase &db,
              const StateDirectory &states, const Progress &progress = {});

// The import of every row from the start line in one transaction: all rows or
// none. Each employee has the wizard's starting values for a new employee
// (active, every tax collected, the 2020 Form W-4 with nothing claimed, the
// state's first filing status and county), with the mapped fields as the file
// gives them, the SSN as its nine digits and the state, as its code, also as
// the withholding state. Returns the number imported, the refusal naming the
// row and why, or that the progress asked it to stop (nothing is stored then).
struct Outcome {
    int imported = 0;
    std::optional<Message> refusal;
    bool cancelled = false;
};
Outcome importRows(const ParsedFile &file, const Mapping &mapping, int startLine, const SQLiteDatabase &db,
                   const StateDirectory &states, const Progress &progress = {});

// A row of T112 for each mapped pop-up: the name, the item's index, the pop-up's
// position (1 to 10) and the title, with ids following the greatest, in one
// transaction. Throws SQLiteError; nothing is saved then.
void saveMapping(const SQLiteDatabase &db, const QString &name, const Mapping &mapping, const QStringList &titles);

} // namespace EmployeeImport
