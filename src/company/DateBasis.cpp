#include "company/DateBasis.h"

#include "company/SetupFile.h"
#include "store/SQLiteDatabase.h"

QString DateBasis::fromStored(const QString &stored)
{
    return stored == payDate() ? payDate() : payPeriodEnd();
}

QString DateBasis::read(const SQLiteDatabase &db)
{
    const DataTable::Row row =
        SetupFile::firstRow(db, QStringLiteral("SELECT ExtraText3 FROM T101"), QStringLiteral("company row"));
    return fromStored(row.at(0).text());
}

QString DateBasis::sentence(const QString &basis)
{
    return basis == payDate() ? QStringLiteral("Calculate pay check based on Pay Check Date")
                              : QStringLiteral("Calculate pay check based on Pay Period Ending Date");
}

void DateBasis::save(const SQLiteDatabase &db, const QString &basis)
{
    SetupFile::updateRow(db, QStringLiteral("UPDATE T101 SET ExtraText3 = ?"), {fromStored(basis)},
                         QStringLiteral("company row"));
}
