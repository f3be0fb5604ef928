// EmployerPages: the employer customized and employer yearly reports laid out on report pages.
#pragma once

#include "print/PageScene.h"
#include "reports/EmployerTotals.h"
#include "reports/ReportPage.h"

// The employer's totals of a period, for all employees or one withholding
// state: the figures under the outlets "text1".."text14", the enabled
// deductions in the seven slots "desc15".."desc21" / "text15".."text21" (the
// rest hidden), the employee count under "EmployeeNumber" and the state under "State".
PageScene employerCustomizedPage(const ReportHeading &heading, const ReportCompany &company, const QString &state,
                                 const ReportSetup &setup, const EmployerTotals &totals);

// The employer's totals of a year under the outlets "amtWageTips".."amtStateUnemploymentTax"
// and the year under "reportYear".
PageScene employerYearlyPage(const ReportHeading &heading, const ReportCompany &company, const EmployerTotals &totals);
