#include "checkwriter/PaymentsReport.h"

#include "checks/CheckAmount.h"
#include "checks/Functions.h"
#include "checkwriter/WrittenChecks.h"
#include "reports/ReportPage.h"
#include "store/CompanyColumns.h"

#include <QLocale>

namespace {

constexpr qreal firstRow = 188;
constexpr qreal amountX = 492;   // of the amount column inside the row box

QString mediumDate(const QDate &date)
{
    return QLocale().toString(date, QStringLiteral("MMM d, yyyy"));
}

QString dollars(qint64 cents)
{
    const qint64 whole = cents < 0 ? -cents : cents;
    return QStringLiteral("%1$%2.%3")
        .arg(cents < 0 ? QStringLiteral("-") : QString())
        .arg(whole / 100)
        .arg(whole % 100, 2, 10, QLatin1Char('0'));
}

} // namespace

PaymentsReport PaymentsReport::read(const SQLiteDatabase &db, const QDate &from, const QDate &to)
{
    PaymentsReport report;
    const DataTable company = db.query(QStringLiteral("Select * from T100"));
    if (!company.array.empty())
        report.companyName = Functions::Cells::text(company.array.front(), T100::Company1);
    report.period = mediumDate(from) + QStringLiteral(" - ") + mediumDate(to);
    report.checks = WrittenChecks::checksBetween(db, from, to);
    for (const Check &check : report.checks)
        report.totalCents += CheckAmount::cents(check.amount);
    return report;
}

PageScene PaymentsReport::page(const SheetLayout &layout) const
{
    ReportPage page(firstRow, layout);
    page.addLabel(QStringLiteral("docTitleLabel"), QStringLiteral("Misc. Check Payments"), ReportFrame::rowX, 20,
                  ReportFrame::titleFont());
    page.addLabel(QStringLiteral("companyNameLabel"), companyName, ReportFrame::rowX, 60, ReportFrame::boldFont());
    page.addLabel(QStringLiteral("dateTextStaticLabel"), QStringLiteral("Period:"), ReportFrame::rowX, 84,
                  ReportFrame::boldFont());
    page.addLabel(QStringLiteral("dateLabel"), period, ReportFrame::rowX + 60, 84);
    const struct
    {
        const char *outlet;
        const char *text;
        qreal x;
        qreal width;
    } headings[] = {{"checkNumberStaticTextLabel", "Check #", 0, 115},
                    {"checkStaticTextLabel", "Date", 126, 90},
                    {"payeeNameStaticTextLabel", "Payee", 218, 256},
                    {"amountStaticTextLabel", "Amount", amountX, 120},
                    {"memoStaticTextLabel", "Memo", 614, 160}};
    for (const auto &heading : headings)
        page.addLabel(QString::fromLatin1(heading.outlet), QString::fromLatin1(heading.text),
                      ReportFrame::rowX + heading.x, 160, ReportFrame::boldFont(), heading.width);
    page.addRule(QStringLiteral("lineBox"), ReportFrame::rowX, firstRow - 3, ReportFrame::rowWidth, 3);
    page.addRows(checks, [](const Check &check) {
        return std::vector<ReportPage::Cell>{{QString::number(check.checkNumber), 115, 0},
                                             {mediumDate(check.date.date()), 90, 126},
                                             {check.payee, 256, 218},
                                             {dollars(CheckAmount::cents(check.amount)), 120, amountX},
                                             {check.memo, 160, 614}};
    });
    page.addTotals({{QStringLiteral("Grand Total: "), ReportFrame::rowX},
                    {dollars(totalCents), ReportFrame::rowX + amountX}});
    return page.take();
}
