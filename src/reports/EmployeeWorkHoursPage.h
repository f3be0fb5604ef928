// EmployeeWorkHoursPage: the employee work-hours report laid out on a report page.
#pragma once

#include "reports/EmployeeWorkHours.h"
#include "reports/ReportPage.h"

// The company's numbers and the employee count under the heading; one line per
// employee from 212 points below the top, the last column the running total of
// the hours. `layout` as ReportPage's.
ReportPage employeeWorkHoursPage(const ReportHeading &heading, const ReportCompany &company,
                                 const EmployeeWorkHours &report, const SheetLayout &layout = {});
