#include "checks/Checkbook.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

constexpr std::array<const char *, 12> rawValues = {
    "checkNumber", "payee", "serialNumber", "amount",   "memo",     "note1",
    "note2",       "date",  "payeeName",    "address1", "address2", "address3",
};

bool isAscii(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar unit) { return unit.unicode() < 0x80; });
}

int compareTexts(const QString &first, const QString &second)
{
    // ASCII is its own composed form, and its code units are its code points.
    if (isAscii(first) && isAscii(second))
        return Checkbook::compareKeys(first, second);
    return Checkbook::compareKeys(first.normalized(QString::NormalizationForm_C).toUcs4(),
                                  second.normalized(QString::NormalizationForm_C).toUcs4());
}

} // namespace

qint64 Checkbook::instant(const QDateTime &date)
{
    return date.isValid() ? date.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
}

int Checkbook::compare(CheckOrder order, const Check &first, const Check &second)
{
    using Order = Checkbook::CheckOrder;
    switch (order) {
    case Order::checkNumber:
        return compareKeys(first.checkNumber, second.checkNumber);
    case Order::payee:
        return compareTexts(first.payee, second.payee);
    case Order::serialNumber:
        return compareKeys(first.serialNumber, second.serialNumber);
    case Order::amount:
        return compareKeys(first.amount, second.amount);
    case Order::memo:
        return compareTexts(first.memo, second.memo);
    case Order::note1:
        return compareTexts(first.note1, second.note1);
    case Order::note2:
        return compareTexts(first.note2, second.note2);
    case Order::date:
        return compareKeys(instant(first.date), instant(second.date));
    case Order::payeeName:
        return compareTexts(first.payeeName, second.payeeName);
    case Order::address1:
        return compareTexts(first.address1, second.address1);
    case Order::address2:
        return compareTexts(first.address2, second.address2);
    case Order::address3:
        return compareTexts(first.address3, second.address3);
    }
    return 0;
}

std::optional<Checkbook::CheckOrder> Checkbook::checkOrder(const QString &rawValue)
{
    for (std::size_t i = 0; i < rawValues.size(); ++i) {
        if (rawValue == QLatin1String(rawValues[i]))
            return CheckOrder(i);
    }
    return std::nullopt;
}

QString Checkbook::rawValue(CheckOrder order)
{
    return QLatin1String(rawValues[std::size_t(order)]);
}
