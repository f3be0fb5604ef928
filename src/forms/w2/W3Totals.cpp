#include "forms/w2/W3Totals.h"

#include "forms/w2/W2Figures.h"
#include "store/CompanyRow.h"
#include "store/SQLiteDatabase.h"

#include <QHash>

#include <tuple>

namespace {

using FormCents::Cents;

Cents amount(const W2Boxes &boxes, const char *outlet)
{
    return FormCents::fromText(boxes.field(outlet));
}

void addW2(CalculatedInfoStruct &totals, const W2Boxes &w2)
{
    ++totals.nTotalW2Forms;
    totals.dTotalWages += amount(w2, "ntb_WAGES");
    totals.dTotalFederalIncomeTax += amount(w2, "ntb_FITW");
    totals.dTotalSocialSecurityWages += amount(w2, "ntb_SoSW");
    totals.dTotalSocialSecurityTax += amount(w2, "ntb_SoSTW");
    totals.dTotalMedicareWages += amount(w2, "ntb_MW");
    totals.dTotalMedicareTax += amount(w2, "ntb_MTW");
    totals.dTotalSocialSecurityTips += amount(w2, "ntb_SST");
    totals.dTotalDepedentCareBenefits += amount(w2, "ntb_DCB");
    for (const auto &[state, wages, tax] :
         {std::tuple{"State1", "nb_SW1", "nb_SIT1"}, std::tuple{"State2", "nb_SW2", "nb_SIT2"}}) {
        if (!w2.field(state).isEmpty() && !totals.states.contains(w2.field(state)))
            totals.states.append(w2.field(state));
        totals.dTotalStateWages += amount(w2, wages);
        totals.dToalStateIncomeTax += amount(w2, tax);
    }
    for (const auto &[wages, tax] : {std::pair{"nb_LW1", "nb_LIT1"}, std::pair{"nb_LW2", "nb_LIT2"}}) {
        totals.dLocalWages += amount(w2, wages);
        totals.dLocalIncomeTax += amount(w2, tax);
    }
    for (const auto &[code, value] : {std::pair{"tb_CA", "ntb_AA"}, std::pair{"tb_CB", "ntb_AB"},
                                      std::pair{"tb_CC", "ntb_AC"}, std::pair{"tb_CD", "ntb_AD"}}) {
        if (W2Figures::isDeferredCompensationCode(w2.field(code)))
            totals.dTotalDeferredCompensation += amount(w2, value);
    }
}

} // namespace

FormDataStruct W3Totals::loadFormData(const SQLiteDatabase &db, int year)
{
    FormDataStruct form;
    if (const std::optional<CompanyRow> company = CompanyRow::find(db)) {
        const auto text = [&company](T101::Column column) { return company->text(column); };
        form.EmployerInfo = {text(T101::EIN),      text(T101::CompanyName), text(T101::Address1),
                             text(T101::Address2), text(T101::City),        text(T101::State),
                             text(T101::ZipCode),  text(T101::StateID),     text(T101::ContactNameFirst),
                             text(T101::Email),    text(T101::PhoneNumber), text(T101::FaxNumber)};
        form.CompanyW3Info.strControlNumber = text(T101::FedW3ControlNumber);
        form.CompanyW3Info.strEstablishmentNumber = text(T101::FedW3EstablishNumber);
    }

    const DataTable paid = db.query(
        QStringLiteral("SELECT DISTINCT SSN FROM T105 WHERE %1 ORDER BY SSN").arg(QLatin1String(W2Figures::paidInYear)),
        W2Figures::yearBounds(year));
    QHash<QString, W2Employee> employees;
    for (const W2Employee &employee : W2Figures::employees(db))
        employees.insert(employee.ssn, employee);
    for (const DataTable::Row &row : paid.array) {
        W2Employee employee = employees.value(row[0].text());
        employee.ssn = row[0].text();
        for (const W2Boxes &w2 : W2Figures::forms(W2Figures::compute(db, employee, year)))
            addW2(form.CalculatedInfo, w2);
    }
    form.CalculatedInfo.states.sort();
    return form;
}
