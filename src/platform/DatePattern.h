// DatePattern: dates written and read with the fixed date patterns of files and screens.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// Pattern letters are those of Unicode date patterns. Unlike Qt's own formats,
// "hh" is the hour of the 12-hour clock (01 to 12) whether or not the pattern
// holds the day-period marker "a"; "HH" is the 24-hour clock.
// Reading is by field: a number field not followed directly by another number
// field takes one digit or more, so "MM/dd/yyyy" reads "3/5/2023"; abutting number
// fields ("yyyyMMdd") take exactly their width. Letters: y M d E a h H m s, quoted
// text in '' ('' is one quote), any other character stands for itself.
// Month and day names and the day-period texts are the user's locale's. Times are
// in the local time zone.
namespace DatePattern {

// The form every stored date-time takes (24-hour clock).
inline constexpr auto storedDateTime = "yyyy-MM-dd HH:mm:ss";

// An invalid moment gives the empty text.
QString format(const QDateTime &moment, const QString &pattern);
QString format(const QDate &date, const QString &pattern); // at midnight

// The whole text must match the pattern and name a real date and time, else the
// result is invalid. Fields the pattern lacks default to 1970-01-01 00:00:00;
// "hh" without a marker reads as before noon (12 as 0). "yy" takes the century
// that puts the year within 80 years before and 20 after today.
QDateTime parse(const QString &text, const QString &pattern);
QDate parseDate(const QString &text, const QString &pattern);

// Stored date-times: format with, and read by, storedDateTime. Every stored
// date-time is read here. Older rows hold the hour of the 12-hour clock
// without a marker (the same digits), and older written checks the form
// "M/d/yyyy hh:mm:ss a", which is read when the text is not in the first.
QString formatStored(const QDateTime &moment);
QDateTime parseStored(const QString &text);

// The length of the day part "yyyy-MM-dd" that starts every stored date-time.
inline constexpr int storedDayLength = 10;

// The day part of a stored date-time, "yyyy-MM-dd"; a shorter text whole.
QString storedDay(const QString &text);

// The day of a stored date-time: parseStored's, or, when the time part does
// not read, that of the day part alone; invalid when neither reads.
QDate storedDate(const QString &text);

// The day as "yyyy-MM-dd": the bound of a plain text comparison with stored
// date-times, which an index on the column serves. Every stored form (this
// one, and the older 12-hour one) begins with its day in this form, so a text
// of that day or later compares greater than or equal to it, and a text of an
// earlier day less, as their days would.
QString dayBound(const QDate &day);

} // namespace DatePattern
