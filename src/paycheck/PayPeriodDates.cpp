#include "paycheck/PayPeriodDates.h"

#include "paycheck/LastPaycheckDates.h"
#include "platform/DatePattern.h"
#include "store/CompanyColumns.h"
#include "store/DataTable.h"
#include "store/SQLiteDatabase.h"

namespace {

QString textOr(const std::optional<CompanyRow> &company, T101::Column column, const QString &fallback)
{
    const QString text = company ? company->text(column) : QString();
    return text.isEmpty() ? fallback : text;
}

// A date text this program wrote; when it does not read, the picker's date stays.
QDateTime readBack(const QString &text, const QDateTime &fallback)
{
    const QDateTime moment = DatePattern::parseStored(text);
    return moment.isValid() ? moment : fallback;
}

} // namespace

namespace PayPeriodDates {

QString defaultPeriodStart(const QString &frequency, const QDateTime &now)
{
    const QDate today = now.date();
    if (frequency == QLatin1String("Daily"))
        return DatePattern::formatStored(now.addDays(-1));
    if (frequency == QLatin1String("Biweekly"))
        return DatePattern::formatStored(now.addDays(-13));
    if (frequency == QLatin1String("Semimonthly")) {
        // Stored with two-digit month and day, so SQLite's date functions and
        // text comparisons read it like every other stored date.
        const int firstDay = today.day() >= 16 ? 16 : 1;
        return DatePattern::formatStored(QDateTime(QDate(today.year(), today.month(), firstDay), QTime(0, 0, 1)));
    }
    if (frequency == QLatin1String("Monthly")) {
        // Day (today + 1) of last month, carried over into this month when last
        // month is shorter: the first of last month plus today's day.
        const QDate firstOfLastMonth = QDate(today.year(), today.month(), 1).addMonths(-1);
        return DatePattern::formatStored(QDateTime(firstOfLastMonth.addDays(today.day()), QTime(0, 0)));
    }
    return DatePattern::formatStored(now.addDays(-6));
}

PayPeriodPreset preset(const std::optional<CompanyRow> &company, const QDateTime &pickerEnd,
                       const QDateTime &pickerPayroll, const QDateTime &now)
{
    PayPeriodPreset result;
    result.frequency = textOr(company, T101::PayFrequency, QStringLiteral("Weekly"));
    result.sutaRate = textOr(company, T101::SutaRate, QStringLiteral("0"));
    result.sutaWageLimit = textOr(company, T101::SutaWageLimit, QStringLiteral("0"));

    result.endDate = pickerEnd;
    result.endText = DatePattern::formatStored(pickerEnd);
    if (!LastPaycheckDates::lastEndDate.isEmpty()) {
        result.endText = LastPaycheckDates::lastEndDate;
        result.endDate = readBack(LastPaycheckDates::lastEndDate, pickerEnd);
    }

    result.payrollDate = pickerPayroll;
    result.payrollText = DatePattern::formatStored(pickerPayroll);

    result.startText = LastPaycheckDates::lastStartDate.isEmpty() ? defaultPeriodStart(result.frequency, now)
                                                                  : LastPaycheckDates::lastStartDate;
    result.startDate = readBack(result.startText, now);

    if (!LastPaycheckDates::lastPayrollDate.isEmpty()) {
        result.payrollText = LastPaycheckDates::lastPayrollDate;
        result.payrollDate = readBack(LastPaycheckDates::lastPayrollDate, pickerPayroll);
    }
    result.editText = DatePattern::formatStored(now);
    return result;
}

void writeToWorkingRows(const SQLiteDatabase &db, const PayPeriodPreset &preset)
{
    db.execute(QStringLiteral("UPDATE T108 SET S127 = ?, DateEndPeriod = ?, DateStartPeriod = ?, "
                              "DateSubmitted = ?, DateLastEdit = ?, S116 = ?, S117 = ?"),
               {preset.frequency, preset.endText, preset.startText, preset.payrollText, preset.editText,
                preset.sutaRate, preset.sutaWageLimit});
}

} // namespace PayPeriodDates
