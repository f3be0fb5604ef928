#include "checkwriter/PaymentsReport.h"

#include "checks/CheckAmount.h"
#include "checkwriter/WrittenChecks.h"
#include "reports/ReportPage.h"
#include "store/BankSetupRow.h"
#include "store/CompanyColumns.h"

#include <QLocale>

namespace {

constexpr qreal firstRow = 188;
constexpr qreal amountX = 492; // of the amount column inside the row box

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
    if (const std::optional<BankSetupRow> setup = BankSetupRow::find(db))
        report.companyName = setup->text(T100::Company1);
    report.period = mediumDate(from) + QStringLiteral(" - ") + mediumDate(to);
    report.checks = WrittenChecks::checksBetween(db, from, to);
    for (const Check &check : report.checks)
        report.totalCents += CheckAmount::cents(check.amount);
    return report;
}

ReportPage PaymentsReport::page(const SheetLayout &layout) const
{
    ReportPage page(firstRow, layout);
    page.addLabel(QStringLiteral("docTitleLabel"), QStringLiteral("Misc. Check Payments"), ReportFrame::rowX, 20,
                  ReportFrame::titleFont());
    page.addLabel(QStringLiteral("companyNameLabel"), companyName, ReportFrame::rowX, 60, ReportFrame::boldFont());
    page.addLabel(QStringLiteral("dateTextStaticLabel"), QStringLiteral("Period:"), ReportFrame::rowX, 84,
                  ReportFrame::boldFont());
    page.addLabel(QStringLiteral("dateLabel"), period, ReportFrame::rowX + 60, 84);
    using enum ReportPage::CellKind;
    const std::vector<ReportPage::Column> columns{
        {QStringLiteral("Check #"), 115, 0, Text, QStringLiteral("checkNumberStaticTextLabel")},
        {QStringLiteral("Date"), 90, 126, Text, QStringLiteral("checkStaticTextLabel")},
        {QStringLiteral("Payee"), 256, 218, Text, QStringLiteral("payeeNameStaticTextLabel")},
        {QStringLiteral("Amount"), 112, amountX, Amount, QStringLiteral("amountStaticTextLabel")},
        {QStringLiteral("Memo"), 160, 620, Text, QStringLiteral("memoStaticTextLabel")}};
    page.addColumnHeadings(columns, 160, 3);
    page.addRows(checks, [&columns](const Check &check) {
        return ReportPage::cells(columns,
                                 {QString::number(check.checkNumber), mediumDate(check.date.date()), check.payee,
                                  dollars(CheckAmount::cents(check.amount)), check.memo});
    });
    page.addTotals({{QStringLiteral("Grand Total: ")}, columns[3].cell(dollars(totalCents))});
    return page;
}
