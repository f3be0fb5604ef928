// Checkbook: a list of checks that both check lists sort by the column the user clicked.
#pragma once

#include "checks/Check.h"

#include <QString>

#include <optional>
#include <vector>

class Checkbook
{
public:
    // The twelve fields a checkbook sorts by; each one's raw value is its name,
    // which the lists also use as the sort keys of their columns.
    enum class CheckOrder {
        checkNumber,
        payee,
        serialNumber,
        amount,
        memo,
        note1,
        note2,
        date,
        payeeName,
        address1,
        address2,
        address3,
    };

    // The order whose raw value is exactly the text (case counts); none for any other text.
    static std::optional<CheckOrder> checkOrder(const QString &rawValue);
    static QString rawValue(CheckOrder order);

    Checkbook() = default;
    explicit Checkbook(std::vector<Check> checks)
        : m_checks(std::move(checks))
    { }

    // A sorted copy, stable in both directions: checks whose keys are equal keep
    // their order. Numbers compare numerically, dates chronologically (an invalid
    // date before every other), texts by the code points of their canonically
    // composed forms (no locale rules: "Zeta" before "alpha", "10" before "9").
    std::vector<Check> sortedChecks(CheckOrder order, bool ascending) const;

private:
    std::vector<Check> m_checks;
};
