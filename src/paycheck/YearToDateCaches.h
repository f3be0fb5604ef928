// YearToDateCaches: the selected employee's year-to-date figures of saved paychecks, as the paycheck window shows them.
#pragma once

// Sums of the paychecks already saved for the employee and tax year up to the
// calculation date, each to the cent (hours as summed); the display adds the
// paycheck being entered.
struct YearToDateCaches {
    double summary1 = 0, summary2 = 0, summary3 = 0, summary4 = 0, summary5 = 0;      // deductions 1-5
    double summary29 = 0, summary30 = 0;                                              // deductions 6, 7
    double summary6 = 0;                                                              // federal income tax
    double summary7 = 0;                                                              // social security tax
    double summary8 = 0;                                                              // Medicare tax
    double summary9 = 0;                                                              // state income tax
    double summary10 = 0;                                                             // local tax
    double summary11 = 0;                                                             // employer social security tax
    double summary12 = 0;                                                             // employer Medicare tax
    double summary13 = 0;                                                             // FUTA
    double summary14 = 0;                                                             // SUTA
    double summary15 = 0;                                                             // salary pay
    double summary16 = 0;                                                             // regular pay
    double summary17 = 0;                                                             // overtime pay
    double summary18 = 0;                                                             // vacation pay
    double summary19 = 0;                                                             // sick pay
    double summary20 = 0, summary21 = 0, summary22 = 0, summary23 = 0, summary24 = 0; // pay items 1-5
    double summary26 = 0;                                                             // net pay
    double summary27 = 0;                                                             // gross pay
    double summary31 = 0;                                                             // paid-time-off hours of the year
    double summary32 = 0;                                                             // vacation hours of the year
    double summaryDefer = 0;                                                          // deferred social security tax
};
