/*
 * Checks the layout of the printed 940 with the values most likely to collide with the art. One
 * return with long amounts and many marks is laid out on letter paper, written to a PDF, and each
 * sheet is searched for values that touch the printed form. A change to the positions of fields or
 * to the art shows up here as a list of page and value.
 */
#include "FormArtClearance.h"

#include "forms/940/Form940Lines.h"
#include "forms/940/Form940Pages.h"
#include "print/PrintInfo.h"
#include "support/CoreTestEnvironment.h"
#include "support/PdfFiles.h"

#include <gtest/gtest.h>

namespace {

namespace L = Form940Lines;

// Every line as wide as a large employer's, every box ticked.
Form940PrintData fullReturn()
{
    // Filled directly, not calculated, so the lines need not agree with one another; only their
    // width matters. W and V are broad letters for the two state boxes.
    Form940PrintData form;
    for (const char *line :
         {L::line3, L::line4, L::line5, L::line6, L::line7, L::line8, L::line9, L::line10, L::line11, L::line12,
          L::line13, L::line14, L::line15, L::line16a, L::line16b, L::line16c, L::line16d, L::line17})
        form.lines.insert(QLatin1String(line), QStringLiteral("8888888.88"));
    form.lines.insert(QLatin1String(L::stateLetter1), QStringLiteral("W"));
    form.lines.insert(QLatin1String(L::stateLetter2), QStringLiteral("V"));
    for (const char *box :
         {"checkBox_TypeOfReturn_Amended", "checkBox_TypeOfReturn_SuccessorEmployer",
          "checkBox_TypeOfReturn_NoPayments", "checkBox_TypeOfReturn_Final", "checkBox_part1_1b", "checkBox_part1_2",
          "checkBox_Part2_Exemption_FringeBenefits", "checkBox_Part2_Exemption_GroupTermLifeInsuracne",
          "checkBox_Part2_Exemption_Retirement", "checkBox_Part2_Exemption_DependentCare",
          "checkBox_Part2_Exemption_Other", "checkBox_Part4_ApplyToNextReturn", "checkBox_Part4_SendRefund"})
        form.marks.insert(QLatin1String(box));
    form.companyName = QStringLiteral("Brindle Bakery and Cafe");
    form.ein = QStringLiteral("12-3456789");
    form.tradeName = QStringLiteral("Brindle Breads");
    form.address1 = QStringLiteral("1200 Mill Lane");
    form.address2 = QStringLiteral("Suite 400");
    form.city = QStringLiteral("Sacramento");
    form.state = QStringLiteral("CA");
    form.zipCode = QStringLiteral("95814");
    form.preparer = {{"PName", "Sam Ledger"}, {"FName", "Ledger & Co"},  {"Address", "9 Elm St"},
                     {"City", "Austin"},      {"State", "TX"},           {"PTIN", "P01234567"},
                     {"EIN", "98-7654321"},   {"Phone", "512-555-0123"}, {"Zip", "78702"}};
    return form;
}

// Every figure and mark of the four pages stands clear of the borders,
// dividers and captions of the art.
TEST(Form940PagesTest, EveryValueStandsClearOfTheArt)
{
    std::vector<PageScene> sheets = Form940Pages::make(fullReturn(), PrintInfo::letter());
    ASSERT_EQ(sheets.size(), 4u);
    // The PDF gets a set of sheets of its own, and those in `sheets` are kept for the search
    // below. The file also lets a person look at the result.
    EXPECT_TRUE(printSheets(Form940Pages::make(fullReturn(), PrintInfo::letter()),
                            testOutputPath(QStringLiteral("form940-full.pdf"))));
    // Collected over all pages and compared once at the end, so a single failure names every value
    // that touches instead of stopping at the first. Pages are numbered from 1.
    QStringList touching;
    for (size_t page = 0; page < sheets.size(); ++page) {
        for (const QString &value : valuesTouchingArt(sheets[page]))
            touching.append(QStringLiteral("page %1: %2").arg(page + 1).arg(value));
    }
    EXPECT_EQ(touching.join(QLatin1Char('\n')).toStdString(), "");
}

} // namespace
