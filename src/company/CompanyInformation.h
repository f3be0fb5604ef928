// CompanyInformation: the company's identity and pay frequency in the company row (T101), as the company page and the new-company wizard keep them.
#pragma once

#include "company/SetupProblem.h"

#include <QString>
#include <QStringList>

#include <optional>

class SQLiteDatabase;

struct CompanyDetails {
    QString companyName;
    QString tradeName;
    QString address1;
    QString address2;
    QString city;
    QString stateCode; // the state's code (St.ST100); empty while none is chosen
    QString zipCode;
    QString contactName;
    QString telephone;
    QString fax;
    QString email;
    QString webSite;
    QString payFrequency; // one of payFrequencies(); empty while none is chosen
};

class CompanyInformation
{
public:
    // "Weekly", "Biweekly", "Daily", "Semimonthly", "Monthly": the only pay
    // frequencies the program knows, in the order every list offers them.
    static const QStringList &payFrequencies();

    // The company row's values, quote characters shown as blanks; throws
    // SQLiteError when the row cannot be read or is missing.
    static CompanyDetails load(const SQLiteDatabase &db);

    // Why the company page cannot save the entries; none when it can.
    static std::optional<SetupProblem> problem(const CompanyDetails &details);

    // Writes the entries (quote characters as blanks; the pay frequency as
    // chosen) into the company row; its other columns are left alone. Throws SQLiteError.
    static void save(const SQLiteDatabase &db, const CompanyDetails &details);
};
