#include "reports/EmployeeSummaryPage.h"

#include "reports/ReportAmounts.h"

using ReportAmounts::dollars;
using ReportAmounts::plainDollars;

PageScene employeeSummaryPage(const ReportHeading &heading, const EmployeeSummary &summary,
                              const SheetLayout &layout)
{
    constexpr qreal firstLine = 188;
    ReportPage page(firstLine, layout);
    page.addHeading(heading);
    page.addColumnHeadings({{QStringLiteral("First Name"), 86, 0},
                            {QStringLiteral("Last Name"), 100, 107},
                            {QStringLiteral("SSN"), 88, 222},
                            {QStringLiteral("Gross Pay"), 78, 318},
                            {QStringLiteral("Net Pay"), 78, 437},
                            {QStringLiteral("FUTA"), 78, 538},
                            {QStringLiteral("SUTA"), 78, 624}},
                           164);
    page.addRule(QStringLiteral("lineBox"), ReportFrame::rowX, firstLine - 2, ReportFrame::rowWidth, 2);
    page.addRows(summary.lines, [](const EmployeeSummary::Line &line) {
        return std::vector<ReportPage::Cell>{{line.firstName, 86, 0},
                                             {line.lastName, 100, 107},
                                             {line.ssn, 88, 222},
                                             {dollars(line.grossPay), 78, 318},
                                             {dollars(line.netPay), 78, 437},
                                             {dollars(line.futa), 78, 538},
                                             {dollars(line.suta), 78, 624}};
    });
    page.addTotals({{QStringLiteral("Grand Total: "), ReportFrame::rowX},
                    {plainDollars(summary.total.grossPay), 338},
                    {plainDollars(summary.total.netPay), 457},
                    {plainDollars(summary.total.futa), 558},
                    {plainDollars(summary.total.suta), 644}});
    return page.take();
}
