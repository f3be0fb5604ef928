#include "paycheck/PaycheckQueries.h"

#include "store/BankSetupRow.h"
#include "store/CompanyColumns.h"
#include "store/NumberReading.h"
#include "store/SQLiteDatabase.h"

namespace PaycheckQueries {

DataTable workingRows(const SQLiteDatabase &db)
{
    return db.query(QStringLiteral("select * from T108 order by FName"));
}

std::array<QString, 7> deductionLimitCaptions(const SQLiteDatabase &db)
{
    std::array<QString, 7> captions;
    const DataTable deductions = db.query(QStringLiteral("select * from T102"));
    for (int i = 0; i < int(captions.size()) && i < deductions.rowCount(); ++i) {
        const QString limit = deductions.cell(i, T102::AnnualLimit).text();
        if (NumberReading::lenientDouble(limit) > 0.0)
            captions[i] = limit;
    }
    return captions;
}

QString startingCheckNumber(const SQLiteDatabase &db)
{
    const std::optional<BankSetupRow> setup = BankSetupRow::find(db);
    return setup ? setup->text(T100::CurrentCheckNo) : QString();
}

} // namespace PaycheckQueries
