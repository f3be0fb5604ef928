// Form941Calculation: computes one quarter's return and stores what the calculation keeps (the saved-lines row, the fractions of cents).
#pragma once

#include "forms/941/Form941Figures.h"

#include <optional>

class SQLiteDatabase;

namespace Form941Calculation {

struct Result {
    Form941Figures figures;
    // A store that failed (the figures stand all the same).
    std::optional<Form941Notice> storeFailure;
};

// Makes the quarter's saved-lines row when it has none, computes every line,
// and stores the computed fractions of cents in the quarter's own row. Reading
// throws SQLiteError.
Result run(const SQLiteDatabase &db, const Form941Period &period, const QString &companyState);

// The figures alone, from what is stored (nothing is written).
Form941Figures compute(const SQLiteDatabase &db, const Form941Period &period);

} // namespace Form941Calculation
