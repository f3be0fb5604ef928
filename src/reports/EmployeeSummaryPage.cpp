/*
 * Lays out one row per summary line under seven columns, with a grand total below the four
 * amounts. The column list drives the headings, the row cells and the total cells, so its order
 * has to agree with all three.
 */
#include "reports/EmployeeSummaryPage.h"

#include "reports/ReportAmounts.h"

using ReportAmounts::dollars;

// The amount columns hold a grand total of nine digits of dollars in bold.
ReportPage employeeSummaryPage(const ReportHeading &heading, const EmployeeSummary &summary, const SheetLayout &layout)
{
    constexpr qreal firstLine = 188;
    ReportPage page(firstLine, layout);
    page.addHeading(heading);
    using enum ReportPage::CellKind;
    // Width comes before left edge: gross pay runs from 298 to 408, 12 points short of net pay at
    // 420, and SUTA ends at 774.
    const std::vector<ReportPage::Column> columns{{QStringLiteral("First Name"), 90, 0},
                                                  {QStringLiteral("Last Name"), 110, 96},
                                                  {QStringLiteral("SSN"), 80, 212},
                                                  {QStringLiteral("Gross Pay"), 110, 298, Amount},
                                                  {QStringLiteral("Net Pay"), 110, 420, Amount},
                                                  {QStringLiteral("FUTA"), 110, 542, Amount},
                                                  {QStringLiteral("SUTA"), 110, 664, Amount}};
    // The headings start 24 points above the first line at 188.
    page.addColumnHeadings(columns, 164);
    page.addRows(summary.lines, [&columns](const EmployeeSummary::Line &line) {
        return ReportPage::cells(columns,
                                 {line.firstName, line.lastName, line.ssn, dollars(line.grossPay), dollars(line.netPay),
                                  dollars(line.futa), dollars(line.suta)});
    });
    // Indexes 3 to 6 are the amount columns; taking the cells from them keeps each total under its
    // own figures.
    page.addTotals({{QStringLiteral("Grand Total: ")},
                    columns[3].cell(dollars(summary.total.grossPay)),
                    columns[4].cell(dollars(summary.total.netPay)),
                    columns[5].cell(dollars(summary.total.futa)),
                    columns[6].cell(dollars(summary.total.suta))});
    return page;
}
