#include "reports/TaxCalculatorPage.h"

#include "reports/ReportAmounts.h"

using ReportAmounts::dollars;

PageScene taxCalculatorPage(const ReportHeading &heading, const CalculatorHeading &calculator,
                            const TaxCalculator &report, const SheetLayout &layout)
{
    constexpr qreal firstLine = 208;
    ReportPage page(firstLine, layout);
    page.addLabel(QStringLiteral("rptTitle"), calculator.title, ReportFrame::rowX, 20, ReportFrame::titleFont());
    page.addLabel(QStringLiteral("CompanyName"), heading.companyName, ReportFrame::rowX, 52, ReportFrame::boldFont());
    page.addLabel(QStringLiteral("daterange"), heading.period, ReportFrame::rowX, 72);
    page.addFields({
        {"Rate (%):", "rateValue", calculator.rate},
        {"Wage limit:", "uplimiteValue", calculator.limit},
        {"Employees paid:", "EmployeeNumber", QString::number(report.employeeCount)},
    }, 96);
    // The year-to-date tax has a column of its own, clear of the year's wages.
    const qreal widths[] = {90, 80, 74, 74, 74, 80, 80, 90};
    const qreal offsets[] = {0, 99, 187, 269, 351, 433, 521, 609};
    const QString headings[] = {QStringLiteral("Employee"),     QStringLiteral("SSN"),
                                QStringLiteral("Tax"),          QStringLiteral("Wages Taxed"),
                                QStringLiteral("Over Limit"),   QStringLiteral("Taxable Income"),
                                QStringLiteral("YTD Tax"),      QStringLiteral("YTD Taxable Income")};
    std::vector<ReportPage::Cell> headingCells;
    for (int column = 0; column < 8; ++column)
        headingCells.push_back({headings[column], widths[column], offsets[column]});
    page.addColumnHeadings(headingCells, firstLine - 38);
    page.addRule(QStringLiteral("lineBox"), ReportFrame::rowX, firstLine - 2, ReportFrame::rowWidth, 2);
    page.addRows(report.lines, [&widths, &offsets](const TaxCalculator::Line &line) {
        const QString texts[] = {line.name, line.ssn, dollars(line.tax), dollars(line.wagesTaxed),
                                 dollars(line.wagesOverLimit), dollars(line.wages), dollars(line.yearToDateTax),
                                 dollars(line.yearToDateWages)};
        std::vector<ReportPage::Cell> cells;
        for (int column = 0; column < 8; ++column)
            cells.push_back({texts[column], widths[column], offsets[column]});
        return cells;
    });
    return page.take();
}
