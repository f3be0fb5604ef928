// Money: the cents rounding of the payroll calculation, in single precision.
#pragma once

#include <cmath>

namespace Money {

// The amount times 100, rounded to the nearest whole number with halves away
// from zero, divided by 100, all in single precision. Hours use the same rule
// (hundredths of an hour). A value that is not finite (an overflowing entry)
// gives 0, so no stored figure is ever NaN or infinite.
inline float roundToCents(float value)
{
    const float scaled = value * 100.0f;
    if (!std::isfinite(scaled))
        return 0.0f;
    return std::round(scaled) / 100.0f;
}

// A negative amount becomes 0; NaN becomes 0 as well.
inline float atLeastZero(float value)
{
    return value > 0.0f ? value : 0.0f;
}

} // namespace Money
