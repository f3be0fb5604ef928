// EmployeeSummaryPage: the employee summary laid out on a report page.
#pragma once

#include "reports/EmployeeSummary.h"
#include "reports/ReportPage.h"

// The lines start 188 points below the top, under the column headings' rule
// (`lineBox`); the grand total follows them. `layout` as ReportPage's.
ReportPage employeeSummaryPage(const ReportHeading &heading, const EmployeeSummary &summary,
                               const SheetLayout &layout = {});
