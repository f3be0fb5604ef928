// Form941Company: the company row of the return's header (T101).
#pragma once

#include <QString>

#include <optional>

class SQLiteDatabase;

struct Form941Company {
    QString name; // CompanyName
    QString ein;  // EIN as stored
    QString tradeName;
    QString address1;
    QString address2;
    QString city;
    QString state;
    QString zipCode;

    // From the company row; none when the file holds none. Throws SQLiteError.
    static std::optional<Form941Company> load(const SQLiteDatabase &db);
};
