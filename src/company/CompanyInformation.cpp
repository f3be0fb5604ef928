#include "company/CompanyInformation.h"

#include "company/RecordFields.h"
#include "store/CompanyColumns.h"
#include "store/CompanyRow.h"
#include "store/SQLiteDatabase.h"

namespace {

using Field = RecordField<CompanyDetails>;

const QString companyRow = QStringLiteral("company row");

// In the order the save sets the columns.
const std::array<Field, 13> fields{{
    {&CompanyDetails::companyName, T101::CompanyName},
    {&CompanyDetails::tradeName, T101::TradeName},
    {&CompanyDetails::address1, T101::Address1},
    {&CompanyDetails::address2, T101::Address2},
    {&CompanyDetails::city, T101::City},
    {&CompanyDetails::stateCode, T101::State, false},
    {&CompanyDetails::zipCode, T101::ZipCode},
    {&CompanyDetails::contactName, T101::ContactNameFirst},
    {&CompanyDetails::telephone, T101::PhoneNumber},
    {&CompanyDetails::fax, T101::FaxNumber},
    {&CompanyDetails::email, T101::Email},
    {&CompanyDetails::webSite, T101::WebSite},
    {&CompanyDetails::payFrequency, T101::PayFrequency, false},
}};

} // namespace

const QStringList &CompanyInformation::payFrequencies()
{
    static const QStringList titles{QStringLiteral("Weekly"), QStringLiteral("Biweekly"), QStringLiteral("Daily"),
                                    QStringLiteral("Semimonthly"), QStringLiteral("Monthly")};
    return titles;
}

CompanyDetails CompanyInformation::load(const SQLiteDatabase &db)
{
    return readRecord(CompanyRow::read(db).cells(), fields);
}

std::optional<SetupProblem> CompanyInformation::problem(const CompanyDetails &details)
{
    const QString failed = QStringLiteral("Failed!");
    if (details.companyName.isEmpty() || details.address1.isEmpty() || details.zipCode.isEmpty()
        || details.city.isEmpty())
        return SetupProblem{failed, QStringLiteral("The company name, address, city and zip can't be empty!"), {}};
    if (details.stateCode.isEmpty())
        return SetupProblem{failed, QStringLiteral("Please choose the company's state."), QStringLiteral("cboState")};
    if (!payFrequencies().contains(details.payFrequency))
        return SetupProblem{failed, QStringLiteral("Please choose the company's pay frequency."),
                            QStringLiteral("cboPayFreq")};
    return std::nullopt;
}

void CompanyInformation::save(const SQLiteDatabase &db, const CompanyDetails &details)
{
    writeRecord(db, "T101", T101::columnNames, fields, details, companyRow);
}
