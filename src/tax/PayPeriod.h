// PayPeriod: the share of a year and the working hours of one pay period, by pay frequency.
#pragma once

#include <QString>

namespace PayPeriod {

// "Daily" 1/365, "Weekly" 1/52, "Biweekly" 1/26, "Semimonthly" about 1/24,
// "Monthly" about 1/12, as the program's decimal constants; 0 for any other text
// (exact, case-sensitive comparison).
double fraction(const QString &payFrequency);

// Working hours: 8, 40, 80, 86.6667, 173.3334; 0 for any other text.
double hours(const QString &payFrequency);

// Pay periods in a year: 365, 52, 26, 24, 12 (the periods the federal tables
// are divided by); 0 for any other text.
int periodsPerYear(const QString &payFrequency);

} // namespace PayPeriod
