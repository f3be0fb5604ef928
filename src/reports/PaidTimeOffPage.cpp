#include "reports/PaidTimeOffPage.h"

#include "platform/DatePattern.h"
#include "reports/ReportAmounts.h"

using ReportAmounts::grouped;

namespace {

// Grouped as the lines' hours are.
QString hours(double value)
{
    return grouped(value) + QStringLiteral(" Hours");
}

// The year's figures of both kinds beside the employee, each kind a caption
// column and a column of hours that ends at its right edge.
constexpr qreal figuresX = 280;
constexpr qreal figureValueWidth = 120;

} // namespace

ReportPage paidTimeOffPage(const ReportHeading &heading, const DetailEmployee &employee, const PaidTimeOff &report,
                           const SheetLayout &layout)
{
    constexpr qreal firstLine = 188;
    ReportPage page(firstLine, layout);
    page.addHeading(heading);
    constexpr qreal employeeValueX = 100;
    addEmployeeHeading(page, employee, figuresX - ReportFrame::textGap - employeeValueX);
    const struct {
        const char *caption;
        const char *outlet;
        double value;
        qreal captionX;
        qreal valueX;
        qreal distance;
    } figures[] = {
        {"PTO accrued:", "lbPTOYTD", report.ptoAccrued, figuresX, 400, 96},
        {"PTO balance:", "lbPTOBalance", report.ptoBalance, figuresX, 400, 114},
        {"Vacation accrued:", "lbVacYTD", report.vacationAccrued, 540, 672, 96},
        {"Vacation balance:", "lbVacBalance", report.vacationBalance, 540, 672, 114},
    };
    for (const auto &figure : figures) {
        page.addLabel(QString(), QString::fromLatin1(figure.caption), figure.captionX, figure.distance,
                      ReportFrame::boldFont(), 0, figure.valueX - ReportFrame::textGap - figure.captionX);
        page.addAmount(QString::fromLatin1(figure.outlet), hours(figure.value), figure.valueX, figure.distance,
                       figureValueWidth);
    }
    using enum ReportPage::CellKind;
    const std::vector<ReportPage::Column> columns{{QStringLiteral("Employee"), 120, 0},
                                                  {QStringLiteral("Date"), 100, 126},
                                                  {QStringLiteral("Description"), 120, 250},
                                                  {QStringLiteral("Hours"), 100, 547, Amount}};
    page.addColumnHeadings(columns, firstLine - 24);
    page.addRows(report.lines, [&columns](const PaidTimeOff::Line &line) {
        return ReportPage::cells(columns,
                                 {line.name, DatePattern::storedDay(line.date), line.description, grouped(line.hours)});
    });
    page.addTotals({{QStringLiteral("Grand Total: ")}, columns[3].cell(grouped(report.totalHours))});
    return page;
}
