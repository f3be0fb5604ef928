// TaxTableQueries: the statements that read the federal tables of the tax-table database.
#pragma once

#include "store/SQLiteDatabase.h"
#include "tax/TaxArithmetic.h"

#include <QString>

// Each function runs its one query on the tax-table database it is handed (the
// caller opens it once for all its queries). A null database (none shipped) or
// a missing row gives the values for "no row": 0. Figures are read exactly, as
// their cells hold them.
namespace TaxTableQueries {

struct FicaRate {
    Exact rate;     // TR126, a fraction of wages
    Exact wageBase; // TR127, annual (not used for Medicare)
};

// TR6: the first stored row of the kind ("SS", "SSE", "M") whose TaxYear is
// not after the tax year.
FicaRate ficaRate(const SQLiteDatabase *db, const QString &kind, int taxYear);

// TR1: one allowance per pay period of the frequency, from the row with the
// latest Year not after the tax year.
Exact allowanceValue(const SQLiteDatabase *db, const QString &payFrequency, int taxYear);

// TR2: the first bracket of the status key and frequency that holds the
// adjusted per-period wage (lower bound exclusive, upper inclusive, 0 = open).
TaxArithmetic::Bracket federalBracket(const SQLiteDatabase *db, const QString &statusKey, const QString &payFrequency,
                                      double wage);

} // namespace TaxTableQueries
