/*
 * Lays out an employer's totals as a single column of captioned figures, for a chosen period and
 * state or for a year. Both pages go down the sheet by passing a distance along: the company's
 * fields return where they end, and the figures start 8 points below that. The customized page
 * carries the distance on into the enabled deductions. Amounts are placed under outlet names, by
 * which they can be found on the page.
 */
#include "reports/EmployerPages.h"

#include "print/PageLabel.h"
#include "reports/ReportAmounts.h"

#include <vector>

using ReportAmounts::dollars;

namespace {

constexpr qreal lineStep = 20;
constexpr qreal captionX = 8;
constexpr qreal valueX = 330;
constexpr qreal valueWidth = 120;
// The caption may use the space from 8 up to the text gap before the value column, 322 points less
// that gap.
constexpr qreal captionRoom = valueX - ReportFrame::textGap - captionX;

// The outlet and caption are bare pointers that are not copied, so they must outlive the figure;
// the string literals used below do.
struct Figure {
    const char *outlet;
    const char *caption;
    QString text;
};

// The company's numbers under the heading; returns the distance after them.
qreal addCompanyNumbers(ReportPage &page, const ReportCompany &company, std::vector<ReportPage::Field> extra)
{
    std::vector<ReportPage::Field> fields = ReportPage::companyFields(company);
    // The report's own fields come after the company's, so the distance returned below accounts
    // for both.
    fields.insert(fields.end(), extra.begin(), extra.end());
    return page.addFields(fields, 96);
}

// A figure's line: its caption at the left, cut to its room, and its amount at
// the right edge of the value column; a slot left empty is hidden.
void addFigureLine(ReportPage &page, const QString &captionOutlet, const QString &caption, const QString &outlet,
                   const QString &text, qreal distance, bool shown = true)
{
    // addLabel and addAmount return the label they add, so its hidden flag can be set in the same
    // statement; caption and amount are shown or hidden together.
    page.addLabel(captionOutlet, caption, captionX, distance, ReportFrame::cellFont(), 0, captionRoom).hidden = !shown;
    page.addAmount(outlet, text, valueX, distance, valueWidth).hidden = !shown;
}

// The figures, one a line with its caption, under a rule.
qreal addFigures(ReportPage &page, qreal distance, const std::vector<Figure> &figures)
{
    page.addRule(QStringLiteral("lineBox1"), ReportFrame::rowX, distance, ReportFrame::rowWidth, 1);
    // Leaves 10 points between the rule and the first figure.
    distance += 10;
    for (const Figure &figure : figures) {
        addFigureLine(page, QString(), QString::fromLatin1(figure.caption), QString::fromLatin1(figure.outlet),
                      figure.text, distance);
        distance += lineStep;
    }
    // This is already one step past the last figure, so the caller can go on from here: 13 figures
    // starting at a rule at 200 return 200 + 10 + 13 * 20 = 470.
    return distance;
}

} // namespace

ReportPage employerCustomizedPage(const ReportHeading &heading, const ReportCompany &company, const QString &state,
                                  const ReportSetup &setup, const EmployerTotals &totals, const SheetLayout &layout)
{
    ReportPage page(0, layout);
    page.addHeading(heading);
    qreal distance = addCompanyNumbers(
        page, company,
        {{"State:", "State", state}, {"Employees paid:", "EmployeeNumber", QString::number(totals.employeeCount)}});
    // The outlet numbers are written out because they are not a plain count: text5 is not used, so
    // the fifth figure is text6.
    distance = addFigures(page, distance + 8,
                          {{"text1", "Wages, tips and other compensation", dollars(totals.taxableIncome)},
                           {"text2", "Social security wages", dollars(totals.socialSecurityWages)},
                           {"text3", "Social security tips", dollars(totals.socialSecurityTips)},
                           {"text4", "Medicare wages and tips", dollars(totals.medicareWages)},
                           {"text6", "Federal income tax withheld", dollars(totals.federalTax)},
                           {"text7", "Employee social security tax", dollars(totals.employeeSocialSecurity)},
                           {"text8", "Employee Medicare tax", dollars(totals.employeeMedicare)},
                           {"text9", "State income tax", dollars(totals.stateTax)},
                           {"text10", "Local tax", dollars(totals.localTax)},
                           {"text11", "Employer social security tax", dollars(totals.employerSocialSecurity)},
                           {"text12", "Employer Medicare tax", dollars(totals.employerMedicare)},
                           {"text13", "Federal unemployment tax", dollars(totals.futa)},
                           {"text14", "State unemployment tax", dollars(totals.suta)}});
    // Seven slots, one for each deduction a company can enable, filled in order.
    page.addLabel(QString(), QStringLiteral("Deductions"), captionX, distance + 8, ReportFrame::boldFont());
    // Steps over the 8 points and the title's own line, so the first deduction stands below the
    // title.
    distance += 8 + lineStep;
    // Counts the enabled deductions only, while the loop index stays the deduction's own number.
    std::size_t slot = 0;
    for (std::size_t deduction = 0; deduction < setup.deductions.size(); ++deduction) {
        if (!setup.deductions[deduction].enabled)
            continue;
        // With only the first and third deductions enabled, they take desc15/text15 and
        // desc16/text16, but their amounts come from entries 0 and 2. The setup and the totals
        // must therefore list the deductions in the same order.
        const QString number = QString::number(15 + slot);
        addFigureLine(page, QStringLiteral("desc") + number, setup.deductions[deduction].description,
                      QStringLiteral("text") + number, dollars(totals.deductions[deduction]), distance);
        distance += lineStep;
        ++slot;
    }
    // The remaining slots are still created, hidden and empty, so every outlet up to the last
    // exists whatever is enabled. They all share one distance, which need not advance as nothing
    // of them shows.
    for (; slot < setup.deductions.size(); ++slot) {
        const QString number = QString::number(15 + slot);
        addFigureLine(page, QStringLiteral("desc") + number, QString(), QStringLiteral("text") + number, QString(),
                      distance, false);
    }
    return page;
}

ReportPage employerYearlyPage(const ReportHeading &heading, const ReportCompany &company, const EmployerTotals &totals,
                              const SheetLayout &layout)
{
    ReportPage page(0, layout);
    page.addHeading(heading);
    // The heading's period text doubles as the year, so the caller must pass a heading whose
    // period is the year itself.
    const qreal distance = addCompanyNumbers(page, company, {{"Year:", "reportYear", heading.period}});
    // The same thirteen totals as on the customized page, but with each employer tax right after
    // the employee's. The outlets are identifiers, so changing a letter would break a lookup by
    // that name.
    addFigures(page, distance + 8,
               {{"amtWageTips", "Wages, tips and other compensation", dollars(totals.taxableIncome)},
                {"amtSocailSecurityWages", "Social security wages", dollars(totals.socialSecurityWages)},
                {"amtSocialSecurityTips", "Social security tips", dollars(totals.socialSecurityTips)},
                {"amtMedicareWage", "Medicare wages and tips", dollars(totals.medicareWages)},
                {"amtEmployeeSST", "Employee social security tax", dollars(totals.employeeSocialSecurity)},
                {"amtEmployerSST", "Employer social security tax", dollars(totals.employerSocialSecurity)},
                {"amtEmployeeMedicareTax", "Employee Medicare tax", dollars(totals.employeeMedicare)},
                {"amtEmployerMediareTax", "Employer Medicare tax", dollars(totals.employerMedicare)},
                {"amtFederalIncomeTax", "Federal income tax withheld", dollars(totals.federalTax)},
                {"amtStateIncomeTax", "State income tax withheld", dollars(totals.stateTax)},
                {"amtLocalTax", "Local tax withheld", dollars(totals.localTax)},
                {"amtFederalUnexmploymentTax", "Federal unemployment tax", dollars(totals.futa)},
                {"amtStateUnemploymentTax", "State unemployment tax", dollars(totals.suta)}});
    return page;
}
