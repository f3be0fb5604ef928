// PayPageSetup: the captions and rows of the pay page, from the company's wage kinds (T201) and deductions (T102).
#pragma once

#include "store/DataTable.h"
#include "store/SQLiteDatabase.h"

#include <QString>

#include <array>

struct PayPageSetup {
    struct RateRow {
        QString caption;    // the wage kind's description and ": $"
        bool shown = false; // the wage kind is enabled
    };
    struct DeductionRow {
        QString caption;      // the deduction's description
        bool shown = false;   // the deduction is enabled
        bool percent = false; // entered as a percentage of gross pay
    };

    RateRow overtime; // wage kinds 2, 3 and 4
    RateRow sick;
    RateRow vacation;
    std::array<DeductionRow, 7> deductions; // deductions 1 to 7

    // From "SELECT * FROM T201 order by ID" and "SELECT * FROM T102 order by ID";
    // a missing row or cell reads as an empty, disabled one.
    static PayPageSetup fromTables(const DataTable &wageKinds, const DataTable &deductionRows);

    // The same from the company file's tables; throws SQLiteError.
    static PayPageSetup read(const SQLiteDatabase &db);
};
