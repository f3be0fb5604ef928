#include "reports/EmployeeWorkHoursPage.h"

#include "reports/ReportAmounts.h"

using ReportAmounts::dollars;
using ReportAmounts::grouped;

PageScene employeeWorkHoursPage(const ReportHeading &heading, const ReportCompany &company,
                                const EmployeeWorkHours &report, const SheetLayout &layout)
{
    constexpr qreal firstLine = 212;
    ReportPage page(firstLine, layout);
    page.addHeading(heading);
    std::vector<ReportPage::Field> fields = ReportPage::companyFields(company);
    fields.push_back({"Employees paid:", "EmployeeNumber", QString::number(report.employeeCount)});
    page.addFields(fields, 90);
    page.addColumnHeadings({{QStringLiteral("Employee"), 90, 0},
                            {QStringLiteral("SSN"), 80, 99},
                            {QStringLiteral("Taxable Income"), 74, 187},
                            {QStringLiteral("Net Pay"), 70, 269},
                            {QStringLiteral("Regular Hours"), 70, 348},
                            {QStringLiteral("Overtime Hours"), 70, 433},
                            {QStringLiteral("Sick Hours"), 70, 525},
                            {QStringLiteral("Vacation Hours"), 70, 623},
                            {QStringLiteral("Total Hours"), 70, 711}},
                           172);
    page.addRule(QStringLiteral("lineBox"), ReportFrame::rowX, firstLine - 2, ReportFrame::rowWidth, 2);
    page.addRows(report.lines, [](const EmployeeWorkHours::Line &line) {
        return std::vector<ReportPage::Cell>{{line.name, 90, 0},
                                             {line.ssn, 80, 99},
                                             {dollars(line.taxableIncome), 74, 187},
                                             {dollars(line.netPay), 70, 269},
                                             {grouped(line.regularHours), 70, 348},
                                             {grouped(line.overtimeHours), 70, 433},
                                             {grouped(line.sickHours), 70, 525},
                                             {grouped(line.vacationHours), 70, 623},
                                             {grouped(line.runningHours), 70, 711}};
    });
    return page.take();
}
