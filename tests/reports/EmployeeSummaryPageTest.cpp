#include "ReportFixture.h"

#include "print/PageLabel.h"
#include "print/SheetPrinter.h"
#include "reports/EmployeeSummaryPage.h"
#include "support/GoldenFile.h"
#include "support/PdfFiles.h"

#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>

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
    ASSERT_TRUE(SheetPrinter::print(writer, info,
                                    employeeSummaryPage(heading, summary, ReportFrame::sheetHeight(info)).takeSheets(),
                                    SheetFit::FitToWidth));
}

class EmployeeSummaryPageTest : public ReportFixture
{ };

TEST_F(EmployeeSummaryPageTest, ShowsTheQuarterOnOnePage)
{
    const EmployeeSummary summary = EmployeeSummary::read(*db, firstQuarter);
    const PageScene page = employeeSummaryPage(heading, summary).take();
    expectMatchesGolden(QStringLiteral("reports"), QStringLiteral("EmployeeSummary.txt"), page.dump());
    const QString dump = page.dump();
    for (const char *text : {"\"$9,600.00\"", "\"$7,905.60\"", "\"$15,000.00\"", "\"$11,902.50\"", "\"$24,600.00\"",
                             "\"$19,808.10\"", "\"$147.60\"", "\"$664.20\"", "\"2023-01-01 - 2023-03-31\""})
        EXPECT_TRUE(dump.contains(QLatin1String(text))) << text;
    EXPECT_EQ(page.find(ReportFrame::pageNumber), nullptr); // the screen's page has no sheets

    const QString path = testOutputPath(QStringLiteral("employee-summary.pdf"));
    printToPdf(summary, path);
    EXPECT_EQ(pdfPageCount(path), 1);
    const QString text = pdfText(path);
    for (const char *expected : {"Brindle Hardware", "Ann", "Baker", "111-11-1111", "$9,600.00", "Carl", "$24,600.00",
                                 "$19,808.10", "Grand Total:", "Page 1 of 1"})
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

// The SSNs of a sheet's rows, in their order.
QStringList rowSsns(const PageScene &sheet)
{
    QStringList ssns;
    for (const auto &item : sheet.root().children()) {
        if (item->identifier != ReportFrame::addedRow || item->kind() != PageItem::Kind::Group)
            continue;
        for (const auto &cell : static_cast<const PageGroup &>(*item).children()) {
            const auto *label = dynamic_cast<const PageLabel *>(cell.get());
            if (label && ssnPattern.match(label->text).hasMatch())
                ssns.append(label->text);
        }
    }
    return ssns;
}

// Every row of the sheet lies whole under the column headings' rule and above the page number.
void expectRowsBetweenHeadingsAndFoot(const PageScene &sheet, int number)
{
    const PageItem *rule = sheet.find(QStringLiteral("lineBox"));
    const PageItem *foot = sheet.find(ReportFrame::pageNumber);
    ASSERT_TRUE(rule && foot) << "sheet " << number;
    for (const auto &item : sheet.root().children()) {
        if (item->identifier != ReportFrame::addedRow)
            continue;
        EXPECT_LE(item->top(), rule->bottom() + 0.01) << "sheet " << number;
        EXPECT_GE(item->bottom(), foot->top()) << "sheet " << number;
    }
}

// Each sheet draws only its own rows, under its own column headings and over
// its own "Page N of M". Before the page was cut once, every sheet drew the
// whole page again clipped to itself: a printer's margins then held the rows
// of the sheets before and after, out of sight but in its PDF page.
TEST_F(EmployeeSummaryPageTest, TwoHundredSheetsEachHoldOnlyTheirOwnRowsUnderTheirHeadingsAndNumber)
{
    const PrintInfo halfInchMargins{QSizeF(612, 792), QRectF(36, 36, 540, 720)};
    const qreal sheetHeight = ReportFrame::sheetHeight(halfInchMargins);
    const EmployeeSummary summary = manyEmployees(9962);
    std::vector<PageScene> sheets = employeeSummaryPage(heading, summary, sheetHeight).takeSheets();
    ASSERT_EQ(sheets.size(), 200u);
    std::vector<QStringList> expected;
    QStringList everyRow;
    for (std::size_t sheet = 0; sheet < sheets.size(); ++sheet) {
        EXPECT_NEAR(sheets[sheet].height(), sheetHeight, 0.001);
        expectRowsBetweenHeadingsAndFoot(sheets[sheet], int(sheet) + 1);
        expected.push_back(rowSsns(sheets[sheet]));
        everyRow += expected.back();
    }
    QStringList listed;
    for (const EmployeeSummary::Line &line : summary.lines)
        listed.append(line.ssn);
    EXPECT_EQ(everyRow, listed); // every row once, in the order of the lines

    const QString path = testOutputPath(QStringLiteral("employee-summary-two-hundred-sheets.pdf"));
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::Letter));
    ASSERT_TRUE(SheetPrinter::print(writer, halfInchMargins, std::move(sheets), SheetFit::FitToWidth));

    ASSERT_EQ(pdfPageCount(path), 200);
    for (int page = 1; page <= 200; ++page) {
        const QString text = pdfPageText(path, page);
        QStringList printed;
        for (const QRegularExpressionMatch &match : ssnPattern.globalMatch(text))
            printed.append(match.captured());
        EXPECT_EQ(printed, expected[std::size_t(page - 1)]) << "page " << page;
        for (const char *columnHeading : {"First Name", "Last Name", "SSN", "Gross Pay", "Net Pay", "FUTA", "SUTA"})
            EXPECT_TRUE(text.contains(QLatin1String(columnHeading))) << columnHeading << " on page " << page;
        EXPECT_EQ(text.count(QStringLiteral("Page %1 of 200").arg(page)), 1) << "page " << page;
        EXPECT_EQ(text.contains(QStringLiteral("Employee Summary")), page == 1) << "page " << page;
        EXPECT_EQ(text.contains(QStringLiteral("Grand Total:")), page == 200) << "page " << page;
    }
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
    EXPECT_TRUE(text.contains(QStringLiteral("$60,000.00")));
    EXPECT_TRUE(text.contains(QStringLiteral("Page 2 of 2")));
    EXPECT_EQ(crowdedWords(path), "");
    renderPdfPages(path);
}

} // namespace
