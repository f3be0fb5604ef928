// ColumnTable: the macro that makes one table's column positions and names from its one list of columns.
#pragma once

#include <array>
#include <string_view>

// BRINDLEWAY_COLUMN_TABLE(list), inside a table's namespace, makes from a list
// macro of C(name) entries: one enumerator per column in the list's order (the
// 0-based place of the column in "SELECT *" order, the index of a DataTable
// cell), Count, and columnNames, the names in that order. A position and its
// name can never drift apart.
#define BRINDLEWAY_COLUMN_ENUMERATOR(name) name,
#define BRINDLEWAY_COLUMN_NAME(name) std::string_view(#name),

#define BRINDLEWAY_COLUMN_TABLE(list)                                                                                  \
    enum Column : int { list(BRINDLEWAY_COLUMN_ENUMERATOR) Count };                                                    \
    inline constexpr std::array<std::string_view, Count> columnNames{list(BRINDLEWAY_COLUMN_NAME)};
