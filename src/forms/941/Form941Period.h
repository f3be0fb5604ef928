// Form941Period: the year and quarter of a return, its months, days and the bounds that select its paychecks.
#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <optional>

class Form941Period
{
public:
    // Quarter 1 to 4 of the year; none for any other text.
    static std::optional<Form941Period> from(const QString &yearText, const QString &quarterText);
    // The quarter whose last month is given (as the adjustment windows are handed it).
    static Form941Period ending(int year, int lastMonth);
    Form941Period(int year, int quarter);

    int year() const { return m_year; }
    int quarter() const { return m_quarter; }
    QString yearText() const { return QString::number(m_year); }
    QString quarterText() const { return QString::number(m_quarter); }

    // The quarter's three months, 3q - 2 to 3q.
    std::array<int, 3> months() const;
    int firstMonth() const { return 3 * m_quarter - 2; }
    int lastMonth() const { return 3 * m_quarter; }
    bool hasMonth(int month) const { return month >= firstMonth() && month <= lastMonth(); }
    bool contains(const QDate &day) const;

    QDate firstDay() const;
    QDate lastDay() const;
    // The 12th of the third month: line 1 counts who was paid for the period including it.
    QDate countDay() const;

    // Stored date-times from the first day at 00:00:00 up to, not including, the
    // day after the last (so a paycheck stored at midnight counts in one quarter).
    QString startBound() const;
    QString endBound() const;
    // January 1 of the year at 00:00:00.
    QString yearStartBound() const;

    // Schedule B's day slots: 31 for each month of the quarter, in order.
    static constexpr int SlotCount = 93;
    static constexpr int SlotsPerMonth = 31;
    // The slot of a day of the quarter; none for a day outside it.
    std::optional<int> slotOf(const QDate &day) const;
    // The day of a slot; an invalid date for a day the month lacks (June 31).
    QDate dayOfSlot(int slot) const;

    // A stored date-time text of midnight starting the day.
    static QString boundOf(const QDate &day);

private:
    int m_year = 0;
    int m_quarter = 1;
};
