// RateEntry: the check of a rate, a wage limit or an annual limit typed on a setup screen.
#pragma once

#include "company/SetupProblem.h"

#include <QString>

#include <optional>

namespace RateEntry {

// Empty, or one plain decimal number ("2.7", "9000", "1e3") that is finite and
// not negative; "inf", "nan", hexadecimal and a minus sign are refused.
bool isAcceptable(const QString &text);

// The refusal of the text, naming the field by its caption; none when acceptable.
std::optional<SetupProblem> problem(const QString &text, const QString &caption, const QString &outlet);

} // namespace RateEntry
