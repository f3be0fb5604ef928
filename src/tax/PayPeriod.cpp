#include "tax/PayPeriod.h"

#include <array>

namespace {

struct Period {
    const char *frequency;
    float fraction;
    float hours;
    int periodsPerYear;
};

// The Semimonthly and Monthly fractions are the program's own constants (one
// single-precision step above 1/24 and below 1/12), kept so that salaries and
// W-4 adjustments come out as they always have.
constexpr std::array<Period, 5> periods = {{
    {"Daily", 0.002739726f, 8.0f, 365},
    {"Weekly", 0.01923077f, 40.0f, 52},
    {"Biweekly", 0.03846154f, 80.0f, 26},
    {"Semimonthly", 0.04166667f, 86.6667f, 24},
    {"Monthly", 0.08333333f, 173.3334f, 12},
}};

const Period *find(const QString &payFrequency)
{
    for (const Period &period : periods) {
        if (payFrequency == QLatin1String(period.frequency))
            return &period;
    }
    return nullptr;
}

} // namespace

namespace PayPeriod {

float fraction(const QString &payFrequency)
{
    const Period *period = find(payFrequency);
    return period ? period->fraction : 0.0f;
}

float hours(const QString &payFrequency)
{
    const Period *period = find(payFrequency);
    return period ? period->hours : 0.0f;
}

int periodsPerYear(const QString &payFrequency)
{
    const Period *period = find(payFrequency);
    return period ? period->periodsPerYear : 0;
}

} // namespace PayPeriod
