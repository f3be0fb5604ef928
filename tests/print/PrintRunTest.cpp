#include "print/PrintRun.h"
#include "print/PageLabel.h"
#include "print/PrintFonts.h"

#include "support/PdfFiles.h"
#include "support/PrintToPdf.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// A page of the printable area's size with one label near its top.
PageScene pageWithHeading(const PrintInfo &info, const QString &heading, qreal height = 0)
{
    PageScene page(QSizeF(info.imageablePageBounds.width(), height > 0 ? height : info.imageablePageBounds.height()));
    auto &label = page.make<PageLabel>(heading, PrintFonts::font(QStringLiteral("Arial"), 14));
    label.sizeToFit();
    label.setOrigin(36, page.height() - 36 - label.height());
    return page;
}

} // namespace

TEST(PrintRunTest, EachPageGoesOnASheetOfThePaperThePrinterGives)
{
    PrintToPdf pdf(testOutputPath(QStringLiteral("print-run-two-pages.pdf")));
    PrintInfo given;
    const bool printed = PrintRun::run(nullptr, [&given](const PrintInfo &info) {
        given = info;
        std::vector<PageScene> pages;
        pages.push_back(pageWithHeading(info, QStringLiteral("First page")));
        pages.push_back(pageWithHeading(info, QStringLiteral("Second page")));
        return pages;
    });

    EXPECT_TRUE(printed);
    EXPECT_EQ(given.paperSize, QSizeF(612, 792));
    EXPECT_EQ(given.imageablePageBounds, QRectF(0, 0, 612, 792)); // a PDF has no hardware margins
    EXPECT_EQ(pdfPageCount(pdf.path()), 2);
    EXPECT_EQ(pdfPageSize(pdf.path()), QSizeF(612, 792));
    const QStringList sheets = pdfText(pdf.path()).split(QLatin1Char('\f'));
    ASSERT_GE(sheets.size(), 2);
    EXPECT_TRUE(sheets[0].contains(QStringLiteral("First page")));
    EXPECT_TRUE(sheets[1].contains(QStringLiteral("Second page")));
}

TEST(PrintRunTest, TheChosenPaperSizesThePages)
{
    PrintToPdf pdf(testOutputPath(QStringLiteral("print-run-a4.pdf")), QPageSize(QPageSize::A4));
    PrintInfo given;
    PrintRun::run(nullptr, [&given](const PrintInfo &info) {
        given = info;
        std::vector<PageScene> pages;
        pages.push_back(pageWithHeading(info, QStringLiteral("A4")));
        return pages;
    });
    EXPECT_EQ(given.paperSize, QSizeF(595, 842));
    EXPECT_EQ(pdfPageSize(pdf.path()), QSizeF(595, 842));
}

TEST(PrintRunTest, ThePanelOpensOnUsLetterWhateverThePrintersOwnDefault)
{
    PrintToPdf pdf(testOutputPath(QStringLiteral("print-run-proposed.pdf")));
    for (const auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        PrintRun::run(
            nullptr, [](const PrintInfo &) { return std::vector<PageScene>{}; }, SheetFit::ActualSize, orientation);
        EXPECT_EQ(pdf.proposedPaper().id(), QPageSize::Letter) << pdf.proposedPaper().name().toStdString();
        EXPECT_EQ(pdf.proposedOrientation(), orientation);
    }
}

TEST(PrintRunTest, CancelPrintsNothingAndMakesNoPages)
{
    PrintToPdf pdf(testOutputPath(QStringLiteral("print-run-cancelled.pdf")));
    pdf.cancelNext();
    bool pagesMade = false;
    const bool printed = PrintRun::run(nullptr, [&pagesMade](const PrintInfo &) {
        pagesMade = true;
        return std::vector<PageScene>{};
    });

    EXPECT_FALSE(printed);
    EXPECT_FALSE(pagesMade);
    EXPECT_EQ(pdf.panelsShown(), 1);
    EXPECT_FALSE(QFileInfo::exists(pdf.path()));
}

TEST(PrintRunTest, APageTallerThanTheSheetIsSlicedFromItsTop)
{
    PrintToPdf pdf(testOutputPath(QStringLiteral("print-run-sliced.pdf")));
    PrintRun::run(nullptr, [](const PrintInfo &info) {
        const qreal sheet = info.imageablePageBounds.height();
        PageScene report = pageWithHeading(info, QStringLiteral("Report top"), 2.5 * sheet);
        for (const int k : {1, 2}) {
            auto &label = report.make<PageLabel>(QStringLiteral("Sheet %1 top").arg(k + 1),
                                                 PrintFonts::font(QStringLiteral("Arial"), 14));
            label.sizeToFit();
            label.setOrigin(36, report.height() - k * sheet - 36 - label.height());
        }
        std::vector<PageScene> pages;
        pages.push_back(std::move(report));
        return pages;
    });

    const QStringList sheets = pdfText(pdf.path()).split(QLatin1Char('\f'));
    EXPECT_EQ(pdfPageCount(pdf.path()), 3);
    ASSERT_GE(sheets.size(), 3);
    EXPECT_TRUE(sheets[0].contains(QStringLiteral("Report top")));
    EXPECT_TRUE(sheets[1].contains(QStringLiteral("Sheet 2 top")));
    EXPECT_TRUE(sheets[2].contains(QStringLiteral("Sheet 3 top")));
}

TEST(PrintRunTest, AReportScaledToTheSheetWidthTakesFewerSheets)
{
    const PageScene wide(QSizeF(1224, 3168));
    EXPECT_EQ(SheetPrinter::sheetCount(wide, PrintInfo::letter(), SheetFit::ActualSize), 4);
    EXPECT_EQ(SheetPrinter::sheetCount(wide, PrintInfo::letter(), SheetFit::FitToWidth), 2);
    EXPECT_EQ(SheetPrinter::sheetCount(PageScene(QSizeF(612, 792)), PrintInfo::letter(), SheetFit::ActualSize), 1);
}
