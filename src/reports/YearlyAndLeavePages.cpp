#include "reports/YearlyAndLeavePages.h"

#include "reports/ReportAmounts.h"
#include "store/Helpers.h"

using ReportAmounts::dollars;
using ReportAmounts::grouped;
using ReportAmounts::plainDollars;

namespace {

QString plain(double value)
{
    return QString::asprintf("%.2f", ReportAmounts::cents(value));
}

QString hours(float value)
{
    return formatFloat(QStringLiteral(".2"), value) + QStringLiteral(" Hours");
}

} // namespace

PageScene employeeYearlyPage(const ReportHeading &heading, const DetailEmployee &employee,
                             const EmployeeTotals &totals)
{
    ReportPage page(0);
    page.addHeading(heading);
    addEmployeeHeading(page, employee);
    page.addRule(QStringLiteral("lineBox1"), ReportFrame::rowX, 140, ReportFrame::rowWidth, 1);
    addEmployeeTotalsBlock(page, 150);
    fillEmployeeTotals(page.scene(), totals);
    return page.take();
}

PageScene paidTimeOffPage(const ReportHeading &heading, const DetailEmployee &employee, const PaidTimeOff &report,
                          qreal sheetHeight)
{
    constexpr qreal firstLine = 188;
    ReportPage page(firstLine, sheetHeight);
    page.addHeading(heading);
    addEmployeeHeading(page, employee);
    const struct { const char *caption; const char *outlet; float value; qreal x; qreal distance; } figures[] = {
        {"PTO accrued:", "lbPTOYTD", report.ptoAccrued, 400, 96},
        {"PTO balance:", "lbPTOBalance", report.ptoBalance, 400, 114},
        {"Vacation accrued:", "lbVacYTD", report.vacationAccrued, 680, 96},
        {"Vacation balance:", "lbVacBalance", report.vacationBalance, 680, 114},
    };
    for (const auto &figure : figures) {
        page.addLabel(QString(), QString::fromLatin1(figure.caption), figure.x - 120, figure.distance,
                      ReportFrame::boldFont());
        page.addLabel(QString::fromLatin1(figure.outlet), hours(figure.value), figure.x + 20, figure.distance);
    }
    page.addColumnHeadings({{QStringLiteral("Employee"), 120, 0},
                            {QStringLiteral("Date"), 100, 126},
                            {QStringLiteral("Description"), 120, 250},
                            {QStringLiteral("Hours"), 100, 547}},
                           firstLine - 24);
    page.addRule(QStringLiteral("lineBox"), ReportFrame::rowX, firstLine - 2, ReportFrame::rowWidth, 2);
    for (const PaidTimeOff::Line &line : report.lines)
        page.addRow({{line.name, 120, 0}, {line.date, 100, 126}, {line.description, 120, 250},
                     {grouped(line.hours), 100, 547}});
    page.addTotals({{QStringLiteral("Grand Total: "), ReportFrame::rowX},
                    {plain(report.totalHours), ReportFrame::rowX + 547}});
    return page.take();
}

PageScene deferredSocialSecurityPage(const DeferredSocialSecurity &report, qreal sheetHeight)
{
    constexpr qreal firstLine = 188;
    ReportPage page(firstLine, sheetHeight);
    page.addLabel(QStringLiteral("docTitleLabel"), QStringLiteral("Deferred Social Security Tax"), ReportFrame::rowX,
                  20, ReportFrame::titleFont());
    page.addLabel(QStringLiteral("dateLabel"), QStringLiteral("From 2020-09-01 to 2021-12-31"), ReportFrame::rowX, 52);
    page.addColumnHeadings({{QStringLiteral("Check No"), 115, 0},
                            {QStringLiteral("Date"), 90, 126},
                            {QStringLiteral("Employee"), 256, 218},
                            {QStringLiteral("Amount"), 120, 492},
                            {QStringLiteral("Memo"), 160, 614}},
                           firstLine - 24);
    page.addRule(QStringLiteral("lineBox"), ReportFrame::rowX, firstLine - 3, ReportFrame::rowWidth, 3);
    for (const DeferredSocialSecurity::Line &line : report.lines) {
        const QString kind = line.amount > 0   ? QStringLiteral("Deferred SS Tax")
                             : line.amount < 0 ? QStringLiteral("Deferred SS Tax Pay Back")
                                               : QString();
        page.addRow({{line.checkNo, 115, 0}, {line.date, 90, 126}, {line.name, 256, 218},
                     {plainDollars(line.amount), 120, 492}, {kind, 160, 614}});
    }
    page.addTotals({{QStringLiteral("Grand Total: "), ReportFrame::rowX},
                    {plainDollars(report.total), ReportFrame::rowX + 492}});
    std::vector<ReportPage::Total> quarters;
    for (int quarter = 0; quarter < 4; ++quarter)
        quarters.push_back({QStringLiteral("Quarter %1 payback: $").arg(quarter + 1) + plain(report.quarterPaybacks[quarter]),
                            ReportFrame::rowX + 205 * quarter});
    page.addTotals(quarters);
    return page.take();
}

PageScene taxCalculatorPage(const ReportHeading &heading, const CalculatorHeading &calculator,
                            const TaxCalculator &report, qreal sheetHeight)
{
    constexpr qreal firstLine = 208;
    ReportPage page(firstLine, sheetHeight);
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
    for (const TaxCalculator::Line &line : report.lines) {
        const QString texts[] = {line.name, line.ssn, dollars(line.tax), dollars(line.wagesTaxed),
                                 dollars(line.wagesOverLimit), dollars(line.wages), dollars(line.yearToDateTax),
                                 dollars(line.yearToDateWages)};
        std::vector<ReportPage::Cell> cells;
        for (int column = 0; column < 8; ++column)
            cells.push_back({texts[column], widths[column], offsets[column]});
        page.addRow(cells);
    }
    return page.take();
}
