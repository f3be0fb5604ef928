#include "reports/TaxCalculatorPage.h"

#include "reports/ReportAmounts.h"

using ReportAmounts::dollars;

ReportPage taxCalculatorPage(const ReportHeading &heading, const CalculatorHeading &calculator,
                             const TaxCalculator &report, const SheetLayout &layout)
{
    constexpr qreal firstLine = 208;
    ReportPage page(firstLine, layout);
    page.addLabel(QStringLiteral("rptTitle"), calculator.title, ReportFrame::rowX, 20, ReportFrame::titleFont());
    page.addLabel(QStringLiteral("CompanyName"), heading.companyName, ReportFrame::rowX, 52, ReportFrame::boldFont());
    page.addLabel(QStringLiteral("daterange"), heading.period, ReportFrame::rowX, 72);
    page.addFields(
        {
            {"Rate (%):", "rateValue", calculator.rate},
            {"Wage limit:", "uplimiteValue", calculator.limit},
            {"Employees paid:", "EmployeeNumber", QString::number(report.employeeCount)},
        },
        96);
    // The year-to-date tax has a column of its own, clear of the year's wages.
    using enum ReportPage::CellKind;
    const std::vector<ReportPage::Column> columns{{QStringLiteral("Employee"), 100, 0},
                                                  {QStringLiteral("SSN"), 76, 106},
                                                  {QStringLiteral("Tax"), 90, 190, Amount},
                                                  {QStringLiteral("Wages Taxed"), 90, 290, Amount},
                                                  {QStringLiteral("Over Limit"), 90, 390, Amount},
                                                  {QStringLiteral("Taxable Income"), 90, 490, Amount},
                                                  {QStringLiteral("YTD Tax"), 90, 590, Amount},
                                                  {QStringLiteral("YTD Taxable Income"), 90, 690, Amount}};
    page.addColumnHeadings(columns, firstLine - 38);
    page.addRows(report.lines, [&columns](const TaxCalculator::Line &line) {
        return ReportPage::cells(columns,
                                 {line.name, line.ssn, dollars(line.tax), dollars(line.wagesTaxed),
                                  dollars(line.wagesOverLimit), dollars(line.wages), dollars(line.yearToDateTax),
                                  dollars(line.yearToDateWages)});
    });
    return page;
}
