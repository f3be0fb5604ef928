// TaxCalculatorPage: the tax calculator laid out on a report page.
#pragma once

#include "reports/ReportPage.h"
#include "reports/TaxCalculator.h"

// The calculator's title, rate and limit as its page shows them.
struct CalculatorHeading {
    QString title;
    QString rate;
    QString limit;
};

// The title, rate and limit ("rptTitle", "rateValue", "uplimiteValue") and one
// line per employee from 208 points below the top. `layout` as ReportPage's.
ReportPage taxCalculatorPage(const ReportHeading &heading, const CalculatorHeading &calculator,
                             const TaxCalculator &report, const SheetLayout &layout = {});
