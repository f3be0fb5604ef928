#include "tax/DeductionTreatment.h"

#include "store/CompanyColumns.h"
#include "store/Helpers.h"

std::vector<bool> DeductionTreatment::reduces(const DataTable &settings, TaxedWages wages)
{
    std::vector<bool> result;
    for (int k = 0; k < settings.rowCount() && k < T102::DeductionCount; ++k) {
        const auto flag = [&](int column) { return parseBool(settings.cell(k, column).text()); };
        bool taxable = flag(T102::Taxable);
        if (wages == TaxedWages::Fica) {
            taxable = flag(T102::FICATaxable);
        } else if (wages == TaxedWages::State) {
            const QString treatment = settings.cell(k, T102::StateTaxTreatment).text();
            if (!treatment.isEmpty())
                taxable = treatment != QLatin1String("2");
        }
        result.push_back(!taxable && flag(T102::Enabled));
    }
    return result;
}
