#include "checks/PayStubFigures.h"

#include "platform/DatePattern.h"
#include "store/CompanyColumns.h"
#include "store/Globals.h"
#include "store/Helpers.h"
#include "store/NumberReading.h"
#include "store/SQLiteDatabase.h"
#include "tax/PayrollCalcs.h"
#include "widgets/AmountFormatter.h"

#include <QTextBoundaryFinder>

namespace {

using namespace PaycheckRow;

constexpr int companyNameLength = 37;
constexpr int employeeNameLength = 24;
constexpr int captionLength = 20;
constexpr int ssnDigitsShown = 4;

class PaycheckCells
{
public:
    explicit PaycheckCells(const DataTable::Row &row)
        : m_row(row)
    { }

    QString text(int column) const
    {
        return std::size_t(column) < m_row.size() ? m_row[std::size_t(column)].text() : QString();
    }
    double number(int column) const { return NumberReading::lenientDouble(text(column)); }
    // "$" and the amount grouped with two decimals.
    QString money(int column) const { return dollars(number(column)); }
    // The stored date-time as month/day/year without leading zeros; empty when it does not read.
    QString date(int column) const
    {
        return DatePattern::format(DatePattern::parseStored(text(column)), QStringLiteral("M/d/yyyy"));
    }
    // "$" and the rate, "/", the hours as stored.
    QString rateAndHours(int rate, int hours) const { return money(rate) + QLatin1Char('/') + text(hours); }

    static QString dollars(double amount) { return QLatin1Char('$') + formatAmount(amount); }

private:
    const DataTable::Row &m_row;
};

QString companyText(const DataTable &companyTable, int column)
{
    return companyTable.cell(0, column).text();
}

// Lines 3 and 4 of a block: the second line moves up when the first is empty.
std::pair<QString, QString> closeUp(const QString &third, const QString &fourth)
{
    return third.isEmpty() ? std::pair{fourth, QString()} : std::pair{third, fourth};
}

// The text without its last user-perceived character, when it has two or more.
QString withoutLastCharacter(const QString &text)
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.toEnd();
    const qsizetype lastStart = characters.toPreviousBoundary();
    return lastStart > 0 ? text.left(lastStart) : text;
}

QString maskedSsn(const QString &ssn, const QString &maskFlag)
{
    if (maskFlag != QLatin1String("1"))
        return ssn;
    const QString shown = ssn.size() > ssnDigitsShown ? ssn.right(ssnDigitsShown) : ssn;
    return QStringLiteral("XXX-XX-") + shown;
}

QString filingStatus(const PaycheckCells &cells)
{
    const QString status = cells.text(FilingStatus);
    return (status.size() >= 2 ? status.left(1) : status) + cells.text(Allowances);
}

void fillHeader(PayStubFigures &stub, const PaycheckCells &cells, const DataTable &companyTable)
{
    const QString employee
        = cells.text(LName) + QStringLiteral(", ") + cells.text(FName) + QLatin1Char(' ') + cells.text(MInit);
    const QString cityLine
        = cells.text(City) + QStringLiteral(", ") + cells.text(State) + QLatin1Char(' ') + cells.text(ZipCode);
    const auto [company3, company4]
        = closeUp(companyText(companyTable, T100::Company3), companyText(companyTable, T100::Company4));
    const auto [employee3, employee4] = closeUp(cells.text(Address2), cityLine);
    stub.header = {{
        {substringTo(companyText(companyTable, T100::Company1), companyNameLength),
         substringTo(employee, employeeNameLength), QStringLiteral("SSN"),
         maskedSsn(cells.text(SSN), companyText(companyTable, T100::MaskSSN)), QStringLiteral("Period Beginning"),
         cells.date(DateStartPeriod)},
        {companyText(companyTable, T100::Company2), cells.text(Address1), QStringLiteral("Gross Pay"),
         cells.money(GrossPay), QStringLiteral("Period Ending"), cells.date(DateEndPeriod)},
        {company3, employee3, QStringLiteral("Net Pay"), cells.money(NetPay), QStringLiteral("Check Date"),
         cells.date(DateSubmitted)},
        {company4, employee4, QStringLiteral("Filing Status"), filingStatus(cells), QStringLiteral("Check No"),
         cells.text(CheckNo)},
    }};
}

void fillEarnings(PayStubFigures &stub, const PaycheckCells &cells, const PayrollCalcs &ytd)
{
    using Dollars = double (PayrollCalcs::*)() const;
    const auto dollars = [&ytd](Dollars figure) { return PaycheckCells::dollars((ytd.*figure)()); };
    if (cells.text(Salaried) == QLatin1String("1"))
        stub.earnings.push_back(
            {QStringLiteral("Salary"), {}, cells.money(SalaryPay), dollars(&PayrollCalcs::ytdSalaryPay)});
    struct HourlyKind {
        Column caption, rate, hours, pay;
        Dollars yearToDate;
    };
    const HourlyKind hourly[] = {
        {RegularCaption, HourlyRate, RegularHours, RegularPay, &PayrollCalcs::ytdRegularPay},
        {OvertimeCaption, OvertimeRate, OvertimeHours, OvertimePay, &PayrollCalcs::ytdOvertimePay},
        {SickCaption, SickRate, SickHours, SickPay, &PayrollCalcs::ytdSickPay},
        {VacationCaption, VacationRate, VacationHours, VacationPay, &PayrollCalcs::ytdVacationPay},
    };
    for (const HourlyKind &kind : hourly) {
        if (cells.text(kind.caption).isEmpty())
            continue;
        stub.earnings.push_back({substringTo(cells.text(kind.caption), captionLength),
                                 cells.rateAndHours(kind.rate, kind.hours), cells.money(kind.pay),
                                 dollars(kind.yearToDate)});
    }
    const Dollars payItems[] = {&PayrollCalcs::ytdUDPay1, &PayrollCalcs::ytdUDPay2, &PayrollCalcs::ytdUDPay3,
                                &PayrollCalcs::ytdUDPay4, &PayrollCalcs::ytdUDPay5};
    for (std::size_t item = 0; item < PayItemCaptions.size(); ++item) {
        if (cells.text(PayItemCaptions[item]).isEmpty())
            continue;
        stub.earnings.push_back({substringTo(cells.text(PayItemCaptions[item]), captionLength),
                                 {},
                                 cells.money(PayItemAmounts[item]),
                                 dollars(payItems[item])});
    }
    stub.gross = {QStringLiteral("Gross Pay"), {}, cells.money(GrossPay), dollars(&PayrollCalcs::ytdGrossIncome)};
}

void fillHours(PayStubFigures &stub, const PaycheckCells &cells, const PayrollCalcs &ytd)
{
    stub.hoursShown = cells.text(printPTOStub) == QLatin1String("1");
    const double pto = ytd.ptoHoursAccruedYTD();
    const double vacation = ytd.vacationHoursAccruedYTD();
    const double ptoBalance = pto + ytd.ptoHoursUsedYTD();
    const double vacationBalance = vacation + ytd.vacationHoursUsedYTD();
    stub.hours = {{
        {QStringLiteral("Paid Time Off"), formatAmount(cells.number(PtoHoursEarned)), QStringLiteral("Hrs"),
         QStringLiteral("PTO YTD/Balance"), formatAmount(pto) + QLatin1Char('/') + formatAmount(ptoBalance),
         QStringLiteral("Hrs")},
        {QStringLiteral("Paid Vacation"), formatAmount(cells.number(VacationHoursEarned)), QStringLiteral("Hrs"),
         QStringLiteral("Vac. YTD/Balance"), formatAmount(vacation) + QLatin1Char('/') + formatAmount(vacationBalance),
         QStringLiteral("Hrs")},
    }};
}

void fillTaxesAndDeductions(PayStubFigures &stub, const PaycheckCells &cells, const PayrollCalcs &ytd, int year)
{
    const auto row = [&cells](const char *caption, Column amount, double yearToDate) {
        return PayStubFigures::Row{QLatin1String(caption), {}, cells.money(amount), PaycheckCells::dollars(yearToDate)};
    };
    stub.taxes = {
        row("Fed Income Tax", FederalIncomeTax, ytd.ytdFederalIncomeTax()),
        row("Social Security Tax", SocialSecurityTax, ytd.ytdSocialSecurityTax()),
        row("Medicare Tax", MedicareTax, ytd.ytdMedicareTax()),
        row("State Income Tax", StateIncomeTax, ytd.ytdStateIncomeTax()),
        row("Local Income Tax", LocalTax, ytd.ytdLocalIncomeTax()),
    };
    for (std::size_t k = 0; k < DeductionCaptions.size(); ++k) {
        QString caption = substringTo(cells.text(DeductionCaptions[k]), captionLength);
        if (caption.isEmpty())
            continue;
        // The caption ends with a blank and the deduction's kind digit, which is not printed.
        caption = withoutLastCharacter(caption);
        stub.deductions.push_back({caption,
                                   {},
                                   cells.money(DeductionAmounts[k]),
                                   PaycheckCells::dollars(ytd.ytdDeduction(int(k) + 1, year))});
    }
    stub.net = {QStringLiteral("Net Pay"), {}, cells.money(NetPay), PaycheckCells::dollars(ytd.ytdNetPay())};
    const double deferred = cells.number(DeferredSocialSecurity);
    if (deferred != 0.0)
        stub.deferredPayBack = QStringLiteral("Deferred SS Tax Pay Back: ") + formatAmount(deferred);
}

} // namespace

PayStubFigures PayStubFigures::load(const SQLiteDatabase &company, const DataTable &companyTable, qint64 paycheckId)
{
    const DataTable paycheck = company.query(
        QStringLiteral("SELECT %1 FROM T105 WHERE Id = ?").arg(CompanyColumns::list(PaycheckRow::columnNames)),
        {paycheckId});
    if (paycheck.rowCount() < 1) {
        PayStubFigures missing;
        missing.problem
            = QStringLiteral("The paycheck %1 is no longer saved, so its stub cannot be printed.").arg(paycheckId);
        return missing;
    }
    return make(company, companyTable, paycheck.array.front());
}

PayStubFigures PayStubFigures::make(const SQLiteDatabase &company, const DataTable &companyTable,
                                    const DataTable::Row &paycheck)
{
    PayStubFigures stub;
    const PaycheckCells cells(paycheck);
    const QDateTime reference = DatePattern::parseStored(cells.text(reportDatePosition()));
    if (!reference.isValid()) {
        stub.problem = QStringLiteral("The dates of the paycheck of %1 %2 cannot be read, so its stub cannot be "
                                      "printed.")
                           .arg(cells.text(FName), cells.text(LName));
        return stub;
    }
    // The year to date needs no tax tables.
    PayrollCalcs ytd(&company, nullptr);
    ytd.mYTDDate = reference;
    ytd.row = paycheck;
    ytd.mYTDYear = reference.date().year();
    ytd.loadEmployeeData();

    fillHeader(stub, cells, companyTable);
    fillEarnings(stub, cells, ytd);
    fillHours(stub, cells, ytd);
    fillTaxesAndDeductions(stub, cells, ytd, reference.date().year());
    return stub;
}
