// TaxSettings: the company's tax identifiers and unemployment-tax rates in the company row (T101).
#pragma once

#include "company/SetupProblem.h"

#include <QString>

#include <optional>

class SQLiteDatabase;

struct TaxDetails {
    QString ein;
    QString stateId;
    QString w3ControlNumber;
    QString w3EstablishmentNumber;
    QString sutaRate;      // percent
    QString sutaWageLimit; // dollars
    QString futaRate;      // percent
};

class TaxSettings
{
public:
    // The stored values in their plain text form; throws SQLiteError when the
    // company row cannot be read or is missing.
    static TaxDetails load(const SQLiteDatabase &db);

    // Why the entries cannot be saved: an empty EIN (the alert titled
    // `einTitle`), or a rate or limit that is no finite number of 0 or more.
    static std::optional<SetupProblem> problem(const TaxDetails &details, const QString &einTitle);

    // Writes the seven values (quote characters as blanks) into the company row;
    // throws SQLiteError.
    static void save(const SQLiteDatabase &db, const TaxDetails &details);
};
