// Form941Report: the figures Form 941 needs for any period (the 941 report) and the report's page.
#pragma once

#include "reports/ReportPage.h"
#include "reports/ReportPeriod.h"
#include "reports/ReportSetup.h"

#include <optional>

class SQLiteDatabase;

struct Form941ReportFigures {
    ReportPeriod period;
    std::optional<ReportCompany> company; // none when the company file holds no company row
    int employees = 0;                    // distinct SSNs paid in the period
    // Sums in double precision from the stored figures, rounded to cents once.
    double payment = 0;        // income tax withheld and both shares of social security and Medicare
    double incomeTax = 0;      // S111
    double socialSecurity = 0; // S109 and the employer's share
    double medicare = 0;       // S110 and the employer's share

    // Every paycheck whose date (reportDateColumn) lies from the period's first
    // day at 00:00:00 up to, not including, the day after its last, manual
    // year-to-date rows included. Throws SQLiteError.
    static Form941ReportFigures compute(const SQLiteDatabase &db, const ReportPeriod &period);
};

namespace Form941ReportPage {

// The report's page: the heading (CompanyName, daterange), then EIN, StateID,
// LocalID, EmployeeNumber, PaymentAmount, SocialSecurity, Medicare and
// FederalIncomeTax, each value label identified by its outlet, the values in
// one column at its right edge. `layout` as ReportPage's.
ReportPage make(const Form941ReportFigures &figures, const SheetLayout &layout = {});

} // namespace Form941ReportPage
