/*
 * Lays out the company's fields with the employee count, then one row per employee under nine
 * columns. There is no totals row; the last row's running total already gives the hours of all
 * employees.
 */
#include "reports/EmployeeWorkHoursPage.h"

#include "reports/ReportAmounts.h"

using ReportAmounts::dollars;
using ReportAmounts::grouped;

ReportPage employeeWorkHoursPage(const ReportHeading &heading, const ReportCompany &company,
                                 const EmployeeWorkHours &report, const SheetLayout &layout)
{
    constexpr qreal firstLine = 212;
    ReportPage page(firstLine, layout);
    page.addHeading(heading);
    std::vector<ReportPage::Field> fields = ReportPage::companyFields(company);
    // The count is appended to the company's own fields so that both are placed by the one
    // addFields call below.
    fields.push_back({"Employees paid:", "EmployeeNumber", QString::number(report.employeeCount)});
    page.addFields(fields, 90);
    using enum ReportPage::CellKind;
    // Width comes before left edge: the last column starts at 696 and ends at 780, and the
    // employee's 100 points leave 8 before the SSN at 108.
    const std::vector<ReportPage::Column> columns{{QStringLiteral("Employee"), 100, 0},
                                                  {QStringLiteral("SSN"), 76, 108},
                                                  {QStringLiteral("Taxable Income"), 84, 192, Amount},
                                                  {QStringLiteral("Net Pay"), 84, 284, Amount},
                                                  {QStringLiteral("Regular Hours"), 72, 376, Amount},
                                                  {QStringLiteral("Overtime Hours"), 72, 456, Amount},
                                                  {QStringLiteral("Sick Hours"), 72, 536, Amount},
                                                  {QStringLiteral("Vacation Hours"), 72, 616, Amount},
                                                  {QStringLiteral("Running Total Hours"), 84, 696, Amount}};
    // The headings start 40 points above the first line at 212.
    page.addColumnHeadings(columns, 172);
    page.addRows(report.lines, [&columns](const EmployeeWorkHours::Line &line) {
        // The cells must follow the order of the columns. Money goes through dollars and hours
        // through grouped, so hours are not formatted as amounts of money.
        return ReportPage::cells(columns,
                                 {line.name, line.ssn, dollars(line.taxableIncome), dollars(line.netPay),
                                  grouped(line.regularHours), grouped(line.overtimeHours), grouped(line.sickHours),
                                  grouped(line.vacationHours), grouped(line.runningHours)});
    });
    return page;
}
