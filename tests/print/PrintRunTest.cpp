#include "print/PrintRun.h"
#include "print/PageLabel.h"
#include "print/PrintFonts.h"

#include "support/PdfFiles.h"
#include "support/PrintToPdf.h"
#include "support/RowName.h"
#include "support/ShownPrintPanel.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <ostream>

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
    const bool printed = PrintRun::run(nullptr, QStringLiteral("Two pages"), [&given](const PrintInfo &info) {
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
    PrintRun::run(nullptr, QStringLiteral("A4"), [&given](const PrintInfo &info) {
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
            nullptr, QStringLiteral("Proposed"), [](const PrintInfo &) { return std::vector<PageScene>{}; },
            SheetFit::ActualSize, orientation);
        EXPECT_EQ(pdf.proposedPaper().id(), QPageSize::Letter) << pdf.proposedPaper().name().toStdString();
        EXPECT_EQ(pdf.proposedOrientation(), orientation);
    }
}

TEST(PrintRunTest, CancelPrintsNothingAndMakesNoPages)
{
    PrintToPdf pdf(testOutputPath(QStringLiteral("print-run-cancelled.pdf")));
    pdf.cancelNext();
    bool pagesMade = false;
    const bool printed = PrintRun::run(nullptr, QStringLiteral("Cancelled"), [&pagesMade](const PrintInfo &) {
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
    PrintRun::run(nullptr, QStringLiteral("Sliced"), [](const PrintInfo &info) {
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

namespace {

// A page with its name on it, for a run through the real print panel.
PrintRun::PageMaker namedPage(const QString &heading)
{
    return [heading](const PrintInfo &info) {
        std::vector<PageScene> pages;
        pages.push_back(pageWithHeading(info, heading));
        return pages;
    };
}

struct ProposedFile {
    const char *name;
    const char *document;
    const char *file;     // from the home folder
    bool documentsFolder; // the home holds a documents folder
};

void PrintTo(const ProposedFile &row, std::ostream *out)
{
    *out << row.name;
}

class ProposedFileTest : public ::testing::TestWithParam<ProposedFile>
{
protected:
    TemporaryHome home;
};

// Print to File proposes the document's own name in the documents folder, not
// Qt's "print.pdf" in the working folder; the print job bears the name too.
TEST_P(ProposedFileTest, PrintToFileProposesTheDocumentsNameInTheDocumentsFolder)
{
    if (!GetParam().documentsFolder) {
        ASSERT_TRUE(QDir(home.documents()).removeRecursively());
    }
    const ShownPrintPanel panel;

    EXPECT_FALSE(PrintRun::run(nullptr, QLatin1String(GetParam().document), namedPage(QStringLiteral("Page"))));

    const QString proposed = home.path() + QLatin1Char('/') + QLatin1String(GetParam().file);
    ASSERT_EQ(panel.proposals().size(), 1u);
    EXPECT_EQ(panel.proposals()[0].fileName, proposed);
    EXPECT_EQ(panel.proposals()[0].jobName, QLatin1String(GetParam().document));
    EXPECT_FALSE(QFileInfo::exists(proposed)); // the cancelled panel wrote nothing
}

INSTANTIATE_TEST_SUITE_P(
    Names, ProposedFileTest,
    ::testing::Values(ProposedFile{"a dated list", "Paychecks 2026-12-27", "Documents/Paychecks 2026-12-27.pdf", true},
                      ProposedFile{"a dot kept", "Misc. Check Payments 2023-03",
                                   "Documents/Misc. Check Payments 2023-03.pdf", true},
                      ProposedFile{"a slash made a dash", "General Tax/Expense Calculator 2023 Q1",
                                   "Documents/General Tax-Expense Calculator 2023 Q1.pdf", true},
                      ProposedFile{"no documents folder", "Form 941 2023 Q2", "Form 941 2023 Q2.pdf", false}),
    RowName());

struct ReplacedFile {
    const char *name;
    QByteArray before;                  // the file's bytes before the print; empty: no file
    QMessageBox::StandardButton answer; // to the question, when it is asked
    bool printed;
};

void PrintTo(const ReplacedFile &row, std::ostream *out)
{
    *out << row.name;
}

class ReplacedFileTest : public ::testing::TestWithParam<ReplacedFile>
{
protected:
    TemporaryHome home;
};

// The panel asks before it writes over a file of that name: No keeps the file
// and the panel open, Yes prints over it; a new name prints without asking.
TEST_P(ReplacedFileTest, ThePanelAsksBeforeItReplacesAFile)
{
    const QString path = home.documents() + QStringLiteral("/Form 940 2023.pdf");
    if (!GetParam().before.isEmpty())
        writeFile(path, GetParam().before);
    QStringList questions;
    QTimer answering; // answers the question, if one is asked, once it shows
    answering.setSingleShot(true);
    QObject::connect(&answering, &QTimer::timeout, [&questions] {
        if (auto *question = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            questions.append(question->text());
            question->button(GetParam().answer)->click();
        }
    });
    bool openAfterPrint = false;
    const ShownPrintPanel panel([&answering, &openAfterPrint](QPrintDialog &dialog) {
        answering.start(0);
        ShownPrintPanel::print(dialog);
        openAfterPrint = dialog.isVisible();
    });

    const bool printed = PrintRun::run(nullptr, QStringLiteral("Form 940 2023"), namedPage(QStringLiteral("Replaced")));

    EXPECT_EQ(printed, GetParam().printed);
    EXPECT_EQ(openAfterPrint, !GetParam().printed);
    const QStringList asked{path + QStringLiteral(" already exists.\nDo you want to overwrite it?")};
    EXPECT_EQ(questions, GetParam().before.isEmpty() ? QStringList() : asked);
    if (GetParam().printed) {
        EXPECT_TRUE(pdfText(path).contains(QStringLiteral("Replaced")));
    } else {
        EXPECT_EQ(readFile(path), GetParam().before);
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, ReplacedFileTest,
                         ::testing::Values(ReplacedFile{"no file there", {}, QMessageBox::Yes, true},
                                           ReplacedFile{"answered No", "the return kept", QMessageBox::No, false},
                                           ReplacedFile{"answered Yes", "the return kept", QMessageBox::Yes, true}),
                         RowName());

} // namespace
