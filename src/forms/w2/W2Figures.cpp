#include "forms/w2/W2Figures.h"

#include "forms/FormCents.h"
#include "store/Globals.h"
#include "store/Helpers.h"
#include "store/SQLiteDatabase.h"
#include "tax/PayrollCalcs.h"

#include <QDateTime>

#include <array>

namespace {

using FormCents::Cents;

// Columns of the engine's year sums (PayrollCalcs::queryPayrollSumsYTD).
enum SumsColumn {
    FederalWages = 3,         // SGTI3, S119
    MedicareWages = 4,        // SGFTI4, S120
    SocialSecurityWages = 5,  // SGSI5, S121
    MedicareTax = 11,         // SMT11, S110
    SocialSecurityTax = 14,   // SST14, S109
    FederalIncomeTax = 15,    // SIT15, S111
    StateIncomeTax = 16,      // SSIT16, S112
    LocalIncomeTax = 17,      // SLIT17, S113
    FirstDeduction = 20,      // SU1V20 to SU7V26, S1241 to S1247
    Tips = 29,                // SUP3V29, S1263: pay item 3 holds tips
};

// Deduction setup columns (T102).
enum DeductionColumn { Description, Enabled, Box10, Box12, Code, Box14 };

constexpr int deductionCount = 7;
const std::array<std::pair<const char *, const char *>, 4> box12Lines = {
    {{"tb_CA", "ntb_AA"}, {"tb_CB", "ntb_AB"}, {"tb_CC", "ntb_AC"}, {"tb_CD", "ntb_AD"}}};
const std::array<std::pair<const char *, const char *>, 3> box14Lines = {
    {{"Other141Txt", "Other141"}, {"Other142Txt", "Other142"}, {"Other143Txt", "Other143"}}};

QString cut(const QString &text, int count)
{
    return substringTo(text, count);
}

QString cityLine(const QString &city, const QString &state, const QString &zip)
{
    return city + QStringLiteral(", ") + state + QStringLiteral("  ") + zip;
}

class Filler
{
public:
    explicit Filler(W2Boxes &boxes) : m_boxes(boxes) {}
    void text(const char *outlet, const QString &value) { m_boxes.fields.insert(QLatin1String(outlet), value); }
    void amount(const char *outlet, Cents value) { text(outlet, FormCents::text(value)); }

private:
    W2Boxes &m_boxes;
};

} // namespace

bool W2Figures::isDeferredCompensationCode(const QString &code)
{
    static const QStringList codes{QStringLiteral("D"),  QStringLiteral("E"),  QStringLiteral("F"),
                                   QStringLiteral("G"),  QStringLiteral("H"),  QStringLiteral("S"),
                                   QStringLiteral("Y"),  QStringLiteral("AA"), QStringLiteral("BB"),
                                   QStringLiteral("EE")};
    return codes.contains(code.trimmed().toUpper());
}

std::vector<W2Employee> W2Figures::employees(const SQLiteDatabase &db)
{
    const DataTable rows = db.query(QStringLiteral(
        "SELECT SSN, FName, LName, MInit, EID, City, State, ZipCode, Address1, Address2, IsW2StatutoryEmployee, "
        "IsW2RetirementPlan FROM T103 ORDER BY FName"));
    std::vector<W2Employee> list;
    for (const DataTable::Row &row : rows.array) {
        list.push_back({row[0].text(), row[1].text(), row[2].text(), row[3].text(), row[4].text(), row[5].text(),
                        row[6].text(), row[7].text(), row[8].text(), row[9].text(), row[10].text() == QLatin1String("1"),
                        row[11].text() == QLatin1String("1")});
    }
    return list;
}

W2Boxes W2Figures::compute(const SQLiteDatabase &db, const W2Employee &employee, int year)
{
    // The whole year: a paycheck of December 31 counts whatever its hour.
    PayrollCalcs calcs(&db, nullptr);
    calcs.mstrSSN = employee.ssn;
    calcs.mYTDYear = year;
    calcs.mYTDDate = QDateTime(QDate(year, 12, 31), QTime(23, 59, 59));
    const DataTable sums = calcs.queryPayrollSumsYTD();
    const auto sum = [&sums](int column) {
        return sums.rowCount() > 0 ? FormCents::fromCell(sums.cell(0, column)) : Cents(0);
    };
    const DataTable deductions = db.query(QStringLiteral(
        "SELECT Description, Enabled, W2Box10, W2Box12, W2Code, ExField1 FROM T102 ORDER BY ID LIMIT 7"));
    const DataTable company = db.query(QStringLiteral(
        "SELECT CompanyName, Address1, Address2, City, State, ZipCode, EIN, StateID FROM T101 LIMIT 1"));

    W2Boxes boxes;
    boxes.paychecks = db.query(QStringLiteral("SELECT COUNT(*) FROM T105 WHERE SSN = ? AND strftime('%Y', %1) = ?")
                                   .arg(reportDateColumnName()),
                               {employee.ssn, QString::number(year)})
                          .cell(0, 0)
                          .text()
                          .toInt();
    Filler fill(boxes);
    const Cents wages = sum(FederalWages);
    const Cents tips = sum(Tips);
    const Cents localTax = sum(LocalIncomeTax);
    fill.amount("ntb_WAGES", wages);
    fill.amount("ntb_FITW", sum(FederalIncomeTax));
    fill.amount("ntb_SoSW", sum(SocialSecurityWages) - tips);
    fill.amount("ntb_SoSTW", sum(SocialSecurityTax));
    fill.amount("ntb_MW", sum(MedicareWages));
    fill.amount("ntb_MTW", sum(MedicareTax));
    fill.amount("ntb_SST", tips);
    fill.amount("nb_SW1", wages);
    fill.amount("nb_SIT1", sum(StateIncomeTax));
    fill.amount("nb_LIT1", localTax);
    // Local wages only where local tax was withheld.
    fill.text("nb_LW1", localTax != 0 ? FormCents::text(wages) : QString());
    for (const char *second : {"nb_SW2", "nb_SIT2", "nb_LW2", "nb_LIT2"})
        fill.text(second, QString());

    Cents dependentCare = 0;
    int box12 = 0;
    int box14 = 0;
    for (const auto &[code, amount] : box12Lines) {
        fill.text(code, QString());
        fill.text(amount, QString());
    }
    for (const auto &[label, amount] : box14Lines) {
        fill.text(label, QString());
        fill.text(amount, QString());
    }
    for (int k = 0; k < std::min(deductionCount, deductions.rowCount()); ++k) {
        if (!parseBool(deductions.cell(k, Enabled).text()))
            continue;
        const Cents total = sum(FirstDeduction + k);
        if (parseBool(deductions.cell(k, Box10).text()))
            dependentCare += total;
        // Box 12 shows the first four deductions flagged for it; further ones take no line.
        if (parseBool(deductions.cell(k, Box12).text()) && box12++ < int(box12Lines.size())) {
            const QString code = deductions.cell(k, Code).text();
            const auto &[codeField, amountField] = box12Lines[size_t(box12 - 1)];
            fill.text(codeField, code);
            // A line without a code keeps no amount.
            fill.text(amountField, code.isEmpty() ? QString() : FormCents::text(total));
        }
        if (deductions.cell(k, Box14).text() == QLatin1String("1") && total > 0 && box14 < int(box14Lines.size())) {
            fill.text(box14Lines[size_t(box14)].first, deductions.cell(k, Description).text());
            fill.amount(box14Lines[size_t(box14)].second, total);
            ++box14;
        }
    }
    fill.amount("ntb_DCB", dependentCare);

    boxes.statutoryEmployee = employee.statutoryEmployee;
    boxes.retirementPlan = employee.retirementPlan;
    boxes.thirdPartySickPay = false;

    const auto companyText = [&company](int column) {
        return company.rowCount() > 0 ? company.cell(0, column).text() : QString();
    };
    fill.text("State1", companyText(4));
    fill.text("tb_SID1", companyText(7));
    fill.text("State2", QString());
    fill.text("tb_SID2", QString());
    fill.text("EmployerID", companyText(6));
    fill.text("CompanyName", cut(companyText(0), 37));
    fill.text("EmployerAddress1", cut(companyText(1), 37));
    fill.text("EmployerAddress2", cut(companyText(2), 37));
    fill.text("EmployerCityStateZip", cut(cityLine(companyText(3), companyText(4), companyText(5)), 37));

    fill.text("SocialSecurity", employee.ssn);
    fill.text("FirstName", cut(employee.firstName + QStringLiteral("  ") + employee.middleInitial, 21));
    fill.text("LastName", cut(employee.lastName, 16));
    fill.text("EmployeeAddress1", cut(employee.address1, 37));
    fill.text("EmployeeAddress2", cut(employee.address2, 37));
    fill.text("EmployeeCityStateZip", cut(cityLine(employee.city, employee.state, employee.zipCode), 37));
    fill.text("ControlNumber", QString::number(year) + employee.eid);
    return boxes;
}
