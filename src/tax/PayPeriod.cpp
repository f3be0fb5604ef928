#include "tax/PayPeriod.h"

#include <array>

namespace {

struct Period {
    const char *frequency;
    double fraction;
    double hours;
    int periodsPerYear;
};

// The Semimonthly and Monthly fractions are the program's own constants (a hair
// above 1/24 and below 1/12), kept so that salaries and W-4 adjustments come out
// as they always have; each counts as the decimal written here.
constexpr std::array<Period, 5> periods = {{
    {"Daily", 0.002739726, 8.0, 365},
    {"Weekly", 0.01923077, 40.0, 52},
    {"Biweekly", 0.03846154, 80.0, 26},
    {"Semimonthly", 0.04166667, 86.6667, 24},
    {"Monthly", 0.08333333, 173.3334, 12},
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

double fraction(const QString &payFrequency)
{
    const Period *period = find(payFrequency);
    return period ? period->fraction : 0.0;
}

double hours(const QString &payFrequency)
{
    const Period *period = find(payFrequency);
    return period ? period->hours : 0.0;
}

int periodsPerYear(const QString &payFrequency)
{
    const Period *period = find(payFrequency);
    return period ? period->periodsPerYear : 0;
}

} // namespace PayPeriod
