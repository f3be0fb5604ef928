// Money: how the payroll calculation holds an amount: the double nearest to a whole number of cents.
#pragma once

#include "tax/Exact.h"

// Every money figure of a paycheck and of its year to date is a double holding
// a whole number of cents: the exact result rounded once (Exact::cents()). Its
// shortest decimal is exactly those cents ("310833.33", "2036.4"), so the stored
// text is right at any size the entries allow; single precision, whose cents
// run out at 131,072, is never the store of a cent.
namespace Money {

// The amount to cents, halves away from zero, counting it as its shortest
// decimal (what was typed or stored: 10.005 gives 10.01). Hours use the same
// rule (hundredths of an hour). A value that is not finite gives 0, so no
// stored figure is ever NaN or infinite.
inline double roundToCents(double value)
{
    return Exact::of(value).cents();
}

// A negative amount becomes 0; NaN becomes 0 as well.
inline double atLeastZero(double value)
{
    return value > 0.0 ? value : 0.0;
}

} // namespace Money
