// NumberReading: the two ways the program reads a text as a number.
#pragma once

#include <QString>

// A decimal number here is: an optional sign, digits with an optional "." (at
// least one digit in all), then optionally "e" or "E" with an optional sign and
// digits. No grouping separators, no hexadecimal form, no "inf" or "nan"; the
// reading does not depend on the user's locale. Values beyond the range of the
// result read as infinity of their sign, values below it as 0, as strtof and
// strtod would.
namespace NumberReading {

// The whole text must be one decimal number (no blanks around it), else 0.
float strict(const QString &text);

// The decimal number at the start of the text, after leading white space; the
// rest is ignored. 0 when the text does not start with a number.
float lenient(const QString &text);

// The same readings to the nearest double, as every amount, rate and hour
// count of a paycheck is read: its shortest decimal is the text read
// ("310833.33"), where single precision holds no cent above 131,072.
double strictDouble(const QString &text);
double lenientDouble(const QString &text);

} // namespace NumberReading
