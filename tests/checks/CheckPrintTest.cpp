#include "checks/CheckPages.h"

#include "CheckCompany.h"
#include "print/SheetPrinter.h"
#include "support/PdfFiles.h"

#include <QPdfWriter>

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
        const std::vector<PageScene> pages = makePages(info);
        std::vector<const PageScene *> scenes;
        for (const PageScene &page : pages)
            scenes.push_back(&page);
        const bool printed = SheetPrinter::print(writer, info, scenes);
        renderPdfPages(path);
        return printed;
    }

    CheckCompany company;
    CheckPrintTables tables { company };
};

}  // namespace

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
    for (const char *expected : { "Ann Baker", "**1000.25", "One Thousand and 25/100**", "c000001001c",
             "a123456780a987654321", "$1,000.25", "Baker, Ann Q", "XXX-XX-6789" }) {
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected;
    }
    const QString fonts = pdfFonts(path);
    for (const char *font : { "LiberationSans", "LiberationSerif", "MICRCheck" })
        EXPECT_TRUE(fonts.contains(QLatin1String(font))) << font << "\n" << fonts.toStdString();
}
