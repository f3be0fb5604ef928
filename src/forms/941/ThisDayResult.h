// ThisDayResult: one day of Schedule B, the record of a semiweekly depositor's tax liability.
#pragma once

#include "forms/941/Form941Period.h"
#include "forms/FormCents.h"

#include <array>

struct ThisDayResult {
    bool bIsEmpty = true;        // no liability recorded for the day
    FormCents::Cents dValue = 0; // the day's liability, in cents
};

// Slot (m - 1) × 31 + (d - 1) is day d of the quarter's month m.
using DaySlots = std::array<ThisDayResult, Form941Period::SlotCount>;
