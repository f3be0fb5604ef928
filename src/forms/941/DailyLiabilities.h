// DailyLiabilities: the quarter's tax liability day by day, for Schedule B and line 16's months.
#pragma once

#include "forms/941/Form941AdjustmentRows.h"
#include "forms/941/Form941Paychecks.h"
#include "forms/941/ThisDayResult.h"

#include <QDate>

#include <optional>
#include <vector>

namespace DailyLiabilities {

using FormCents::Cents;

// Each day's paycheck taxes, plus the sick-pay and tips adjustments dated that
// day (fractions of cents belong to no day).
DaySlots build(const Form941Period &period, const std::vector<Form941Paychecks::DayTaxes> &paycheckDays,
               const std::vector<AdjustmentRow> &adjustments);

// Makes the days add up to line 10 (0 when line 10 is below 0) with no day
// below 0: the difference between the form's taxes and the paychecks'
// (fractions of cents, the employer's share as the form rounds it, line 5f)
// goes to the last day with a liability (the quarter's last day when none has
// one); a day's negative amount comes off the following days, and what is
// still missing at the quarter's end off the last days back.
void reconcile(DaySlots &days, const Form941Period &period, Cents line10);

// Takes the nonrefundable credits of line 11g off the liabilities from the
// quarter's first day on, never below 0, as the instructions ask.
void applyCredits(DaySlots &days, Cents credits);

// The three months' totals.
std::array<Cents, 3> months(const DaySlots &days);

// The first day on which the month's liability so far reached 100,000: from the
// next day the employer is a semiweekly schedule depositor.
std::optional<QDate> nextDayDepositDay(const DaySlots &days, const Form941Period &period);

} // namespace DailyLiabilities
