#include "company/DeductionSettings.h"

#include "company/RateEntry.h"
#include "company/SetupFile.h"
#include "store/CompanyColumns.h"
#include "store/Helpers.h"

namespace {

QString rowName(int id)
{
    return QStringLiteral("deduction %1").arg(id);
}

} // namespace

std::vector<DeductionSettings::Deduction> DeductionSettings::load(const SQLiteDatabase &db)
{
    return SetupFile::readSwitches(db, "T102", count, T102::Enabled, QStringLiteral("deductions"));
}

std::optional<QString> DeductionSettings::employeeUsing(const SQLiteDatabase &db, int id)
{
    if (id < 1 || id > count)
        return std::nullopt;
    // The employee's amount column of this deduction, from the fixed column list.
    const QString column = CompanyColumns::name(T103::columnNames[T103::DeductionInputs[size_t(id - 1)]]);
    const DataTable users = db.query(QStringLiteral("SELECT FName, LName FROM T103 where %1>0").arg(column));
    if (users.rowCount() == 0)
        return std::nullopt;
    return users.cell(0, 0).text() + QLatin1Char(' ') + users.cell(0, 1).text();
}

SetupProblem DeductionSettings::inUseWarning(const QString &employee)
{
    return {QStringLiteral("Warning"),
            employee + QStringLiteral(" used this deduction. Please set this deduction to zero for ") + employee
                + QLatin1Char('.'),
            {}};
}

void DeductionSettings::saveEnabled(const SQLiteDatabase &db, const std::array<bool, count> &enabled)
{
    SetupFile::saveSwitches(db, "T102", enabled, 1);
}

DeductionDetails DeductionSettings::loadDetails(const SQLiteDatabase &db, int id)
{
    const DataTable::Row row
        = SetupFile::firstRow(db, QStringLiteral("SELECT * FROM T102 where ID= ?"), rowName(id), {id});
    auto text = [&row](int column) { return size_t(column) < row.size() ? row[size_t(column)].text() : QString(); };
    DeductionDetails details;
    details.description = text(T102::Description);
    details.annualLimit = text(T102::AnnualLimit);
    details.percentage = SetupFile::ticked(Cell(text(T102::PctofIncome)));
    details.excludeFromIncome = text(T102::Taxable) != QLatin1String("1");
    details.excludeFromSSA = text(T102::FICATaxable) != QLatin1String("1");
    // The state treatment follows the federal one until it is set on its own.
    const QString state = text(T102::StateTaxTreatment);
    details.excludeFromStateIncome
        = state == QLatin1String("2") || (state != QLatin1String("1") && details.excludeFromIncome);
    details.box10 = SetupFile::ticked(Cell(text(T102::W2Box10)));
    details.box12 = SetupFile::ticked(Cell(text(T102::W2Box12)));
    details.box14 = SetupFile::ticked(Cell(text(T102::W2Box14)));
    details.w2Code = text(T102::W2Code);
    return details;
}

std::optional<SetupProblem> DeductionSettings::problem(const DeductionDetails &details)
{
    if (details.description.isEmpty())
        return SetupProblem{QStringLiteral("Failed!"), QStringLiteral("The deduction description can't be empty!"),
                            QStringLiteral("txtDesc")};
    return RateEntry::problem(details.annualLimit, QStringLiteral("The yearly limit"), QStringLiteral("txtUplimit"));
}

void DeductionSettings::saveDetails(const SQLiteDatabase &db, int id, const DeductionDetails &details)
{
    // An empty limit is no limit, which the calculation reads from 0.
    const double limit = details.annualLimit.isEmpty() ? 0.0 : details.annualLimit.toDouble();
    SetupFile::updateRow(
        db,
        QStringLiteral("UPDATE T102 SET Description = ?, AnnualLimit = ?, PctofIncome = ?, Taxable = ?, "
                       "FICATaxable = ?, W2Box10 = ?, W2Box12 = ?, W2Code = ?, ExField1 = ?, "
                       "ExField2 = ? WHERE ID = ?"),
        {removeQuotes(details.description), limit, details.percentage ? 1 : 0, details.excludeFromIncome ? 0 : 1,
         details.excludeFromSSA ? 0 : 1, details.box10 ? 1 : 0, details.box12 ? 1 : 0, removeQuotes(details.w2Code),
         details.box14 ? QStringLiteral("1") : QStringLiteral("0"),
         details.excludeFromStateIncome ? QStringLiteral("2") : QStringLiteral("1"), id},
        rowName(id));
}
