// CheckAmountEntry: the amount typed in the check editor, read into whole cents or refused with the reason.
#pragma once

#include <QString>

#include <optional>

struct CheckAmountEntry {
    // Why the amount is refused: the alert's two texts.
    struct Refusal {
        QString message;
        QString information;
    };

    qint64 cents = 0;               // when accepted
    std::optional<Refusal> refusal; // when refused

    double dollars() const { return double(cents) / 100.0; }

    // Commas are dropped; the rest must be a decimal number with at most two
    // decimals (a check is paid in whole cents), above 0 and at most 9,999,999.99.
    static CheckAmountEntry read(const QString &typed);

    // The words line while typing: nothing for an empty field, why the amount
    // is refused when it is one a check cannot carry (12.345, -5, 12000000),
    // else the words of the cents.
    static QString words(const QString &typed);
};
