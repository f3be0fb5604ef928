#include "reports/ReportPeriod.h"

#include "store/Globals.h"

namespace {

// Functions rather than constants: periods are also made while statics start.
QString dayPattern()
{
    return QStringLiteral("yyyy-MM-dd");
}

QString midnight()
{
    return QStringLiteral(" 00:00:00");
}

} // namespace

ReportPeriod ReportPeriod::monthUpTo(const QDate &today)
{
    return {today.addMonths(-1), today};
}

ReportPeriod ReportPeriod::ofChoice(const PeriodChoice &choice)
{
    if (choice.quarterOn) {
        const QDate first(choice.year, 3 * choice.quarter - 2, 1);
        return {first, first.addMonths(3).addDays(-1)};
    }
    if (choice.monthOn) {
        const QDate first(choice.year, choice.month, 1);
        return {first, first.addMonths(1).addDays(-1)};
    }
    return {QDate(taxTableYear, 1, 1), QDate(taxTableYear, 12, 31)};
}

QString ReportPeriod::fromText() const
{
    return from.toString(dayPattern()) + midnight();
}

QString ReportPeriod::toText() const
{
    return to.addDays(1).toString(dayPattern()) + midnight();
}

QString ReportPeriod::caption() const
{
    return from.toString(dayPattern()) + QStringLiteral(" - ") + to.toString(dayPattern());
}

QString ReportPeriod::condition() const
{
    const QString column = reportDateColumnName();
    return column + QStringLiteral(" >= ? AND ") + column + QStringLiteral(" < ?");
}

ReportPeriod::Selection ReportPeriod::paychecksWhere(const char *column, const std::optional<QString> &value) const
{
    Selection selection{condition(), bounds()};
    if (value) {
        selection.condition += QStringLiteral(" AND %1 = ?").arg(QLatin1String(column));
        selection.values.emplace_back(*value);
    }
    return selection;
}

QString yearCondition()
{
    return QStringLiteral("strftime('%Y', ") + reportDateColumnName() + QStringLiteral(") = ?");
}
