// YearToDateCaches: the selected employee's year-to-date figures of saved paychecks, as the paycheck window shows them.
#pragma once

// Sums of the paychecks already saved for the employee and tax year up to the
// calculation date; the display adds the paycheck being entered.
struct YearToDateCaches {
    float summary1 = 0, summary2 = 0, summary3 = 0, summary4 = 0, summary5 = 0; // deductions 1-5
    float summary29 = 0, summary30 = 0;                                          // deductions 6, 7
    float summary6 = 0;  // federal income tax
    float summary7 = 0;  // social security tax
    float summary8 = 0;  // Medicare tax
    float summary9 = 0;  // state income tax
    float summary10 = 0; // local tax
    float summary11 = 0; // employer social security tax
    float summary12 = 0; // employer Medicare tax
    float summary13 = 0; // FUTA
    float summary14 = 0; // SUTA
    float summary15 = 0; // salary pay
    float summary16 = 0; // regular pay
    float summary17 = 0; // overtime pay
    float summary18 = 0; // vacation pay
    float summary19 = 0; // sick pay
    float summary20 = 0, summary21 = 0, summary22 = 0, summary23 = 0, summary24 = 0; // pay items 1-5
    float summary26 = 0; // net pay
    float summary27 = 0; // gross pay
    float summary31 = 0; // paid-time-off hours of the year
    float summary32 = 0; // vacation hours of the year
    float summaryDefer = 0; // deferred social security tax
};
