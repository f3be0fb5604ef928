#include "ReportFixture.h"

#include "print/PageLabel.h"
#include "print/SheetPrinter.h"
#include "reports/EmployeeSummaryPage.h"
#include "support/GoldenFile.h"
#include "support/PdfFiles.h"

#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>

#include <cmath>
#include <map>
#include <set>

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
    std::vector<PageScene> pages;
    pages.push_back(employeeSummaryPage(heading, summary, ReportFrame::sheetHeight(info)));
    ASSERT_TRUE(SheetPrinter::print(writer, info, std::move(pages), SheetFit::FitToWidth));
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

// A summary of `count` employees, each with an SSN of their own.
EmployeeSummary manyEmployees(int count)
{
    EmployeeSummary summary;
    for (int employee = 1; employee <= count; ++employee)
        summary.lines.push_back({QStringLiteral("First%1").arg(employee), QStringLiteral("Last%1").arg(employee),
                                 QStringLiteral("200-%1-%2")
                                     .arg(employee / 10000, 2, 10, QLatin1Char('0'))
                                     .arg(employee % 10000, 4, 10, QLatin1Char('0')),
                                 1000, 800, 6, 27});
    summary.total = {QString(), QString(), QString(), 1000.0 * count, 800.0 * count, 6.0 * count, 27.0 * count};
    return summary;
}

const QRegularExpression ssnPattern(QStringLiteral("\\b\\d{3}-\\d{2}-\\d{4}\\b"));

// The SSNs of the rows of each sheet, as the page is cut: a row's sheet is the one its top falls on.
std::vector<std::set<QString>> rowsBySheet(const PageScene &page, qreal sheetHeight)
{
    std::vector<std::set<QString>> sheets;
    for (const auto &item : page.root().children()) {
        if (item->identifier != ReportFrame::addedRow || item->kind() != PageItem::Kind::Group)
            continue;
        const auto sheet = std::size_t(std::floor((page.height() - item->top() + 0.01) / sheetHeight));
        sheets.resize(std::max(sheets.size(), sheet + 1));
        for (const auto &cell : static_cast<const PageGroup &>(*item).children()) {
            const auto *label = dynamic_cast<const PageLabel *>(cell.get());
            if (label && ssnPattern.match(label->text).hasMatch())
                sheets[sheet].insert(label->text);
        }
    }
    return sheets;
}

// Each sheet draws only its own rows. Before the page was cut once, every sheet
// drew the whole page again clipped to itself: a printer's margins then held
// the rows of the sheets before and after, out of sight but in its PDF page.
TEST_F(EmployeeSummaryPageTest, TwoHundredSheetsEachHoldOnlyTheirOwnRows)
{
    const PrintInfo halfInchMargins{QSizeF(612, 792), QRectF(36, 36, 540, 720)};
    const qreal sheetHeight = ReportFrame::sheetHeight(halfInchMargins);
    std::vector<PageScene> pages;
    pages.push_back(employeeSummaryPage(heading, manyEmployees(10760), sheetHeight));
    const std::vector<std::set<QString>> expected = rowsBySheet(pages.front(), sheetHeight);
    ASSERT_EQ(expected.size(), 200u);
    const QString path = testOutputPath(QStringLiteral("employee-summary-two-hundred-sheets.pdf"));
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::Letter));
    ASSERT_TRUE(SheetPrinter::print(writer, halfInchMargins, std::move(pages), SheetFit::FitToWidth));

    ASSERT_EQ(pdfPageCount(path), 200);
    const QStringList sheets = pdfText(path).split(QLatin1Char('\f'));
    ASSERT_GE(sheets.size(), 200);
    for (std::size_t sheet = 0; sheet < expected.size(); ++sheet) {
        std::set<QString> printed;
        for (const QRegularExpressionMatch &match : ssnPattern.globalMatch(sheets[int(sheet)]))
            printed.insert(match.captured());
        EXPECT_EQ(printed, expected[sheet]) << "sheet " << sheet + 1;
    }
    EXPECT_TRUE(sheets[0].contains(QStringLiteral("Employee Summary")));
    EXPECT_FALSE(sheets[1].contains(QStringLiteral("Employee Summary")));
    EXPECT_TRUE(sheets[199].contains(QStringLiteral("Grand Total:")));
    EXPECT_FALSE(sheets[198].contains(QStringLiteral("Grand Total:")));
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
