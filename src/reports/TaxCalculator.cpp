#include "reports/TaxCalculator.h"

#include "reports/ReportAmounts.h"
#include "store/Globals.h"
#include "store/SQLiteDatabase.h"
#include "tax/Exact.h"

namespace {

// The cells of a line of linesSelect, in its order.
enum LineCell { SsnCell, NameCell, WagesCell, YearToDateWagesCell };

// Grouped by SSN alone, so that a renamed employee's period and year sums stay
// whole; the name is the one of the employee's latest paycheck of the period.
QString linesSelect()
{
    const QString column = reportDateColumnName();
    const QString upToPeriodEnd = column + QStringLiteral(" < ?3");
    return QStringLiteral("SELECT p.SSN, (SELECT ifnull(l.FName, '') || ' ' || ifnull(l.LName, '') FROM T105 l "
                          "WHERE l.SSN = p.SSN AND l.")
        + column + QStringLiteral(" >= ?1 AND l.") + upToPeriodEnd + QStringLiteral(" ORDER BY l.") + column
        + QStringLiteral(" DESC, l.Id DESC LIMIT 1), sum(p.S119), "
                         "(SELECT sum(y.S119) FROM T105 y WHERE y.SSN = p.SSN AND y.")
        + column + QStringLiteral(" >= ?2 AND y.") + upToPeriodEnd + QStringLiteral(") FROM T105 p WHERE p.") + column
        + QStringLiteral(" >= ?1 AND p.") + upToPeriodEnd + QStringLiteral(" GROUP BY p.SSN");
}

} // namespace

void TaxCalculator::compute(Line &line, double limit, double rate)
{
    const Exact w = Exact::of(line.wages);
    const Exact y = Exact::of(line.yearToDateWages);
    const Exact l = Exact::of(limit);
    Exact taxed = w;
    Exact over;
    Exact yearToDateTaxed = y;
    // A limit of 0 or less is none; one above Y is not reached.
    if (l > 0 && l <= y) {
        yearToDateTaxed = l;
        over = y - w > l ? w : y - l;
        taxed = w - over;
    }
    line.tax = (taxed * Exact::of(rate)).cents();
    line.wagesTaxed = taxed.cents();
    line.wagesOverLimit = over.cents();
    line.yearToDateTax = (yearToDateTaxed * Exact::of(rate)).cents();
}

TaxCalculator TaxCalculator::read(const SQLiteDatabase &db, const ReportPeriod &period, double ratePercent,
                                  double limit)
{
    const QString yearStart = period.fromText().left(4) + QStringLiteral("-01-01 00:00:00");
    const DataTable table = db.query(linesSelect(), {period.fromText(), yearStart, period.toText()});
    TaxCalculator report;
    const double rate = (Exact::of(ratePercent) / 100).toDouble();
    for (const DataTable::Row &row : table.array) {
        Line line;
        line.ssn = row[SsnCell].text();
        line.name = row[NameCell].text();
        // Sums over many paychecks, to the cent.
        line.wages = ReportAmounts::amount(row[WagesCell]);
        line.yearToDateWages = ReportAmounts::amount(row[YearToDateWagesCell]);
        compute(line, limit, rate);
        report.lines.push_back(line);
    }
    report.employeeCount = int(report.lines.size());
    return report;
}
