#include "print/DocumentName.h"

#include "platform/Clock.h"

QString DocumentName::dated(const QString &what)
{
    return what + QLatin1Char(' ') + Clock::today().toString(Qt::ISODate);
}

QString DocumentName::ofYear(const QString &what, int year)
{
    return what + QLatin1Char(' ') + QString::number(year);
}

QString DocumentName::ofQuarter(const QString &what, int year, int quarter)
{
    return ofYear(what, year) + QStringLiteral(" Q") + QString::number(quarter);
}

QString DocumentName::ofPeriod(const QString &what, const QDate &from, const QDate &to)
{
    const bool wholeMonths = from.day() == 1 && to.addDays(1).day() == 1 && from.year() == to.year();
    const int months = to.month() - from.month() + 1;
    if (wholeMonths && months == 12)
        return ofYear(what, from.year());
    if (wholeMonths && months == 3 && from.month() % 3 == 1)
        return ofQuarter(what, from.year(), (from.month() + 2) / 3);
    if (wholeMonths && months == 1)
        return what + QLatin1Char(' ') + from.toString(QStringLiteral("yyyy-MM"));
    return what + QLatin1Char(' ') + from.toString(Qt::ISODate) + QStringLiteral(" to ") + to.toString(Qt::ISODate);
}
