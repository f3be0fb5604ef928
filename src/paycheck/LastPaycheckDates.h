// LastPaycheckDates: the end, start and pay dates of the paycheck form as last copied into a working row in this run.
#pragma once

#include <QString>

// They preset the dates of the next paycheck the window opens for; never saved.
struct LastPaycheckDates {
    static inline QString lastEndDate;
    static inline QString lastStartDate;
    static inline QString lastPayrollDate;

    // Back to the empty texts of program start.
    static void reset()
    {
        lastEndDate.clear();
        lastStartDate.clear();
        lastPayrollDate.clear();
    }
};
