// MicrLine: the texts of a check's MICR line, in MICR characters ("a" transit, "c" on-us).
#pragma once

#include <QString>

namespace MicrLine {

// The characters a MICR field accepts: digits, the blank and the four symbols a to d in either case.
inline constexpr auto micrCharacters = "1234567890 abcdABCD";

// True when every character of the text is a MICR character (the empty text too).
bool isMicrText(const QString &text);

} // namespace MicrLine

// "c", the check number, "c": the number zero-filled to nine places ("%09d") up to
// 99,999,998, as plain digits above it (so 99,999,999 keeps its eight digits).
QString micrCheckNumberText(qint64 checkNumber);

// The MICR line of a check as it prints, left to right. The routing field
// stands in its own positions whatever else the line carries: the check face
// puts `routing` at a fixed place, and the check-number block ends `gap`
// blanks before it. The setup page previews whole(), so it shows the spacing
// of the print.
struct MicrLineText {
    QString checkNumber; // micrCheckNumberText of the check's number
    QString gap;         // one blank; two when the check-route option holds any text
    QString routing;     // "a", the routing number, "a", the account number; the texts as stored

    QString whole() const { return checkNumber + gap + routing; }
};

MicrLineText micrLine(const QString &routing, const QString &account, qint64 checkNumber, const QString &checkRoute);
