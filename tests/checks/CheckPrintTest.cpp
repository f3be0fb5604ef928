#include "checks/CheckPages.h"

#include "print/SheetPrinter.h"
#include "support/CheckCompany.h"
#include "support/PdfFiles.h"

#include <QPdfWriter>
#include <QRegularExpression>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// Prints the pages on Letter paper into the PDF at `path`, as a PDF printer
// would: the page makers get the writer's paper and printable area.
class CheckPrintTest : public ::testing::Test
{
protected:
    template <typename MakePages> bool print(const QString &path, MakePages makePages)
    {
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        writer.setResolution(1200);
        const PrintInfo info = PrintInfo::of(writer);
        const bool printed = SheetPrinter::print(writer, info, makePages(info));
        renderPdfPages(path);
        return printed;
    }

    CheckCompany company;
    CheckPrintTables tables{company};
};

} // namespace

TEST_F(CheckPrintTest, APaycheckPrintsAsOneLetterPageWithItsCheckOnTopAndTwoStubs)
{
    company.setCompany(T100::MaskSSN, 1);
    const CheckPrintTables masked(company);
    const qint64 id = company.savePaycheck();
    const Check paycheck = company.paycheck(id);
    const PayStubFigures stub = PayStubFigures::load(company.db(), masked.bank, id);
    ASSERT_TRUE(stub.problem.isEmpty()) << stub.problem.toStdString();
    const QString path = testOutputPath(QStringLiteral("paycheck-top.pdf"));

    ASSERT_TRUE(print(path, [&](const PrintInfo &info) {
        std::vector<PageScene> pages;
        pages.push_back(makePaycheckPage(info, paycheck, false, masked.data, stub));
        return pages;
    }));

    EXPECT_EQ(pdfPageCount(path), 1);
    EXPECT_EQ(pdfPageSize(path), QSizeF(612, 792));
    const QString text = pdfText(path);
    for (const char *expected : {"Ann Baker", "**1000.25", "One Thousand and 25/100**", "c000001001c",
                                 "a123456780a987654321", "$1,000.25", "Baker, Ann Q", "XXX-XX-6789"}) {
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected;
    }
    // Each font's line of pdffonts says it is embedded (the first yes/no column after the encoding).
    const QStringList fonts = pdfFonts(path).split(QLatin1Char('\n'));
    for (const char *font : {"LiberationSans", "LiberationSerif", "MICRCheck"}) {
        const auto line = std::find_if(fonts.begin(), fonts.end(), [font](const QString &entry) {
            return entry.startsWith(QLatin1String(font) + QLatin1Char(' '));
        });
        ASSERT_NE(line, fonts.end()) << font;
        EXPECT_TRUE(line->contains(QRegularExpression(QStringLiteral("Identity-H\\s+yes\\b")))) << line->toStdString();
    }
}

TEST_F(CheckPrintTest, TheMiddlePositionPrintsTheCheckInTheSecondBand)
{
    company.setCompany(T100::CheckPosition, "Middle");
    const CheckPrintTables middle(company);
    const qint64 id = company.savePaycheck();
    const Check paycheck = company.paycheck(id);
    const PayStubFigures stub = PayStubFigures::load(company.db(), middle.bank, id);
    const QString path = testOutputPath(QStringLiteral("paycheck-middle.pdf"));

    ASSERT_TRUE(print(path, [&](const PrintInfo &info) {
        std::vector<PageScene> pages;
        pages.push_back(makePaycheckPage(info, paycheck, false, middle.data, stub));
        return pages;
    }));

    const double amountTop = pdfWordTop(path, QStringLiteral("**1000.25"));
    EXPECT_GT(amountTop, 252);
    EXPECT_LT(amountTop, 504);
    EXPECT_LT(pdfWordTop(path, QStringLiteral("Earnings")), 252);
}

TEST_F(CheckPrintTest, FourChecksOnThreeCheckStockTakeTwoPages)
{
    company.setCompany(T100::CheckPosition, "3-per-page");
    const CheckPrintTables stock(company);
    std::vector<Check> checks;
    for (const int number : {1001, 1002, 1003, 1004})
        checks.push_back(company.paycheck(company.savePaycheck({{PaycheckRow::CheckNo, number}})));
    const QString path = testOutputPath(QStringLiteral("three-per-page.pdf"));

    ASSERT_TRUE(print(path, [&](const PrintInfo &info) {
        std::vector<PageScene> pages;
        const qint64 count = qint64(checks.size());
        for (qint64 k = 0; k < ceilingDivide(count, 3); ++k) {
            const auto at = [&](qint64 i) { return i < count ? &checks[std::size_t(i)] : nullptr; };
            pages.push_back(
                makeThreeCheckPage(info, checks[std::size_t(3 * k)], at(3 * k + 1), at(3 * k + 2), stock.data));
        }
        return pages;
    }));

    EXPECT_EQ(pdfPageCount(path), 2);
    const QStringList sheets = pdfText(path).split(QLatin1Char('\f'));
    ASSERT_GE(sheets.size(), 2);
    EXPECT_TRUE(sheets[0].contains(QStringLiteral("c000001003c")));
    EXPECT_TRUE(sheets[1].contains(QStringLiteral("c000001004c")));
    EXPECT_FALSE(sheets[1].contains(QStringLiteral("Earnings")));
}

TEST_F(CheckPrintTest, AWrittenCheckPrintsWithItsTwoVouchers)
{
    Check check;
    check.checkNumber = 2044;
    check.serialNumber = 3;
    check.payee = QStringLiteral("Harbor Leasing");
    check.amount = 1250.5;
    check.memo = QStringLiteral("March rent");
    check.note1 = QStringLiteral("Unit 4");
    check.date = QDateTime(QDate(2023, 3, 1), QTime(9, 0));
    check.payeeName = QStringLiteral("Harbor Leasing");
    check.address1 = QStringLiteral("1 Pier Road");
    check.address2 = QStringLiteral("Portland, ME 04101");
    const QString path = testOutputPath(QStringLiteral("check-with-vouchers.pdf"));

    ASSERT_TRUE(print(path, [&](const PrintInfo &info) {
        std::vector<PageScene> pages;
        pages.push_back(makeCheckWithVouchersPage(info, check, true, tables.data));
        return pages;
    }));

    const QString text = pdfText(path);
    EXPECT_EQ(text.count(QStringLiteral("Amount: 1250.5")), 2);
    EXPECT_TRUE(text.contains(QStringLiteral("One Thousand Two Hundred Fifty and 50/100**")));
}
