#include "company/DateBasis.h"

#include "company/SetupFile.h"
#include "store/CompanyRow.h"
#include "store/SQLiteDatabase.h"

QString DateBasis::fromStored(const QString &stored)
{
    return stored == payDate() ? payDate() : payPeriodEnd();
}

QString DateBasis::read(const SQLiteDatabase &db)
{
    return fromStored(CompanyRow::read(db).text(T101::DateBasis));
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
