#include "forms/941/Form941Company.h"

#include "store/CompanyRow.h"

std::optional<Form941Company> Form941Company::load(const SQLiteDatabase &db)
{
    const std::optional<CompanyRow> row = CompanyRow::find(db);
    if (!row)
        return std::nullopt;
    return Form941Company{row->text(T101::CompanyName), row->text(T101::EIN),      row->text(T101::TradeName),
                          row->text(T101::Address1),    row->text(T101::Address2), row->text(T101::City),
                          row->text(T101::State),       row->text(T101::ZipCode)};
}
