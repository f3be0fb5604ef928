#include "employees/WithholdingSetup.h"

#include "employees/StateDirectory.h"
#include "store/Helpers.h"

#include <array>
#include <utility>

namespace {

// Positions of the St row.
enum StColumn : int {
    Code = 0,
    ExtraStateTax = 3,
    County = 4,
    PercentOfFederal = 5,
    FirstStatus = 6,
    LastStatus = 12,
    Allowances1 = 14,
    Allowances2 = 15,
    Allowances1Caption = 16,
    Allowances2Caption = 17,
    Allowances3 = 18,
    RowLength = 19,
};

// The statuses in the order the pop-up lists them, each with its flag's position.
constexpr std::array<std::pair<const char *, int>, 7> statusOrder{{
    {"Zero Exemptions", 12},
    {"Single", 6},
    {"Head of Household", 11},
    {"Married", 7},
    {"Married (Dual Incomes)", 8},
    {"Married (Filing Seperates)", 9},
    {"Married (Filing Joint)", 10},
}};

QString allowanceCaption(bool shown, const QString &text)
{
    return shown && !text.isEmpty() ? text : QStringLiteral("---");
}

} // namespace

std::optional<WithholdingSetup> WithholdingSetup::forState(const DataTable::Row &row, const StateDirectory &directory)
{
    if (row.size() < RowLength)
        return std::nullopt;
    const auto flag = [&row](int position) { return parseBool(row[position].text()); };

    WithholdingSetup setup;
    setup.stateCode = row[Code].text();
    const QString &code = setup.stateCode;
    setup.extraStateTax = flag(ExtraStateTax);
    setup.county = flag(County);
    setup.percentOfFederal = flag(PercentOfFederal);
    setup.allowances1 = flag(Allowances1);
    setup.allowances2 = flag(Allowances2);
    setup.allowances3 = flag(Allowances3);
    setup.allowances1Caption = allowanceCaption(setup.allowances1, row[Allowances1Caption].text());
    setup.allowances2Caption = allowanceCaption(setup.allowances2, row[Allowances2Caption].text());

    bool anyStatus = false;
    for (int position = FirstStatus; position <= LastStatus; ++position)
        anyStatus = anyStatus || flag(position);
    const bool connecticut = code == QLatin1String("CT");
    const bool newJersey = code == QLatin1String("NJ");
    setup.filingStatusOffered = anyStatus || connecticut || newJersey;
    if (setup.filingStatusOffered) {
        if (code == QLatin1String("AB") || code == QLatin1String("AC") || connecticut) {
            setup.filingStatuses = {"A", "B", "C", "D", "E", "F"};
        } else if (newJersey) {
            setup.filingStatuses = {"A", "B", "C", "D", "E"};
        } else {
            for (const auto &[title, position] : statusOrder) {
                if (flag(position))
                    setup.filingStatuses.append(QLatin1String(title));
            }
        }
    }

    if (setup.county) {
        if (code == QLatin1String("NY")) {
            setup.counties = {"None - None", "NY City - NYC"};
            setup.countyCaption = QStringLiteral("City");
        } else if (code == QLatin1String("IN") || code == QLatin1String("MD")) {
            setup.counties = directory.counties(code);
            setup.countyCaption = QStringLiteral("County");
        }
    }
    return setup;
}
