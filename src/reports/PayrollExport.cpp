#include "reports/PayrollExport.h"

#include "platform/DatePattern.h"
#include "reports/ReportSetup.h"
#include "store/Globals.h"
#include "store/Helpers.h"
#include "store/SQLiteDatabase.h"
#include "tax/Exact.h"

namespace {

// Positions of the paycheck query's columns.
enum Column {
    StartDate,
    EndDate,
    CreatedDate,
    FirstName,
    MiddleInitial,
    LastName,
    Ssn,
    CheckNo,
    Salary,
    HourlyPay,
    HourlyHours,
    OvertimePay,
    OvertimeHours,
    VacationPay,
    VacationHours,
    SickPay,
    SickHours,
    PayItem1,
    Deduction1 = PayItem1 + 5,
    FederalTax = Deduction1 + 7,
    SocialSecurityTax,
    MedicareTax,
    StateTax,
    LocalTax,
    FederalAdditional,
    StateAdditional,
    NetPay,
    GrossIncome,
    TaxableIncome,
    FicaIncome,
    SocialSecurityIncome,
    EmployerSocialSecurity,
    EmployerMedicare,
    Futa,
    Suta
};

const QString paychecksSelect = QStringLiteral(
    "SELECT DateStartPeriod, DateEndPeriod, DateSubmitted, FName, MInit, LName, SSN, CheckNo, S104, S105, S100, "
    "S106, S101, S107, S102, S108, S103, S1261, S1262, S1263, S1264, S1265, S1241, S1242, S1243, S1244, S1245, "
    "S1246, S1247, S111, S109, S110, S112, S113, F121, F122, S122, S118, S119, S120, S121, "
    "EmployerSocialSecurity, EmployerMedicare, S114, S115 FROM T105 WHERE ");

// The wage kinds with their pay and hours columns, in the file's order: the
// caption of T201 row 2 goes with overtime, row 3 with sick pay, row 4 with vacation.
struct PaidKind {
    int wageKind; // index into ReportSetup::wageKinds
    Column pay;
    Column hours;
};
constexpr PaidKind paidKinds[]
    = {{1, OvertimePay, OvertimeHours}, {2, SickPay, SickHours}, {3, VacationPay, VacationHours}};
constexpr int firstPayItemKind = 4;

QString caption(const SetupRow &row)
{
    return substringTo(row.description, 15);
}

Exact figure(const Cell &cell)
{
    return Exact::ofText(cell.text());
}

// To the cent, halves away from zero, as the paycheck rounds its figures.
QString amount(const Exact &value)
{
    return formatFloat(QStringLiteral(".02"), value.cents());
}

QStringList header(const ReportSetup &setup)
{
    QStringList fields
        = {QStringLiteral("Start Date"), QStringLiteral("End Date"),   QStringLiteral("Created Date"),
           QStringLiteral("Name"),       QStringLiteral("SSN"),        QStringLiteral("Check No"),
           QStringLiteral("Salary"),     QStringLiteral("Hourly Pay"), QStringLiteral(" Hourly Pay Hours")};
    for (const PaidKind &kind : paidKinds) {
        const QString name = caption(setup.wageKinds[kind.wageKind]);
        fields << name << name + QStringLiteral(" Hours");
    }
    for (int kind = firstPayItemKind; kind < int(setup.wageKinds.size()); ++kind)
        if (setup.wageKinds[kind].enabled)
            fields << caption(setup.wageKinds[kind]);
    fields << QStringLiteral("Payment Total");
    for (const SetupRow &deduction : setup.deductions)
        if (deduction.enabled)
            fields << caption(deduction);
    fields << QStringLiteral("Deduction Total") << QStringLiteral("Federal Tax")
           << QStringLiteral("Social Security Tax") << QStringLiteral("Medicare Tax") << QStringLiteral("State Tax")
           << QStringLiteral("Local Tax") << QStringLiteral("Federal Tax Additional")
           << QStringLiteral("State Tax Additional") << QStringLiteral("Total Tax") << QStringLiteral("Net Pay")
           << QStringLiteral("Gross Income") << QStringLiteral("Gross Taxable Income")
           << QStringLiteral("Gross FICA Taxable Income") << QStringLiteral("Gross SS Taxable Income")
           << QStringLiteral("Advanced EIC Payment") << QStringLiteral("Employer Social Security")
           << QStringLiteral("Employer Medicare") << QStringLiteral("FUTA") << QStringLiteral("SUTA");
    return fields;
}

QStringList line(const DataTable::Row &row, const ReportSetup &setup)
{
    const auto amountOf = [&row](int column) { return amount(figure(row[column])); };
    QStringList fields = {DatePattern::storedDay(row[StartDate].text()),
                          DatePattern::storedDay(row[EndDate].text()),
                          DatePattern::storedDay(row[CreatedDate].text()),
                          row[FirstName].text() + QLatin1Char(' ') + row[MiddleInitial].text() + QLatin1Char(' ')
                              + row[LastName].text(),
                          QLatin1Char(' ') + row[Ssn].text(),
                          QLatin1Char(' ') + row[CheckNo].text(),
                          amountOf(Salary),
                          amountOf(HourlyPay),
                          row[HourlyHours].text()};
    Exact paymentTotal = figure(row[Salary]) + figure(row[HourlyPay]) + figure(row[OvertimePay])
        + figure(row[VacationPay]) + figure(row[SickPay]);
    for (const PaidKind &kind : paidKinds)
        fields << amountOf(kind.pay) << row[kind.hours].text();
    for (int kind = firstPayItemKind; kind < int(setup.wageKinds.size()); ++kind) {
        if (!setup.wageKinds[kind].enabled)
            continue;
        const int column = PayItem1 + kind - firstPayItemKind;
        fields << amountOf(column);
        paymentTotal += figure(row[column]);
    }
    fields << amount(paymentTotal);
    Exact deductionTotal;
    for (int deduction = 0; deduction < int(setup.deductions.size()); ++deduction) {
        if (!setup.deductions[deduction].enabled)
            continue;
        fields << amountOf(Deduction1 + deduction);
        deductionTotal += figure(row[Deduction1 + deduction]);
    }
    fields << amount(deductionTotal);
    for (int column = FederalTax; column <= StateAdditional; ++column)
        fields << amountOf(column);
    // The additional withholding is part of the federal and state tax already.
    const Exact totalTax = figure(row[FederalTax]) + figure(row[SocialSecurityTax]) + figure(row[MedicareTax])
        + figure(row[StateTax]) + figure(row[LocalTax]);
    fields << amount(totalTax);
    for (int column = NetPay; column <= SocialSecurityIncome; ++column)
        fields << amountOf(column);
    fields << QStringLiteral("0.0");
    for (int column = EmployerSocialSecurity; column <= Suta; ++column)
        fields << amountOf(column);
    return fields;
}

} // namespace

PayrollExport PayrollExport::build(const SQLiteDatabase &db, const ReportPeriod &period,
                                   const std::optional<QString> &ssn)
{
    const auto [condition, values] = period.paychecksOf(ssn);
    const DataTable paychecks = db.query(paychecksSelect + condition + QStringLiteral(" ORDER BY ")
                                             + reportDateColumnName() + QStringLiteral(", LName, FName, MInit"),
                                         values);
    PayrollExport result;
    if (paychecks.rowCount() == 0)
        return result;
    const ReportSetup setup = ReportSetup::read(db);
    result.csv.addLine(header(setup));
    for (const DataTable::Row &row : paychecks.array)
        result.csv.addLine(line(row, setup));
    result.paycheckCount = paychecks.rowCount();
    return result;
}

QString PayrollExport::proposedFileName(const QString &companyFile, const QDate &today)
{
    const QString stem = companyFile.size() > 4 ? companyFile.left(companyFile.size() - 4) : QString();
    return stem + QStringLiteral("Export") + today.toString(QStringLiteral("MM-dd-yyyy"));
}
