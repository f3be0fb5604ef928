#include "reports/ReportAmounts.h"

#include "store/Cell.h"
#include "widgets/AmountFormatter.h"

#include <cmath>

double ReportAmounts::amount(const Cell &cell)
{
    bool ok = false;
    const double value = cell.text().toDouble(&ok);
    return ok ? cents(value) : 0.0;
}

double ReportAmounts::cents(double value)
{
    return std::round(value * 100.0) / 100.0;
}

QString ReportAmounts::dollars(double value)
{
    return QLatin1Char('$') + grouped(value);
}

QString ReportAmounts::plain(double value)
{
    return QString::asprintf("%.2f", cents(value));
}

QString ReportAmounts::plainDollars(double value)
{
    return QLatin1Char('$') + plain(value);
}

QString ReportAmounts::grouped(double value)
{
    return amountFormatter().format(cents(value));
}
