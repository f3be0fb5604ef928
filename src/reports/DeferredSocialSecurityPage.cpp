#include "reports/DeferredSocialSecurityPage.h"

#include "platform/DatePattern.h"
#include "reports/ReportAmounts.h"

using ReportAmounts::dollars;
using ReportAmounts::plainDollars;

ReportPage deferredSocialSecurityPage(const DeferredSocialSecurity &report, const SheetLayout &layout)
{
    constexpr qreal firstLine = 188;
    ReportPage page(firstLine, layout);
    page.addLabel(QStringLiteral("docTitleLabel"), QStringLiteral("Deferred Social Security Tax"), ReportFrame::rowX,
                  20, ReportFrame::titleFont());
    page.addLabel(QStringLiteral("dateLabel"), QStringLiteral("From 2020-09-01 to 2021-12-31"), ReportFrame::rowX, 52);
    using enum ReportPage::CellKind;
    const std::vector<ReportPage::Column> columns{{QStringLiteral("Check No"), 115, 0},
                                                  {QStringLiteral("Date"), 90, 126},
                                                  {QStringLiteral("Employee"), 256, 218},
                                                  {QStringLiteral("Amount"), 112, 492, Amount},
                                                  {QStringLiteral("Memo"), 160, 620}};
    const ReportPage::Column &amount = columns[3];
    page.addColumnHeadings(columns, firstLine - 24, 3);
    page.addRows(report.lines, [&columns](const DeferredSocialSecurity::Line &line) {
        const QString kind = line.amount > 0 ? QStringLiteral("Deferred SS Tax")
            : line.amount < 0                ? QStringLiteral("Deferred SS Tax Pay Back")
                                             : QString();
        return ReportPage::cells(
            columns, {line.checkNo, DatePattern::storedDay(line.date), line.name, plainDollars(line.amount), kind});
    });
    // Grouped as the other reports' grand totals are.
    page.addTotals({{QStringLiteral("Grand Total: ")}, amount.cell(dollars(report.total))});
    for (int quarter = 0; quarter < 4; ++quarter)
        page.addTotals({{QStringLiteral("Quarter %1 payback:").arg(quarter + 1)},
                        amount.cell(plainDollars(report.quarterPaybacks[quarter]))});
    return page;
}
