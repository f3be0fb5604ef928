// TaxTableQueries: the statements that read the federal tables of the tax-table database.
#pragma once

#include "tax/TaxArithmetic.h"

#include <QString>

// Each function opens the tax-table database for its one query and releases
// it. A missing database or row gives the values for "no row": 0.
namespace TaxTableQueries {

struct FicaRate {
    float rate = 0.0f;     // TR126, a fraction of wages
    float wageBase = 0.0f; // TR127, annual (not used for Medicare)
};

// TR6: the first stored row of the kind ("SS", "SSE", "M") whose TaxYear is
// not after the tax year.
FicaRate ficaRate(const QString &kind, int taxYear);

// TR1: one allowance per pay period of the frequency, from the row with the
// latest Year not after the tax year.
float allowanceValue(const QString &payFrequency, int taxYear);

// TR2: the first bracket of the status key and frequency that holds the
// adjusted per-period wage (lower bound exclusive, upper inclusive, 0 = open).
TaxArithmetic::Bracket federalBracket(const QString &statusKey, const QString &payFrequency, double wage);

} // namespace TaxTableQueries
