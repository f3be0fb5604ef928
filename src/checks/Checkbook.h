// Checkbook: the orders by which both check lists sort their checks, by the column the user clicked.
#pragma once

#include "checks/Check.h"

#include <QString>

#include <optional>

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

    // -1, 0 or 1 as the first check comes before, level with or after the
    // second in the order, ascending. Numbers compare numerically, dates
    // chronologically (an invalid date before every other), texts by the code
    // points of their canonically composed forms (no locale rules: "Zeta"
    // before "alpha", "10" before "9"). The lists keep checks level in their
    // reading order, whichever way they sort.
    static int compare(CheckOrder order, const Check &first, const Check &second);

    // A date as the date order compares it.
    static qint64 instant(const QDateTime &date);

    // -1, 0 or 1 as the first key is less than, equal to or greater than the second.
    template <typename Key> static int compareKeys(const Key &first, const Key &second)
    {
        return first < second ? -1 : (second < first ? 1 : 0);
    }
};
