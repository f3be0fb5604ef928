// EmployeeListExport: the employee list of the current company as a CSV file.
#pragma once

#include "store/DataTable.h"

#include <QByteArray>
#include <QDate>
#include <QString>

class EmployeeListExport
{
public:
    enum class Result {
        Written,             // the file holds the header and one line per employee
        NothingToExport,     // the company has no employee; no file was written
        CannotOpenDatabase,  // the company file did not open; no file was written
        CannotReadEmployees, // reading the employees failed; no file was written
        WriteFailed,         // the file could not be written; an earlier file of that name stays
    };

    struct Outcome {
        Result result = Result::WriteFailed;
        QString problem; // the reason of a failed read or write
    };

    // "Employee" and the day as MM-dd-yyyy: "Employee12-20-2026".
    static QString proposedFileName(const QDate &day);

    // The ten columns read, in file order.
    static QString employeeQuery();

    // The whole file: the fixed header line and one line per row, in UTF-8,
    // every line ending in CR LF. A field holding a comma, a double quote or a
    // line break is quoted with its quotes doubled (RFC 4180), and one that a
    // spreadsheet would take for a formula gets an apostrophe before it; other
    // fields are written as they are, without the control characters (NUL and
    // the like, tab and line breaks aside) that a CSV field cannot hold.
    static QByteArray csvText(const DataTable &employees);

    // Writes the employees of the current company to target in one go: a
    // failed write leaves any earlier file of that name as it was.
    static Outcome writeEmployeeList(const QString &target);
};
