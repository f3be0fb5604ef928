#include "employees/PayPageSetup.h"

#include "store/CompanyColumns.h"
#include "store/Helpers.h"

namespace {

PayPageSetup::RateRow rateRow(const DataTable &wageKinds, int row)
{
    return {wageKinds.cell(row, T201::Description).text() + QStringLiteral(": $"),
            parseBool(wageKinds.cell(row, T201::Enabled).text())};
}

} // namespace

PayPageSetup PayPageSetup::fromTables(const DataTable &wageKinds, const DataTable &deductionRows)
{
    PayPageSetup setup;
    setup.overtime = rateRow(wageKinds, T201::OvertimeId - 1);
    setup.sick = rateRow(wageKinds, T201::SickId - 1);
    setup.vacation = rateRow(wageKinds, T201::VacationId - 1);
    for (int row = 0; row < int(setup.deductions.size()); ++row) {
        DeductionRow &deduction = setup.deductions[size_t(row)];
        deduction.caption = deductionRows.cell(row, T102::Description).text();
        deduction.shown = parseBool(deductionRows.cell(row, T102::Enabled).text());
        deduction.percent = parseBool(deductionRows.cell(row, T102::PctofIncome).text());
    }
    return setup;
}

PayPageSetup PayPageSetup::read(const SQLiteDatabase &db)
{
    return fromTables(db.query(QStringLiteral("SELECT * FROM T201 order by ID")),
                      db.query(QStringLiteral("SELECT * FROM T102 order by ID")));
}
