// YearlyAndLeavePages: the employee yearly, paid-time-off, deferred social security and tax calculator reports laid out on report pages.
#pragma once

#include "print/PageScene.h"
#include "reports/DeferredSocialSecurity.h"
#include "reports/EmployeeDetailPage.h"
#include "reports/PaidTimeOff.h"
#include "reports/ReportPage.h"
#include "reports/TaxCalculator.h"

// One employee's year in the tagged summary block of the detail report.
PageScene employeeYearlyPage(const ReportHeading &heading, const DetailEmployee &employee,
                             const EmployeeTotals &totals);

// The movements from 188 points below the top with their grand total, and the
// year's accrued hours and balances ("lbPTOYTD", "lbPTOBalance", "lbVacYTD", "lbVacBalance").
PageScene paidTimeOffPage(const ReportHeading &heading, const DetailEmployee &employee, const PaidTimeOff &report,
                          qreal sheetHeight = 0);

// The deferrals and paybacks from 188 points below the top, the grand total and
// the paybacks of the four quarters of 2021.
PageScene deferredSocialSecurityPage(const DeferredSocialSecurity &report, qreal sheetHeight = 0);

// The calculator's title, rate and limit ("rptTitle", "rateValue",
// "uplimiteValue") and one line per employee from 208 points below the top.
struct CalculatorHeading
{
    QString title;
    QString rate;
    QString limit;
};
PageScene taxCalculatorPage(const ReportHeading &heading, const CalculatorHeading &calculator,
                            const TaxCalculator &report, qreal sheetHeight = 0);
