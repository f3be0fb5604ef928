#include "paycheck/PaycheckDisplay.h"

#include "paycheck/PaycheckFields.h"
#include "platform/NumberText.h"
#include "store/Helpers.h"
#include "store/NumberReading.h"
#include "tax/Money.h"

namespace {

namespace Row = PaycheckRow;
using PaycheckFields::outletName;

double lenientCell(const DataTable::Row &row, int column)
{
    return NumberReading::lenientDouble(row[column].text());
}

QString amountText(double value)
{
    return NumberText::shortest(Money::roundToCents(value));
}

bool hasCaption(const DataTable::Row &row, int column)
{
    return !row[column].text().isEmpty();
}

// A cache plus this paycheck's cell, rounded to cents.
QString yearToDate(double cache, const DataTable::Row &row, int column)
{
    return amountText(cache + lenientCell(row, column));
}

DataTable::Row fullRow(const DataTable::Row &row)
{
    DataTable::Row full = row;
    if (full.size() < size_t(Row::Count))
        full.resize(Row::Count);
    return full;
}

} // namespace

namespace PaycheckDisplay {

OutletTexts fieldTexts(const DataTable::Row &shortRow)
{
    const DataTable::Row row = fullRow(shortRow);
    OutletTexts texts;
    for (const PaycheckFields::Field &field : PaycheckFields::shown)
        texts.emplace_back(outletName(field.outlet), row[field.column].text());
    return texts;
}

QString deductionCaption(const QString &cell)
{
    const QString kind = cell.right(1);
    const bool percentage = kind.toInt() > 3;
    return cell.left(cell.size() - 1) + (percentage ? QStringLiteral(" (%)") : QStringLiteral(" ($)"));
}

RowLayout rowLayout(const DataTable::Row &shortRow)
{
    const DataTable::Row row = fullRow(shortRow);
    RowLayout layout;
    auto showWithCaption = [&](int line, int captionColumn) {
        if (!hasCaption(row, captionColumn))
            return;
        layout.shownLines.push_back(line);
        layout.captions.emplace_back(outletName(PaycheckFields::optionalRows[line][0]), row[captionColumn].text());
    };

    if (parseBool(row[Row::Salaried].text()))
        layout.shownLines.push_back(PaycheckFields::SalaryLine);
    else
        showWithCaption(PaycheckFields::RegularLine, Row::RegularCaption);
    showWithCaption(2, Row::OvertimeCaption);
    showWithCaption(4, Row::SickCaption);
    showWithCaption(3, Row::VacationCaption);
    for (int i = 0; i < 5; ++i)
        showWithCaption(PaycheckFields::FirstPayItemLine + i, Row::PayItemCaptions[i]);
    for (int i = 0; i < 7; ++i) {
        const int column = Row::DeductionCaptions[i];
        if (!hasCaption(row, column))
            continue;
        const int line = PaycheckFields::FirstDeductionLine + i;
        layout.shownLines.push_back(line);
        layout.captions.emplace_back(outletName(PaycheckFields::optionalRows[line][0]),
                                     deductionCaption(row[column].text()));
    }
    return layout;
}

OutletTexts yearToDateTexts(const DataTable::Row &shortRow, const YearToDateCaches &c)
{
    const DataTable::Row row = fullRow(shortRow);
    OutletTexts texts;
    auto set = [&texts](const char *outlet, const QString &text) { texts.emplace_back(outletName(outlet), text); };

    // Earnings, each only when its line applies.
    struct Earning {
        bool applies;
        const char *outlet;
        double cache;
        int column;
    };
    const Earning earnings[] = {
        {parseBool(row[Row::Salaried].text()), "txtPaySalaryYTD", c.summary15, Row::SalaryPay},
        {hasCaption(row, Row::RegularCaption), "txtPayregularYTD", c.summary16, Row::RegularPay},
        {hasCaption(row, Row::OvertimeCaption), "txtPayOTYTD", c.summary17, Row::OvertimePay},
        {hasCaption(row, Row::SickCaption), "txtPaysickYTD", c.summary19, Row::SickPay},
        {hasCaption(row, Row::VacationCaption), "txtPayVacationYTD", c.summary18, Row::VacationPay},
        {hasCaption(row, Row::S1251), "txtUDPay1ValYTD", c.summary20, Row::S1261},
        {hasCaption(row, Row::S1252), "txtUDPay2ValYTD", c.summary21, Row::S1262},
        {hasCaption(row, Row::S1253), "txtUDPay3ValYTD", c.summary22, Row::S1263},
        {hasCaption(row, Row::S1254), "txtUDPay4ValYTD", c.summary23, Row::S1264},
        {hasCaption(row, Row::S1255), "txtUDPay5ValYTD", c.summary24, Row::S1265},
    };
    for (const Earning &earning : earnings) {
        if (earning.applies)
            set(earning.outlet, yearToDate(earning.cache, row, earning.column));
    }

    set("txtTotalIncome", amountText(lenientCell(row, Row::GrossPay)));
    set("lbFICATaxableIncome", amountText(lenientCell(row, Row::MedicareTaxableWages)));
    set("lbTotalTaxableInome", amountText(lenientCell(row, Row::FederalTaxableWages)));
    set("lbNetPay", amountText(lenientCell(row, Row::NetPay)));

    // Deductions from 7 down to 1, as the total adds them.
    const std::array<const char *, 7> deductionLabels{"lbUD1ValYTD", "lbUD2ValYTD", "lbUD3ValYTD", "lbUD4ValYTD",
                                                      "lbUD5ValYTD", "lbUD6ValYTD", "lbUD7ValYTD"};
    const std::array<double, 7> deductionCaches{c.summary1, c.summary2,  c.summary3, c.summary4,
                                                c.summary5, c.summary29, c.summary30};
    double totalDeduction = 0.0;
    for (int i = 6; i >= 0; --i) {
        const int column = Row::DeductionAmounts[i];
        if (row[column].text().isEmpty())
            continue;
        set(deductionLabels[i], yearToDate(deductionCaches[i], row, column));
        totalDeduction = totalDeduction + lenientCell(row, column);
    }
    set("txtTotalDeduction", amountText(totalDeduction));

    const double localTax = lenientCell(row, Row::LocalTax);
    set("txtTotalTax",
        amountText(lenientCell(row, Row::FederalIncomeTax) + lenientCell(row, Row::SocialSecurityTax)
                   + lenientCell(row, Row::MedicareTax) + lenientCell(row, Row::StateIncomeTax) + localTax));
    set("lbTotalEmployerTax",
        amountText(lenientCell(row, Row::EmployerSocialSecurity) + lenientCell(row, Row::EmployerMedicare)
                   + lenientCell(row, Row::Futa) + lenientCell(row, Row::Suta)));

    set("txtIncomeTaxYTD", yearToDate(c.summary6, row, Row::FederalIncomeTax));
    set("txtSSTaxYTD", yearToDate(c.summary7, row, Row::SocialSecurityTax));
    set("txtMedicareTaxYTD", yearToDate(c.summary8, row, Row::MedicareTax));
    set("txtStateIncomeTaxYTD", yearToDate(c.summary9, row, Row::StateIncomeTax));
    set("txtLocalTaxYTD", amountText(c.summary10 + localTax));
    set("txtEmployerSocialSecurityYTD", yearToDate(c.summary11, row, Row::EmployerSocialSecurity));
    set("txtEmployerMedicareYTD", yearToDate(c.summary12, row, Row::EmployerMedicare));
    set("txtEmployerFedUnemploymentYTD", yearToDate(c.summary13, row, Row::Futa));
    set("txtEmployerStateUnemploymentYTD", yearToDate(c.summary14, row, Row::Suta));
    set("txtTotalIncomeYTD", yearToDate(c.summary27, row, Row::GrossPay));
    set("lbNetPayYTD", yearToDate(c.summary26, row, Row::NetPay));

    set("txtPTOYTD", yearToDate(c.summary31, row, Row::PtoHoursEarned));
    set("txtAccurePTO", row[Row::PtoHoursEarned].text());
    set("txtVacYTD", yearToDate(c.summary32, row, Row::VacationHoursEarned));
    set("txtAccureVac", row[Row::VacationHoursEarned].text());

    set("txtSSDeferTotal", yearToDate(c.summaryDefer, row, Row::DeferredSocialSecurity));
    return texts;
}

} // namespace PaycheckDisplay
