#include "forms/941/Form941Report.h"

#include "platform/NumberText.h"
#include "reports/ReportAmounts.h"
#include "reports/ReportPage.h"
#include "store/SQLiteDatabase.h"

Form941ReportFigures Form941ReportFigures::compute(const SQLiteDatabase &db, const ReportPeriod &period)
{
    Form941ReportFigures figures;
    figures.period = period;
    figures.company = ReportReading::company(db);
    // The condition's column is one of the two fixed date columns.
    const DataTable sums = db.query(
        QStringLiteral("SELECT count(DISTINCT SSN), total(S111), total(S109), total(EmployerSocialSecurity), "
                       "total(S110), total(EmployerMedicare) FROM T105 WHERE ")
            + period.condition(),
        period.bounds());
    if (sums.rowCount() == 0)
        return figures;
    // Each total as the sum gave it; rounded once, below, where it is shown.
    const auto sum = [&sums](int column) { return sums.cell(0, column).text().toDouble(); };
    figures.employees = int(sums.cell(0, 0).toInteger());
    figures.incomeTax = ReportAmounts::cents(sum(1));
    figures.socialSecurity = ReportAmounts::cents(sum(2) + sum(3));
    figures.medicare = ReportAmounts::cents(sum(4) + sum(5));
    figures.payment = ReportAmounts::cents(sum(1) + sum(2) + sum(3) + sum(4) + sum(5));
    return figures;
}

namespace {

// "$" and the amount grouped, from the double itself (never through single precision).
QString dollars(double amount)
{
    return QLatin1Char('$') + NumberText::grouped(amount);
}

} // namespace

ReportPage Form941ReportPage::make(const Form941ReportFigures &figures, const SheetLayout &layout)
{
    constexpr qreal firstRow = 110;
    constexpr qreal rowSpacing = 26;
    constexpr qreal valueX = 420;
    constexpr qreal valueWidth = 120;
    ReportPage page(firstRow, layout);
    const ReportCompany company = figures.company.value_or(ReportCompany{});
    page.addHeading({QStringLiteral("Form 941 Report"), company.name, figures.period.caption()});
    const std::tuple<const char *, const char *, QString> rows[] = {
        {"EIN", "Employer identification number (EIN)", company.ein},
        {"StateID", "State ID", company.stateId},
        {"LocalID", "Local ID", company.localId},
        {"EmployeeNumber", "Number of employees paid", QString::number(figures.employees)},
        {"PaymentAmount", "Total taxes (income tax, social security and Medicare)", dollars(figures.payment)},
        {"SocialSecurity", "Social security, employee and employer", dollars(figures.socialSecurity)},
        {"Medicare", "Medicare, employee and employer", dollars(figures.medicare)},
        {"FederalIncomeTax", "Federal income tax withheld", dollars(figures.incomeTax)},
    };
    qreal distance = firstRow;
    for (const auto &[outlet, caption, value] : rows) {
        page.addLabel(QString(), QLatin1String(caption), ReportFrame::rowX, distance, ReportFrame::cellFont(), 0,
                      valueX - ReportFrame::textGap - ReportFrame::rowX);
        page.addAmount(QLatin1String(outlet), value, valueX, distance, valueWidth);
        distance += rowSpacing;
    }
    return page;
}
