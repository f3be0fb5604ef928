#include "employees/EmployeeRow.h"

#include "store/Helpers.h"
#include "store/SQLiteDatabase.h"

#include <algorithm>

#include <QStringList>

namespace EmployeeRow {

using K = Kind;

const std::array<Field, 54> fields{{
    {T103::LName, "txtLName", K::Text, "Last Name"},
    {T103::FName, "txtFName", K::Text, "First Name"},
    {T103::MInit, "txtMInit", K::Text, "Middle Initial"},
    {T103::SSN, "txtSSN", K::Text, "SSN"},
    {T103::Address1, "txtAddress1", K::Text, "Address"},
    {T103::Address2, "txtAddress2", K::Text, "Address 2"},
    {T103::City, "txtCity", K::Text, "City"},
    {T103::ZipCode, "txtZipCode", K::Text, "Zip Code"},
    {T103::State, "cboState", K::State, "State"},
    {T103::Phone, "txtPhone", K::Text, "Phone"},
    {T103::F100, "txtPayHourly", K::Number, "Hourly Pay Rate"},
    {T103::F101, "txtOvertime", K::Number, "Overtime Pay Rate"},
    {T103::F102, "txtSalaryAnnual", K::Number, "Yearly Salary"},
    {T103::F106, "cboMaritalStatus", K::Title, "Filing Status"},
    {T103::F107, "txtNumOfAllowances", K::Number, "Federal Allowances"},
    {T103::F109, "cboEmploymentCounty", K::Title, "County"},
    {T103::F110, "cboMaritalStatusState", K::Title, "State Filing Status"},
    {T103::F112, "txtNumofAllowanceState", K::Number, "State Allowances"},
    {T103::F113, "txtNumofAllowanceState1", K::Number, "Second State Allowances"},
    {T103::F114, "ckFedIncomeTax", K::Flag, "Federal Income Tax"},
    {T103::F115, "chkFedUnempTax", K::Flag, "Federal Unemployment Tax"},
    {T103::F116, "chkStateIncomeTax", K::Flag, "State Income Tax"},
    {T103::F117, "chkStateUnempTax", K::Flag, "State Unemployment Tax"},
    {T103::F118, "chkSocialSecurityTax", K::Flag, "Social Security Tax"},
    {T103::F119, "chkMedicareTax", K::Flag, "Medicare Tax"},
    {T103::F120, "txtStateTaxPctFedTax", K::Number, "State Tax as Percent of Federal Tax"},
    {T103::F121, "txtFedIncomeTaxAdditional", K::Number, "Additional Federal Income Tax"},
    {T103::F122, "txtStateIncomeTaxAdditional", K::Number, "Additional State Income Tax"},
    {T103::F1231, "tHI", K::Number, "Deduction 1"},
    {T103::F1232, "tLI", K::Number, "Deduction 2"},
    {T103::F1233, "t401k", K::Number, "Deduction 3"},
    {T103::F1234, "tSimplyIRA", K::Number, "Deduction 4"},
    {T103::F1235, "tCD1", K::Number, "Deduction 5"},
    {T103::F1236, "tCD2", K::Number, "Deduction 6"},
    {T103::F1237, "tCD3", K::Number, "Deduction 7"},
    {T103::F124, "chkEmpTerminated", K::Flag, "Terminated"},
    {T103::F125, "chkSalary", K::Flag, "Salary"},
    {T103::IsW2StatutoryEmployee, "ckStatutory", K::Flag, "Statutory Employee"},
    {T103::IsW2RetirementPlan, "ckRetirement", K::Flag, "Retirement Plan"},
    {T103::DoesReceiveAdvanceEIC, "ckThirdPart", K::Flag, "Third-Party Sick Pay"},
    {T103::printPTOStub, "ckPrintBenefit", K::Flag, "Print on Pay Stub"},
    {T103::PTOAccRate, "numPTOrate", K::Number, "PTO Accrual Rate"},
    {T103::VacAccRate, "numVacationRate", K::Number, "Vacation Accrual Rate"},
    {T103::PTOCapHours, "numMaxPTO", K::Number, "PTO Cap Hours"},
    {T103::VacCapHours, "numMaxVac", K::Number, "Vacation Cap Hours"},
    {T103::SickRate, "txtSick", K::Number, "Sick Pay Rate"},
    {T103::VacationRate, "txtVacation", K::Number, "Vacation Pay Rate"},
    {T103::Step2c, "ckTwoJobs", K::Flag, "Two Jobs"},
    {T103::Step3, "numStep3", K::Number, "Step 3 Amount"},
    {T103::Step4a, "numStep4a", K::Number, "Step 4(a) Amount"},
    {T103::pre2019w4, "rdo2019W4", K::Flag, "W-4 of 2019 or Earlier"},
    {T103::Step4b, "numStep4b", K::Number, "Step 4(b) Amount"},
    {T103::WHState, "cboWHState", K::State, "Withholding State"},
    {T103::allowance3, "txtNumofAllowancesState3", K::Number, "Third State Allowances"},
}};

namespace {

QString columnList()
{
    QStringList names;
    for (const Field &field : fields)
        names.append(CompanyColumns::name(T103::columnNames[field.column]));
    return names.join(QStringLiteral(", "));
}

// A checked number: an integer when it has no point and no exponent, else a real.
SqlValue numberValue(const QString &text)
{
    const QString number = zeroIfEmpty(text);
    const bool whole = !number.contains(QLatin1Char('.')) && !number.contains(QLatin1Char('e'), Qt::CaseInsensitive);
    if (whole)
        return number.toLongLong();
    return number.toDouble();
}

SqlValue boundValue(const Field &field, const QString &text, Quotes quotes)
{
    switch (field.kind) {
    case Kind::Text: {
        const QString stored = quotes == Quotes::Remove ? removeQuotes(text) : text;
        return field.column == T103::SSN ? stored.trimmed() : stored;
    }
    case Kind::Number:
        return numberValue(text);
    case Kind::Flag:
        return text.toInt() != 0 ? 1 : 0;
    case Kind::Title:
        if (field.column == T103::F106 && text.isEmpty())
            return QStringLiteral("Single");
        return text;
    case Kind::State:
        return text;
    }
    return text;
}

} // namespace

std::optional<Values> load(const SQLiteDatabase &db, qint64 eid)
{
    const DataTable table = db.query(QStringLiteral("SELECT EID, %1 FROM T103 WHERE EID = ?").arg(columnList()), {eid});
    if (table.rowCount() == 0)
        return std::nullopt;
    Values values;
    for (std::size_t i = 0; i < fields.size(); ++i)
        values.insert(QLatin1String(fields[i].outlet), table.cell(0, int(i) + 1).text());
    return values;
}

Texts textsOf(const Values &values)
{
    Texts texts;
    for (std::size_t i = 0; i < fields.size(); ++i)
        texts[i] = values.value(QLatin1String(fields[i].outlet));
    return texts;
}

std::optional<std::size_t> positionOf(T103::Column column)
{
    const auto found
        = std::find_if(fields.begin(), fields.end(), [column](const Field &field) { return field.column == column; });
    if (found == fields.end())
        return std::nullopt;
    return std::size_t(found - fields.begin());
}

SaveResult save(const SQLiteDatabase &db, qint64 eid, const Values &values, Quotes quotes)
{
    return save(db, eid, textsOf(values), quotes);
}

SaveResult save(const SQLiteDatabase &db, qint64 eid, const Texts &texts, Quotes quotes)
{
    // Built once: an import saves one employee after another with the same statement.
    static const QString insert
        = QStringLiteral("INSERT INTO T103 (%1) VALUES (%2)")
              .arg(columnList(), QStringList(int(fields.size()), QStringLiteral("?")).join(QStringLiteral(", ")));
    static const QString update = [] {
        QStringList assignments;
        for (const Field &field : fields)
            assignments.append(CompanyColumns::name(T103::columnNames[field.column]) + QStringLiteral(" = ?"));
        return QStringLiteral("UPDATE T103 SET %1 WHERE EID = ?").arg(assignments.join(QStringLiteral(", ")));
    }();

    SqlParams parameters;
    parameters.reserve(fields.size() + 1);
    for (std::size_t i = 0; i < fields.size(); ++i)
        parameters.push_back(boundValue(fields[i], texts[i], quotes));
    if (eid == 0) {
        db.execute(insert, parameters);
    } else {
        parameters.emplace_back(eid);
        db.execute(update, parameters);
    }
    // A statement that wrote no row has not saved the employee.
    return db.changes() == 1 ? SaveResult::Saved : SaveResult::NoRow;
}

std::optional<QString> missingRequiredField(const Values &values)
{
    for (const char *outlet : {"txtFName", "txtLName", "txtSSN", "txtAddress1", "txtCity", "txtZipCode"}) {
        if (values.value(QLatin1String(outlet)).trimmed().isEmpty())
            return QLatin1String(outlet);
    }
    return std::nullopt;
}

QString outletOf(T103::Column column)
{
    for (const Field &field : fields) {
        if (field.column == column)
            return QLatin1String(field.outlet);
    }
    return {};
}

std::vector<EntryCheck::Field> numberFields()
{
    // The yearly salary and the W-4 amounts are figures of the year; the rest
    // are rates, counts and amounts of one paycheck.
    static const T103::Column yearly[] = {T103::F102, T103::Step3, T103::Step4a, T103::Step4b};
    std::vector<EntryCheck::Field> result;
    for (const Field &field : fields) {
        if (field.kind != Kind::Number)
            continue;
        const bool year = std::find(std::begin(yearly), std::end(yearly), field.column) != std::end(yearly);
        result.push_back({QLatin1String(field.outlet), QLatin1String(field.caption),
                          year ? EntryCheck::Holds::Year : EntryCheck::Holds::OnePaycheck});
    }
    return result;
}

} // namespace EmployeeRow
