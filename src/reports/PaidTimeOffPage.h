// PaidTimeOffPage: the paid-time-off report laid out on a report page.
#pragma once

#include "reports/EmployeeDetailPage.h"
#include "reports/PaidTimeOff.h"
#include "reports/ReportPage.h"

// The movements from 188 points below the top, each on its day, with their
// grand total, and the year's accrued hours and balances ("lbPTOYTD",
// "lbPTOBalance", "lbVacYTD", "lbVacBalance"). `layout` as ReportPage's.
ReportPage paidTimeOffPage(const ReportHeading &heading, const DetailEmployee &employee, const PaidTimeOff &report,
                           const SheetLayout &layout = {});
