// PaycheckRefreshBench: the paycheck window's refresh cycle for one edit, timed against its calculation alone.
#pragma once

#include <QDateTime>

#include <functional>

struct PaycheckRefreshTiming {
    double refresh = 0;     // form to working row, calculation and display, microseconds
    double calculation = 0; // the calculation of the same working row alone, microseconds
};

// Opens the paycheck window on the current company with its pay period ending
// at `checkDate`, types the regular hours, and times with `median` (a function
// that runs its work repeatedly and returns the median microseconds) one
// calculate of the window and one calculation of its selected row. Needs a
// QApplication.
PaycheckRefreshTiming timePaycheckRefresh(const QDateTime &checkDate,
                                          const std::function<double(const std::function<void()> &)> &median);
