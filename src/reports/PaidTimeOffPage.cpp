#include "reports/PaidTimeOffPage.h"

#include "reports/ReportAmounts.h"
#include "store/Helpers.h"

using ReportAmounts::grouped;
using ReportAmounts::plain;

namespace {

QString hours(double value)
{
    return formatFloat(QStringLiteral(".2"), value) + QStringLiteral(" Hours");
}

} // namespace

PageScene paidTimeOffPage(const ReportHeading &heading, const DetailEmployee &employee, const PaidTimeOff &report,
                          const SheetLayout &layout)
{
    constexpr qreal firstLine = 188;
    ReportPage page(firstLine, layout);
    page.addHeading(heading);
    addEmployeeHeading(page, employee);
    const struct { const char *caption; const char *outlet; double value; qreal x; qreal distance; } figures[] = {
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
    page.addRows(report.lines, [](const PaidTimeOff::Line &line) {
        return std::vector<ReportPage::Cell>{{line.name, 120, 0}, {line.date, 100, 126}, {line.description, 120, 250},
                                             {grouped(line.hours), 100, 547}};
    });
    page.addTotals({{QStringLiteral("Grand Total: "), ReportFrame::rowX},
                    {plain(report.totalHours), ReportFrame::rowX + 547}});
    return page.take();
}
