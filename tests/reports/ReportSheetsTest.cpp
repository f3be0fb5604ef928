#include "print/SheetPrinter.h"
#include "reports/DeferredSocialSecurityPage.h"
#include "reports/EmployeeDetailPage.h"
#include "reports/EmployeeSummaryPage.h"
#include "reports/EmployeeWorkHoursPage.h"
#include "reports/EmployerPages.h"
#include "reports/PaidTimeOffPage.h"
#include "reports/TaxCalculatorPage.h"
#include "support/PdfFiles.h"
#include "support/RowName.h"

#include <QPageSize>
#include <QPdfWriter>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The widest texts a company of a thousand employees gives in a year: long
// names and captions, eight digits of dollars in a total, seven of hours.
const QString longName = QStringLiteral("Bartholomew Featherstonehaugh-Cholmondeley");
const QString longTitle = longName + QStringLiteral(" (123-45-6789)");
const ReportHeading heading{QStringLiteral("Report"), QStringLiteral("Brindle Hardware and Garden Supplies of Maine"),
                            QStringLiteral("2023-01-01 - 2023-12-31")};
const ReportCompany company{heading.companyName, QStringLiteral("12-3456789"), QString(), QStringLiteral("ST-77"),
                            QStringLiteral("LC-9")};

EmployeeTotals largeTotals()
{
    EmployeeTotals totals;
    totals.salary = 1234567.89;
    totals.hourlyPay = 2345678.90;
    totals.wageSlots = {{QStringLiteral("Overtime"), 345678.12},
                        {QStringLiteral("Pay item with a caption longer than its room"), 456789.01},
                        {QStringLiteral("Total"), 4382713.92}};
    totals.deductionSlots = {{QStringLiteral("Health insurance for the whole family"), 123456.78}};
    totals.deductionTotal = 123456.78;
    totals.taxes = {987654.32, 271726.26, 63549.35, 219135.70, 43827.14};
    totals.taxTotal = 1585892.77;
    return totals;
}

EmployerTotals largeEmployerTotals()
{
    EmployerTotals totals;
    totals.employeeCount = 1000;
    for (double *figure : {&totals.taxableIncome, &totals.socialSecurityWages, &totals.medicareWages,
                           &totals.federalTax, &totals.futa, &totals.suta})
        *figure = 98765432.10;
    totals.deductions.fill(1234567.89);
    return totals;
}

ReportSetup longDeductions()
{
    ReportSetup setup;
    for (SetupRow &deduction : setup.deductions)
        deduction = {true, QStringLiteral("Health insurance for the whole family, dental and vision included")};
    return setup;
}

struct SheetsCase {
    const char *name;
    std::function<std::vector<PageScene>(const SheetLayout &layout)> sheets;
    std::vector<const char *> figures; // printed whole
};

void PrintTo(const SheetsCase &c, std::ostream *out)
{
    *out << c.name;
}

class ReportSheetsTest : public ::testing::TestWithParam<SheetsCase>
{ };

// Every text of a printed page stands on the paper and clear of the others:
// a text longer than its room ends in "...", and no figure is one of them.
TEST_P(ReportSheetsTest, TheWidestFiguresPrintWholeAndClearOfEachOther)
{
    const SheetsCase &c = GetParam();
    const QString path = testOutputPath(QStringLiteral("widest-") + QLatin1String(c.name) + QStringLiteral(".pdf"));
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::Letter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    const PrintInfo info = PrintInfo::of(writer);
    ASSERT_TRUE(SheetPrinter::print(writer, info, c.sheets(ReportFrame::sheetHeight(info)), SheetFit::FitToWidth));

    const QString text = pdfText(path);
    for (const char *figure : c.figures)
        EXPECT_TRUE(text.contains(QLatin1String(figure))) << figure << "\n" << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Page 1 of 1")));
    EXPECT_EQ(crowdedWords(path), "");
    renderPdfPages(path);
}

INSTANTIATE_TEST_SUITE_P(
    Reports, ReportSheetsTest,
    ::testing::Values(
        SheetsCase{"EmployeeSummary",
                   [](const SheetLayout &layout) {
                       EmployeeSummary summary;
                       summary.lines.push_back({QStringLiteral("Maximiliana-Josephine"), longName,
                                                QStringLiteral("123-45-6789"), 123456.78, 98765.43, 420, 1234.56});
                       summary.total = {QString(), QString(), QString(), 98765432.10, 78901234.56, 420000, 1234567.89};
                       return employeeSummaryPage(heading, summary, layout).takeSheets();
                   },
                   {"$123,456.78", "$98,765.43", "$98,765,432.10", "$78,901,234.56", "$420,000.00", "$1,234,567.89"}},
        SheetsCase{"EmployeeDetail",
                   [](const SheetLayout &layout) {
                       EmployeeDetail detail;
                       detail.totals = largeTotals();
                       detail.paychecks.push_back({QStringLiteral("100123"), longName, 42865.86,
                                                   QStringLiteral("2023-01-01 "), QStringLiteral("2023-01-07 "),
                                                   QStringLiteral("2023-01-13 ")});
                       detail.netPayTotal = 45678901.23;
                       return employeeDetailPage(heading, {longTitle, QStringLiteral("123-45-6789")}, detail, layout)
                           .takeSheets();
                   },
                   {"$42,865.86", "$45,678,901.23", "$2,345,678.90", "$4,382,713.92", "$123,456.78", "$1,585,892.77"}},
        SheetsCase{"EmployeeYearly",
                   [](const SheetLayout &layout) {
                       return employeeYearlyPage(heading, {longTitle, QStringLiteral("123-45-6789")}, largeTotals(),
                                                 layout)
                           .takeSheets();
                   },
                   {"$1,234,567.89", "$987,654.32", "$1,585,892.77"}},
        SheetsCase{"EmployeeWorkHours",
                   [](const SheetLayout &layout) {
                       EmployeeWorkHours report;
                       report.employeeCount = 1000;
                       report.lines.push_back({longName, QStringLiteral("123-45-6789"), 142865.86, 42865.86, 2024,
                                               312.5, 80, 120, 2080000});
                       return employeeWorkHoursPage(heading, company, report, layout).takeSheets();
                   },
                   {"$142,865.86", "$42,865.86", "2,024.00", "312.50", "2,080,000.00"}},
        SheetsCase{"PaidTimeOff",
                   [](const SheetLayout &layout) {
                       PaidTimeOff report;
                       report.lines.push_back({longName, QStringLiteral("2023-01-06 10:00:00"),
                                               QStringLiteral("Manual Adjustment"), 2024});
                       report.totalHours = 12345.67;
                       report.ptoAccrued = report.ptoBalance = 2024;
                       report.vacationAccrued = report.vacationBalance = 12345.67;
                       return paidTimeOffPage(heading, {longTitle, QStringLiteral("123-45-6789")}, report, layout)
                           .takeSheets();
                   },
                   {"2023-01-06", "2,024.00", "12,345.67", "2,024.00 Hours", "12,345.67 Hours", "PTO accrued:"}},
        SheetsCase{"DeferredSocialSecurity",
                   [](const SheetLayout &layout) {
                       DeferredSocialSecurity report;
                       report.lines.push_back(
                           {QStringLiteral("100123"), longName, QStringLiteral("2021-10-08 00:00:00"), -1324.81});
                       report.total = -98765.43;
                       report.quarterPaybacks = {-1324.81, -1324.81, -1324.81, -1324.81};
                       return deferredSocialSecurityPage(report, layout).takeSheets();
                   },
                   {"2021-10-08", "$-1324.81", "$-98,765.43", "Quarter 4 payback:"}},
        SheetsCase{"GeneralCalculator",
                   [](const SheetLayout &layout) {
                       TaxCalculator report;
                       report.employeeCount = 1000;
                       report.lines.push_back({longName, QStringLiteral("123-45-6789"), 1234567.89, 2345678.90,
                                               12345.67, 7000, 1227567.89, 23456.78});
                       return taxCalculatorPage(heading,
                                                {QStringLiteral("General Tax/Expense Calculator"),
                                                 QStringLiteral("0.1"), QStringLiteral("7000")},
                                                report, layout)
                           .takeSheets();
                   },
                   {"$1,234,567.89", "$2,345,678.90", "$12,345.67", "$7,000.00", "$1,227,567.89", "$23,456.78"}},
        SheetsCase{"EmployerCustomized",
                   [](const SheetLayout &layout) {
                       return employerCustomizedPage(heading, company, QStringLiteral("All"), longDeductions(),
                                                     largeEmployerTotals(), layout)
                           .takeSheets();
                   },
                   {"$98,765,432.10", "$1,234,567.89"}},
        SheetsCase{"EmployerYearly",
                   [](const SheetLayout &layout) {
                       return employerYearlyPage(heading, company, largeEmployerTotals(), layout).takeSheets();
                   },
                   {"$98,765,432.10"}}),
    RowName());

} // namespace
