// EntryCheck: refuses amounts, rates and hours that no paycheck can hold before they are saved.
#pragma once

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

struct EntryProblem {
    QString outlet;      // the field to correct
    QString message;     // alert message text
    QString information; // alert informative text
};

namespace EntryCheck {

// What a field holds, which bounds what it takes: an amount, rate or hour count
// of one paycheck, or an annual figure (an annual salary, a W-4 amount for the
// year, a year-to-date total), which may be a hundred times larger.
enum class Holds { OnePaycheck, Year };

// The largest figure a field takes of each kind.
inline constexpr double largestEntry = 999999.99;
inline constexpr double largestAnnualEntry = 99999999.99;
double largestFor(Holds holds);

// A field to check, with the name a message about it uses.
struct Field {
    QString outlet;
    QString caption;
    Holds holds = Holds::OnePaycheck;
};

// An entry is empty, or one decimal number from 0 to the largest of its kind.
bool isAcceptable(const QString &text, Holds holds = Holds::OnePaycheck);

// The first field, in the order given, whose text is not acceptable.
std::optional<EntryProblem> firstProblem(const QHash<QString, QString> &texts, const std::vector<Field> &fields);

} // namespace EntryCheck
