// ExactPrinting: how test messages show an exact number, so that EXPECT_EQ compares Exact values and says which.
#pragma once

#include "tax/Exact.h"

#include <ostream>

inline void PrintTo(const Exact &value, std::ostream *out)
{
    *out << value.describe().toStdString() << " (" << value.toDouble() << ")";
}
