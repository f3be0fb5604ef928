// FormulaGuard: the apostrophe that keeps a spreadsheet from reading an exported text field as a formula.
#pragma once

#include <QString>

// A spreadsheet evaluates a field that begins with "=", "+", "-" or "@" (and
// some begin a formula after a tab or a carriage return), so a name such as
// "=HYPERLINK(...)" would run as a formula. Such a field is written with an
// apostrophe before it, which spreadsheets show as text. A plain number
// ("-5.00", "+3", "-1.5e-05") is no formula: it stays a number for the
// accountant. A field that already begins with apostrophes before one of those
// marks gets one more, so that reading strips exactly what writing added and
// every text comes back as it was written.
namespace FormulaGuard {

// The field as an export writes it.
QString guarded(const QString &text);

// The field as written before it was guarded: one apostrophe fewer when the
// text is apostrophes followed by a formula mark; any other text as it is.
QString unguarded(const QString &text);

} // namespace FormulaGuard
