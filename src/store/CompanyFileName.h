// CompanyFileName: what a company file's name must be: one file name inside the company folder.
#pragma once

#include <QString>

namespace CompanyFileName {

// The longest file name, in bytes of UTF-8, that the file systems in use can hold.
inline constexpr int maximumBytes = 255;

// Why `name` cannot name a company file, in words for the user; empty when it
// can. Refused: an empty name, a name with a folder part ("../other.dat",
// "a/b.dat", "." and ".."), a control character (tab and line breaks
// included) or another character that the settings file cannot hold, and a
// name longer than maximumBytes. The new-company wizard and the company switch
// both refuse by this rule.
QString refusal(const QString &name);

} // namespace CompanyFileName
