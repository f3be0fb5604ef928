// MicrLine: the texts of a check's MICR line, in MICR characters ("a" transit, "c" on-us).
#pragma once

#include <QString>

namespace MicrLine {

// The characters a MICR field accepts: digits, the blank and the four symbols a to d in either case.
inline constexpr auto micrCharacters = "1234567890 abcdABCD";

// True when every character of the text is a MICR character (the empty text too).
bool isMicrText(const QString &text);

}  // namespace MicrLine

// "c", the check number, "c": the number zero-filled to nine places ("%09d") up to
// 99,999,998, as plain digits above it (so 99,999,999 keeps its eight digits).
QString micrCheckNumberText(qint64 checkNumber);

// The separator (one blank when the check-route option holds any text, else none),
// "a", the routing number, "a", the account number; the texts as stored.
QString micrAccountText(const QString &routing, const QString &account, const QString &checkRoute);

// The whole line: the check-number block followed by the account block.
QString makeMicrLine(const QString &routing, const QString &account, qint64 checkNumber, const QString &checkRoute);
