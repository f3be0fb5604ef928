#include "reports/DeferredSocialSecurityPage.h"

#include "reports/ReportAmounts.h"
#include "reports/ReportPage.h"

using ReportAmounts::plain;
using ReportAmounts::plainDollars;

PageScene deferredSocialSecurityPage(const DeferredSocialSecurity &report, const SheetLayout &layout)
{
    constexpr qreal firstLine = 188;
    ReportPage page(firstLine, layout);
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
    page.addRows(report.lines, [](const DeferredSocialSecurity::Line &line) {
        const QString kind = line.amount > 0   ? QStringLiteral("Deferred SS Tax")
                             : line.amount < 0 ? QStringLiteral("Deferred SS Tax Pay Back")
                                               : QString();
        return std::vector<ReportPage::Cell>{{line.checkNo, 115, 0}, {line.date, 90, 126}, {line.name, 256, 218},
                                             {plainDollars(line.amount), 120, 492}, {kind, 160, 614}};
    });
    page.addTotals({{QStringLiteral("Grand Total: "), ReportFrame::rowX},
                    {plainDollars(report.total), ReportFrame::rowX + 492}});
    std::vector<ReportPage::Total> quarters;
    for (int quarter = 0; quarter < 4; ++quarter)
        quarters.push_back({QStringLiteral("Quarter %1 payback: $").arg(quarter + 1) + plain(report.quarterPaybacks[quarter]),
                            ReportFrame::rowX + 205 * quarter});
    page.addTotals(quarters);
    return page.take();
}
