// Helpers: the small text routines that every subsystem calls.
#pragma once

#include <QString>

// Every double quote, then every single quote, becomes one blank (length unchanged).
QString removeQuotes(const QString &text);

// Keeps only the user-perceived characters that are an ASCII letter, a digit or
// a blank; an accented letter or any other sign is removed as a whole.
QString removeSpecialCharacters(const QString &text);

// True for "1", "true", "y", "yes" and "-1" in any capitalisation; false otherwise.
bool parseBool(const QString &text);

// printf "%<format>f" of the value: formatFloat(".02", 2.5) is "2.50". The
// format may hold only flags, a width and a precision.
QString formatFloat(const QString &format, double value);

// The first `count` user-perceived characters, and the text without them; a count
// outside 0 to the text's length is taken as the nearer end.
QString substringTo(const QString &text, int count);
QString substringFrom(const QString &text, int count);

// "0" for an absent (null) or empty text, else the text.
QString zeroIfEmpty(const QString &text);
