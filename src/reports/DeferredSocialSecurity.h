// DeferredSocialSecurity: the employee social security tax deferred from September 2020 and paid back in 2021, by paycheck.
#pragma once

#include <QString>

#include <array>
#include <vector>

class SQLiteDatabase;

struct DeferredSocialSecurity {
    struct Line {
        QString checkNo;
        QString name;      // first name, middle initial and last name
        QString date;      // as stored
        double amount = 0; // deferred (positive) or paid back (negative)
    };

    std::vector<Line> lines;                 // by check number
    double total = 0;                        // still deferred
    std::array<double, 4> quarterPaybacks{}; // the signed sums of the four quarters of 2021

    // Throws SQLiteError when the paychecks cannot be read.
    static DeferredSocialSecurity read(const SQLiteDatabase &db);
};
