// EmployeeDetailPage: the employee detail report laid out on a report page: the tagged summary block and the paycheck list.
#pragma once

#include "print/PageScene.h"
#include "reports/EmployeeDetail.h"
#include "reports/ReportPage.h"

class PageLabel;

// The employee chosen in the window's list: "All" and "999-99-9999" for everyone.
struct DetailEmployee {
    QString title;
    QString ssn;
};

// The summary block's labels carry their tags as identifiers ("201" salary,
// "202" hourly pay, "103".."112" and "203".."212" the wage-kind slots, "301"..
// "307" and "401".."407" the deduction slots, "408" their total, "601".."606"
// the taxes and their total); unfilled slots are hidden. The paychecks are
// listed from 544 points below the top, with their sub total. `layout` as ReportPage's.
ReportPage employeeDetailPage(const ReportHeading &heading, const DetailEmployee &employee,
                              const EmployeeDetail &detail, const SheetLayout &layout = {});

// One employee's year in the same summary block.
ReportPage employeeYearlyPage(const ReportHeading &heading, const DetailEmployee &employee,
                              const EmployeeTotals &totals, const SheetLayout &layout = {});

// Fills a summary block of tagged labels (shared by the yearly report): the
// slots from the first without gaps, the rest hidden.
void fillEmployeeTotals(PageScene &scene, const EmployeeTotals &totals);

// "Employee:" and "SSN:" under the heading, as the employee reports show them
// (the outlets "EmployeeName" and "EIN"), their values in a room `valueRoom`
// wide (0: up to the row box's right edge).
void addEmployeeHeading(ReportPage &page, const DetailEmployee &employee, qreal valueRoom = 0);

// Lays out the summary block's captions and empty tagged labels, from
// `distance` below the top, under bold column titles.
void addEmployeeTotalsBlock(ReportPage &page, qreal distance);
