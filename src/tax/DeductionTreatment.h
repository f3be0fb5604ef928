// DeductionTreatment: which of the company's deductions come off which wages, as the deduction setup (T102) tells.
#pragma once

#include "store/DataTable.h"

#include <vector>

enum class TaxedWages { Federal, State, Fica };

namespace DeductionTreatment {

// For the deduction rows in stored order (row k is deduction k + 1; rows after
// the seventh are left out): whether the deduction comes off these wages, that
// is, it is enabled and not taxable for them. Federal wages follow Taxable,
// social security and Medicare wages FICATaxable; state wages follow ExField2
// ("2" comes off, any other text does not) and, when it is empty, Taxable.
std::vector<bool> reduces(const DataTable &settings, TaxedWages wages);

} // namespace DeductionTreatment
