#include "forms/941/Form941Company.h"

#include "store/SQLiteDatabase.h"

std::optional<Form941Company> Form941Company::load(const SQLiteDatabase &db)
{
    const DataTable table = db.query(
        QStringLiteral("select CompanyName, EIN, TradeName, Address1, Address2, City, State, ZipCode from T101"));
    if (table.rowCount() == 0)
        return std::nullopt;
    const DataTable::Row &row = table.array.front();
    return Form941Company{row.at(0).text(), row.at(1).text(), row.at(2).text(), row.at(3).text(),
                          row.at(4).text(), row.at(5).text(), row.at(6).text(), row.at(7).text()};
}
