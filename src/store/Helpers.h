// Helpers: the small text and alert routines that every subsystem calls.
#pragma once

#include "platform/Alert.h"

#include <QString>

// A warning alert with the two texts and one button "OK"; callers add more
// buttons when they ask a question, then run it.
Alert makeAlert(const QString &message, const QString &information);

// Runs makeAlert's alert: for a message that asks nothing.
void showAlert(const QString &message, const QString &information);

// Asks with two buttons, the one that declines first; true when the user
// chose the second, `agree`.
bool confirmAlert(const QString &message, const QString &information, const QString &decline, const QString &agree);

// Every double quote, then every single quote, becomes one blank (length unchanged).
QString removeQuotes(const QString &text);

// Keeps only the user-perceived characters that are an ASCII letter, a digit or
// a blank; an accented letter or any other sign is removed as a whole.
QString removeSpecialCharacters(const QString &text);

// True for "1", "true", "y", "yes" and "-1" in any capitalisation; false otherwise.
bool parseBool(const QString &text);

// printf "%<format>f" of the value widened to double: formatFloat(".02", 2.5f) is
// "2.50". The format may hold only flags, a width and a precision.
QString formatFloat(const QString &format, float value);

// The first `count` user-perceived characters, and the text without them; a count
// outside 0 to the text's length is taken as the nearer end.
QString substringTo(const QString &text, int count);
QString substringFrom(const QString &text, int count);

// "0" for an absent (null) or empty text, else the text.
QString zeroIfEmpty(const QString &text);
