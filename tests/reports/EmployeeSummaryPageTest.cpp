#include "ReportFixture.h"

#include "print/PageLabel.h"
#include "print/SheetPrinter.h"
#include "reports/EmployeeSummaryPage.h"
#include "support/GoldenFile.h"
#include "support/PdfFiles.h"

#include <QPageSize>
#include <QPdfWriter>

namespace {

const ReportPeriod firstQuarter{QDate(2023, 1, 1), QDate(2023, 3, 31)};
const ReportHeading heading{QStringLiteral("Employee Summary"), QStringLiteral("Brindle Hardware"),
                            firstQuarter.caption()};

// The page printed on Letter, scaled to the width, as the print run does.
void printToPdf(const EmployeeSummary &summary, const QString &path)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::Letter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    const PrintInfo info = PrintInfo::of(writer);
    const PageScene page = employeeSummaryPage(heading, summary, ReportFrame::sheetHeight(info));
    ASSERT_TRUE(SheetPrinter::print(writer, info, {&page}, SheetFit::FitToWidth));
}

class EmployeeSummaryPageTest : public ReportFixture
{
};

TEST_F(EmployeeSummaryPageTest, ShowsTheQuarterOnOnePage)
{
    const EmployeeSummary summary = EmployeeSummary::read(*db, firstQuarter);
    const PageScene page = employeeSummaryPage(heading, summary);
    expectMatchesGolden(QStringLiteral("reports"), QStringLiteral("EmployeeSummary.txt"), page.dump());
    const QString dump = page.dump();
    for (const char *text : {"\"$9,600.00\"", "\"$7,905.60\"", "\"$15,000.00\"", "\"$11,902.50\"", "\"$24600.00\"",
                             "\"$19808.10\"", "\"$147.60\"", "\"$664.20\"", "\"2023-01-01 - 2023-03-31\""})
        EXPECT_TRUE(dump.contains(QLatin1String(text))) << text;

    const QString path = testOutputPath(QStringLiteral("employee-summary.pdf"));
    printToPdf(summary, path);
    EXPECT_EQ(pdfPageCount(path), 1);
    const QString text = pdfText(path);
    for (const char *expected : {"Brindle Hardware", "Ann", "Baker", "111-11-1111", "$9,600.00", "Carl", "$24600.00",
                                 "$19808.10", "Grand Total:"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected;
    EXPECT_TRUE(pdfFonts(path).contains(QStringLiteral("LiberationSans")));
    renderPdfPages(path);
}

TEST_F(EmployeeSummaryPageTest, SixtyEmployeesTakeTwoSheetsCutBetweenRows)
{
    EmployeeSummary summary;
    for (int employee = 1; employee <= 60; ++employee)
        summary.lines.push_back({QStringLiteral("First%1").arg(employee), QStringLiteral("Last%1").arg(employee),
                                 QStringLiteral("100-00-%1").arg(employee, 4, 10, QLatin1Char('0')), 1000, 800, 6, 27});
    summary.total = {QString(), QString(), QString(), 60000, 48000, 360, 1620};
    const QString path = testOutputPath(QStringLiteral("employee-summary-sixty.pdf"));
    printToPdf(summary, path);
    EXPECT_EQ(pdfPageCount(path), 2);
    const QString text = pdfText(path);
    // Every row whole on one sheet: each SSN appears once, and the rows of the
    // second sheet follow the last of the first.
    for (int employee = 1; employee <= 60; ++employee)
        EXPECT_EQ(text.count(QStringLiteral("100-00-%1").arg(employee, 4, 10, QLatin1Char('0'))), 1) << employee;
    EXPECT_TRUE(text.contains(QStringLiteral("$60000.00")));
    renderPdfPages(path);
}

} // namespace
