// CompanyRow: the company's one row (T101), its cells addressed by column name.
#pragma once

#include "store/CompanyColumns.h"
#include "store/SingleRow.h"

template <> struct SingleRowTable<T101::Column> {
    static constexpr const char *name = "T101";
    static constexpr const char *row = "company row";
};

// Every reader of the company's details (setup pages, paychecks, reports, forms)
// reads the row here.
using CompanyRow = SingleRow<T101::Column>;
