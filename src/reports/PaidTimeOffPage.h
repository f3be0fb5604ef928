// PaidTimeOffPage: the paid-time-off report laid out on a report page.
#pragma once

#include "print/PageScene.h"
#include "reports/EmployeeDetailPage.h"
#include "reports/PaidTimeOff.h"
#include "reports/ReportPage.h"

// The movements from 188 points below the top with their grand total, and the
// year's accrued hours and balances ("lbPTOYTD", "lbPTOBalance", "lbVacYTD", "lbVacBalance").
PageScene paidTimeOffPage(const ReportHeading &heading, const DetailEmployee &employee, const PaidTimeOff &report,
                          const SheetLayout &layout = {});
