#include "company/TaxSettings.h"

#include "company/RateEntry.h"
#include "company/RecordFields.h"
#include "store/CompanyColumns.h"
#include "store/CompanyRow.h"

namespace {

using Field = RecordField<TaxDetails>;

// In the order the save sets the columns.
const std::array<Field, 7> fields{{
    {&TaxDetails::ein, T101::EIN},
    {&TaxDetails::stateId, T101::StateID},
    {&TaxDetails::w3ControlNumber, T101::FedW3ControlNumber},
    {&TaxDetails::w3EstablishmentNumber, T101::FedW3EstablishNumber},
    {&TaxDetails::sutaRate, T101::SutaRate},
    {&TaxDetails::sutaWageLimit, T101::SutaWageLimit},
    {&TaxDetails::futaRate, T101::FutaRate},
}};

struct NumberField {
    QString TaxDetails::*member;
    const char *caption;
    const char *outlet;
};

// In the order of the fields on the screen.
const NumberField numberFields[] = {
    {&TaxDetails::futaRate, "The FUTA rate", "txtFederalUnemploymentRate"},
    {&TaxDetails::sutaRate, "The SUTA rate", "txtStateUnemploymentTaxRate"},
    {&TaxDetails::sutaWageLimit, "The SUTA wage limit", "txtUmploymentWageLimit"},
};

} // namespace

TaxDetails TaxSettings::load(const SQLiteDatabase &db)
{
    return readRecord(CompanyRow::read(db).cells(), fields);
}

std::optional<SetupProblem> TaxSettings::problem(const TaxDetails &details, const QString &einTitle)
{
    if (removeQuotes(details.ein).isEmpty())
        return SetupProblem{einTitle, QStringLiteral("The company EIN can't be empty!"), QStringLiteral("txtEIN")};
    for (const NumberField &field : numberFields) {
        if (auto refused
            = RateEntry::problem(details.*field.member, QLatin1String(field.caption), QLatin1String(field.outlet)))
            return refused;
    }
    return std::nullopt;
}

void TaxSettings::save(const SQLiteDatabase &db, const TaxDetails &details)
{
    writeRecord(db, "T101", T101::columnNames, fields, details, QStringLiteral("company row"));
}
