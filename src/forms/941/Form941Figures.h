// Form941Figures: every line of one quarter's return as computed from the paychecks, the saved lines and the adjustments.
#pragma once

#include "forms/941/Form941Notice.h"
#include "forms/941/Form941Period.h"
#include "forms/941/Form941SavedLines.h"
#include "forms/941/ThisDayResult.h"
#include "forms/FormCents.h"

#include <QDate>

#include <array>
#include <optional>

// Line 16: which depositor the employer was this quarter.
enum class DepositSchedule { LessThan2500, Monthly, Semiweekly };

// Each amount is a line of the form in cents; a total adds the lines as the
// form shows them.
struct Form941Figures {
    using Cents = FormCents::Cents;

    Form941Period period{2023, 1};
    int employees = 0;                       // line 1: paid for the pay period including the 12th of month 3
    Cents wages = 0;                         // line 2
    Cents incomeTax = 0;                     // line 3
    bool noSocialSecurityOrMedicare = false; // line 4
    Cents socialSecurityWages = 0, socialSecurityTax = 0;         // line 5a
    Cents sickLeaveWages = 0, sickLeaveTax = 0;                   // line 5a(i)
    Cents familyLeaveWages = 0, familyLeaveTax = 0;               // line 5a(ii)
    Cents tips = 0, tipsTax = 0;                                  // line 5b
    Cents medicareWages = 0, medicareTax = 0;                     // line 5c
    Cents additionalMedicareWages = 0, additionalMedicareTax = 0; // line 5d
    Cents line5e = 0;
    Cents line5f = 0;
    Cents line6 = 0;
    Cents fractionsOfCents = 0; // line 7
    Cents sickPay = 0;          // line 8
    Cents tipsAndLife = 0;      // line 9
    Cents line10 = 0;
    Cents credit11a = 0, credit11b = 0, credit11d = 0, line11g = 0;
    Cents line12 = 0;
    Cents deposits13a = 0, credit13c = 0, credit13e = 0, line13g = 0;
    std::optional<Cents> balanceDue;  // line 14, when line 12 is at least line 13g
    std::optional<Cents> overpayment; // line 15, when line 13g is more than line 12
    bool applyToNextReturn = false;   // line 15's choice, as saved
    bool sendRefund = false;

    DepositSchedule depositSchedule = DepositSchedule::LessThan2500;
    // The day the month's liability reached 100,000 (a next-day deposit): the
    // employer is a semiweekly depositor from the day after.
    std::optional<QDate> nextDayDepositDay;
    // Without one this quarter: the day of an earlier quarter of the year on
    // which the month's liability reached 100,000; the employer has been a
    // semiweekly depositor since, for the rest of the calendar year.
    std::optional<QDate> earlierNextDayDepositDay;
    std::array<Cents, 3> months{}; // line 16, months 1 to 3
    Cents monthsTotal = 0;         // line 16, the quarter (equals line 12)
    DaySlots days{};               // Schedule B

    // The fractions of cents computed from the paychecks (the automatic row's amount).
    Cents computedFractionsOfCents = 0;
    // When withheld employee social security and Medicare differ from the form's
    // employee share by more than rounding explains (taxes typed by hand,
    // employees exempt from them), the difference: shown, never put on line 7.
    std::optional<Cents> unexplainedDifference;
    // Line 11g was more than line 10; line 12 stays 0.
    bool creditsExceedTaxes = false;

    std::optional<SavedLinesRow> savedLines; // the quarter's T117 row as read

    Cents adjustments() const { return fractionsOfCents + sickPay + tipsAndLife; }
};
