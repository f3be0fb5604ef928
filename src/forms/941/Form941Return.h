// Form941Return: the return as it prints: the texts of its lines, its boxes, the company, Part 3 to 5 and Schedule B's days.
#pragma once

#include "forms/941/Form941Company.h"
#include "forms/941/Form941Designee.h"
#include "forms/941/Form941Figures.h"
#include "forms/941/Form941Preparer.h"
#include "forms/941/Form941Signer.h"

#include <QString>

#include <array>

// Amounts are "%.2f" texts; an amount a line does not have (line 14 or 15) is
// empty. Printing splits and places them; it computes nothing.
struct Form941Return {
    Form941Period period{2023, 1};
    Form941Company company;

    // Part 1
    QString employees;                                      // line 1, as shown (the user may type over it)
    QString wages, incomeTax;                               // lines 2 and 3
    bool noSocialSecurityOrMedicare = false;                // line 4
    QString socialSecurityWages, socialSecurityTax;         // 5a
    QString sickLeaveWages, sickLeaveTax;                   // 5a(i)
    QString familyLeaveWages, familyLeaveTax;               // 5a(ii)
    QString tips, tipsTax;                                  // 5b
    QString medicareWages, medicareTax;                     // 5c
    QString additionalMedicareWages, additionalMedicareTax; // 5d
    QString line5e, line5f, line6, line7, line8, line9, line10;
    QString line11a, line11b, line11d, line11g, line12;
    QString line13a, line13c, line13e, line13g, line14, line15;
    bool applyToNextReturn = false; // line 15: apply the overpayment to the next return
    bool sendRefund = false;        // line 15: send a refund

    // Part 2
    DepositSchedule depositSchedule = DepositSchedule::LessThan2500;
    std::array<QString, 3> months; // line 16, months 1 to 3
    QString monthsTotal;

    // Part 3
    bool businessClosed = false;           // line 17
    std::array<QString, 3> finalWagesDate; // line 17's date, three parts as typed
    bool seasonalEmployer = false;         // line 18
    QString line19, line20, line23, line24, line25, line26, line27, line28;

    // Parts 4 and 5
    Form941Designee designee;
    Form941Signer signer;
    Form941Preparer preparer;

    DaySlots days; // Schedule B

    // The return of the figures: every line as computed, Part 3 from the saved lines.
    static Form941Return from(const Form941Figures &figures, const Form941Company &company);
};
