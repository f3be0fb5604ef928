// EntryCheck: refuses amounts, rates and hours that no paycheck can hold before they are saved.
#pragma once

#include <QHash>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

struct EntryProblem {
    QString outlet;        // the field to correct
    QString message;       // alert message text
    QString information;   // alert informative text
};

namespace EntryCheck {

// The largest amount, rate or hour count a field takes: above it single
// precision cannot hold cents.
inline constexpr double largestEntry = 999999.99;

// An entry is empty, or one decimal number from 0 to largestEntry.
bool isAcceptable(const QString &text);

// The first field, in the order given, whose text is not acceptable.
std::optional<EntryProblem> firstProblem(const QHash<QString, QString> &texts,
                                         const std::vector<std::pair<QString, QString>> &fieldsWithCaptions);

} // namespace EntryCheck
