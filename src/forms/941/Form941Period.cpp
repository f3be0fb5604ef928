#include "forms/941/Form941Period.h"

#include <algorithm>

std::optional<Form941Period> Form941Period::from(const QString &yearText, const QString &quarterText)
{
    bool yearOk = false;
    bool quarterOk = false;
    const int year = yearText.toInt(&yearOk);
    const int quarter = quarterText.toInt(&quarterOk);
    if (!yearOk || !quarterOk || quarter < 1 || quarter > 4 || year < 1900 || year > 9999)
        return std::nullopt;
    return Form941Period(year, quarter);
}

Form941Period Form941Period::ending(int year, int lastMonth)
{
    return Form941Period(year, std::clamp((lastMonth + 2) / 3, 1, 4));
}

Form941Period::Form941Period(int year, int quarter)
    : m_year(year)
    , m_quarter(quarter)
{ }

std::array<int, 3> Form941Period::months() const
{
    return {firstMonth(), firstMonth() + 1, lastMonth()};
}

bool Form941Period::contains(const QDate &day) const
{
    return day.isValid() && day.year() == m_year && hasMonth(day.month());
}

QDate Form941Period::firstDay() const
{
    return QDate(m_year, firstMonth(), 1);
}

QDate Form941Period::lastDay() const
{
    return firstDay().addMonths(3).addDays(-1);
}

QDate Form941Period::countDay() const
{
    return QDate(m_year, lastMonth(), 12);
}

QString Form941Period::boundOf(const QDate &day)
{
    // Written from the date alone: a local midnight may not exist on a clock-change day.
    return day.toString(Qt::ISODate) + QStringLiteral(" 00:00:00");
}

QString Form941Period::startBound() const
{
    return boundOf(firstDay());
}

QString Form941Period::endBound() const
{
    return boundOf(lastDay().addDays(1));
}

QString Form941Period::yearStartBound() const
{
    return boundOf(QDate(m_year, 1, 1));
}

std::optional<int> Form941Period::slotOf(const QDate &day) const
{
    if (!contains(day))
        return std::nullopt;
    return (day.month() - firstMonth()) * SlotsPerMonth + day.day() - 1;
}

QDate Form941Period::dayOfSlot(int slot) const
{
    if (slot < 0 || slot >= SlotCount)
        return {};
    const int month = firstMonth() + slot / SlotsPerMonth;
    const int day = slot % SlotsPerMonth + 1;
    return QDate::isValid(m_year, month, day) ? QDate(m_year, month, day) : QDate();
}
