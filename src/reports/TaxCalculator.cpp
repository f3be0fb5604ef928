#include "reports/TaxCalculator.h"

#include "store/NumberReading.h"
#include "store/SQLiteDatabase.h"

namespace {

// Grouped by SSN alone, so that a renamed employee's period and year sums stay
// whole; the name is the one of the employee's latest paycheck of the period.
QString linesSelect()
{
    const QString column = periodDateColumn();
    const QString upToPeriodEnd = column + QStringLiteral(" < ?3");
    return QStringLiteral("SELECT p.SSN, (SELECT ifnull(l.FName, '') || ' ' || ifnull(l.LName, '') FROM T105 l "
                          "WHERE l.SSN = p.SSN AND l.")
           + column + QStringLiteral(" >= ?1 AND l.") + upToPeriodEnd + QStringLiteral(" ORDER BY l.") + column
           + QStringLiteral(" DESC, l.Id DESC LIMIT 1), sum(p.S119), "
                            "(SELECT sum(y.S119) FROM T105 y WHERE y.SSN = p.SSN AND y.")
           + column + QStringLiteral(" >= ?2 AND y.") + upToPeriodEnd + QStringLiteral(") FROM T105 p WHERE p.")
           + column + QStringLiteral(" >= ?1 AND p.") + upToPeriodEnd + QStringLiteral(" GROUP BY p.SSN");
}

float figure(const Cell &cell)
{
    return NumberReading::lenient(cell.text());
}

} // namespace

void TaxCalculator::compute(Line &line, float limit, float rate)
{
    const float w = line.wages;
    const float y = line.yearToDateWages;
    if (limit <= 0 || limit > y) {
        line.tax = w * rate;
        line.wagesTaxed = w;
        line.wagesOverLimit = 0;
        line.yearToDateTax = y * rate;
    } else if (y - w > limit) {
        line.tax = 0;
        line.wagesTaxed = 0;
        line.wagesOverLimit = w;
        line.yearToDateTax = limit * rate;
    } else {
        line.wagesOverLimit = y - limit;
        line.wagesTaxed = w - line.wagesOverLimit;
        line.tax = line.wagesTaxed * rate;
        line.yearToDateTax = limit * rate;
    }
}

TaxCalculator TaxCalculator::read(const SQLiteDatabase &db, const ReportPeriod &period, float ratePercent, float limit)
{
    const QString yearStart = period.fromText().left(4) + QStringLiteral("-01-01 00:00:00");
    const DataTable table = db.query(linesSelect(), {period.fromText(), yearStart, period.toText()});
    TaxCalculator report;
    const float rate = ratePercent / 100;
    for (const DataTable::Row &row : table.array) {
        Line line;
        line.ssn = row[0].text();
        line.name = row[1].text();
        line.wages = figure(row[2]);
        line.yearToDateWages = figure(row[3]);
        compute(line, limit, rate);
        report.lines.push_back(line);
    }
    report.employeeCount = int(report.lines.size());
    return report;
}
