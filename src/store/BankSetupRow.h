// BankSetupRow: the company's bank, check and print setup row (T100), its cells addressed by column name.
#pragma once

#include "store/CompanyColumns.h"
#include "store/SingleRow.h"

template <> struct SingleRowTable<T100::Column> {
    static constexpr const char *name = "T100";
    static constexpr const char *row = "bank and check setup row";
};

// Every reader of the bank and check setup (the setup page, the check number
// of paychecks and written checks, the payments report) reads the row here.
using BankSetupRow = SingleRow<T100::Column>;
