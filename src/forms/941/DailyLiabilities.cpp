#include "forms/941/DailyLiabilities.h"

namespace DailyLiabilities {

namespace {

constexpr Cents nextDayDepositThreshold = 10000000; // 100,000.00

void add(DaySlots &days, int slot, Cents amount)
{
    days[size_t(slot)].bIsEmpty = false;
    days[size_t(slot)].dValue += amount;
}

// Takes up to `amount` off the slot without going below 0; returns what is left to take.
Cents takeFrom(ThisDayResult &day, Cents amount)
{
    const Cents taken = std::min(amount, std::max<Cents>(day.dValue, 0));
    day.dValue -= taken;
    return amount - taken;
}

} // namespace

DaySlots build(const Form941Period &period, const std::vector<Form941Paychecks::DayTaxes> &paycheckDays,
               const std::vector<AdjustmentRow> &adjustments)
{
    DaySlots days{};
    for (const Form941Paychecks::DayTaxes &paid : paycheckDays) {
        if (const std::optional<int> slot = period.slotOf(paid.day))
            add(days, *slot, paid.taxes);
    }
    for (const AdjustmentRow &row : adjustments) {
        const AdjustmentLine line = row.line();
        if (line == AdjustmentLine::FractionsOfCents || line == AdjustmentLine::None
            || !Form941AdjustmentRows::counts(row, period) || row.amount == 0)
            continue;
        add(days, *period.slotOf(row.day()), row.amount);
    }
    return days;
}

void reconcile(DaySlots &days, const Form941Period &period, Cents line10)
{
    Cents total = 0;
    int lastDay = -1;
    for (int slot = 0; slot < int(days.size()); ++slot) {
        if (days[size_t(slot)].bIsEmpty)
            continue;
        total += days[size_t(slot)].dValue;
        lastDay = slot;
    }
    if (line10 != total)
        add(days, lastDay >= 0 ? lastDay : *period.slotOf(period.lastDay()), line10 - total);

    // A day may not be negative: what a negative day lacks comes off the next
    // days, and what is still missing at the quarter's end off the last days back.
    Cents owed = 0;
    for (ThisDayResult &day : days) {
        if (day.bIsEmpty)
            continue;
        if (day.dValue < 0) {
            owed -= day.dValue;
            day.dValue = 0;
        } else {
            owed = takeFrom(day, owed);
        }
    }
    for (auto day = days.rbegin(); day != days.rend() && owed > 0; ++day)
        owed = takeFrom(*day, owed);
}

void applyCredits(DaySlots &days, Cents credits)
{
    for (ThisDayResult &day : days) {
        if (credits <= 0)
            return;
        credits = takeFrom(day, credits);
    }
}

std::array<Cents, 3> months(const DaySlots &days)
{
    std::array<Cents, 3> totals{};
    for (int slot = 0; slot < int(days.size()); ++slot) {
        if (!days[size_t(slot)].bIsEmpty)
            totals[size_t(slot / Form941Period::SlotsPerMonth)] += days[size_t(slot)].dValue;
    }
    return totals;
}

std::optional<QDate> nextDayDepositDay(const DaySlots &days, const Form941Period &period)
{
    for (int month = 0; month < 3; ++month) {
        Cents soFar = 0;
        for (int day = 0; day < Form941Period::SlotsPerMonth; ++day) {
            const int slot = month * Form941Period::SlotsPerMonth + day;
            soFar += days[size_t(slot)].dValue;
            if (!days[size_t(slot)].bIsEmpty && soFar >= nextDayDepositThreshold)
                return period.dayOfSlot(slot);
        }
    }
    return std::nullopt;
}

} // namespace DailyLiabilities
