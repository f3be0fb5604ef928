// EmployerPages: the employer customized and employer yearly reports laid out on report pages.
#pragma once

#include "reports/EmployerTotals.h"
#include "reports/ReportPage.h"

// The employer's totals of a period, for all employees or one withholding
// state: the figures under the outlets "text1".."text14", the enabled
// deductions in the seven slots "desc15".."desc21" / "text15".."text21" (the
// rest hidden), the employee count under "EmployeeNumber" and the state under
// "State". The figures stand in one column, at its right edge. `layout` as ReportPage's.
ReportPage employerCustomizedPage(const ReportHeading &heading, const ReportCompany &company, const QString &state,
                                  const ReportSetup &setup, const EmployerTotals &totals,
                                  const SheetLayout &layout = {});

// The employer's totals of a year under the outlets "amtWageTips".."amtStateUnemploymentTax"
// and the year under "reportYear", in one column as the customized report's.
ReportPage employerYearlyPage(const ReportHeading &heading, const ReportCompany &company, const EmployerTotals &totals,
                              const SheetLayout &layout = {});
