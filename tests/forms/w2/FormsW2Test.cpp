#include "WageStatementFixture.h"

#include "forms/w2/FormsW2.h"
#include "support/PdfFiles.h"
#include "support/PrintToPdf.h"
#include "support/TestEnvironment.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

class FormsW2Test : public WageStatementFixture
{
protected:
    static QString text(const FormsW2 &window, const char *outlet)
    {
        return window.findChild<QLineEdit *>(QLatin1String(outlet))->text();
    }

    // Prints the shown employee's W-2 on the chosen paper and copy; the PDF's text.
    static QString print(FormsW2 &window, const char *file, bool preprinted, const QString &copy = {})
    {
        window.findChild<QRadioButton *>(preprinted ? "radioButton_Preformatted" : "radioButton_Blank")->click();
        if (!copy.isEmpty())
            window.findChild<QComboBox *>("cb_BCT")->setCurrentText(copy);
        PrintToPdf pdf(testOutputPath(QLatin1String(file)));
        clickOutlet<QPushButton>(window, QStringLiteral("btnPrint"));
        EXPECT_EQ(pdfPageCount(pdf.path()), 1) << file;
        EXPECT_EQ(pdfPageSize(pdf.path()), QSizeF(612, 792)) << file;
        renderPdfPages(pdf.path());
        return pdfText(pdf.path());
    }

    TemporaryHome home;
    RecordedAlerts alerts;
};

} // namespace

TEST_F(FormsW2Test, OpensOnTheFirstEmployeeAndTheDefaultPaper)
{
    company.db().execute(QStringLiteral("DELETE FROM T116"));
    FormsW2 window;
    auto *employees = window.findChild<QComboBox *>("cboEmployee");
    ASSERT_EQ(employees->count(), 2);
    EXPECT_EQ(employees->itemText(0), "Ann Able (111-11-1111)");
    EXPECT_EQ(text(window, "ntb_WAGES"), "210000.00");
    EXPECT_TRUE(window.findChild<QRadioButton *>("radioButton_Blank")->isChecked());
    EXPECT_EQ(window.findChild<QComboBox *>("cb_BCT")->currentText(), "Copy B-Employee Federal");
    EXPECT_FALSE(window.findChild<QLineEdit *>("ntb_HOV")->isEnabled());
    EXPECT_FALSE(window.findChild<QLineEdit *>("CompanyName")->isEnabled());
    EXPECT_TRUE(window.findChild<QPushButton *>("btnPrint")->isEnabled());
}

TEST_F(FormsW2Test, AnEmployeeWithoutPaychecksHasNothingToPrint)
{
    company.db().execute(QStringLiteral("INSERT INTO T103 (SSN, FName, LName) VALUES ('333-33-3333', 'Aaron', 'Unpaid')"));
    FormsW2 window;
    EXPECT_EQ(window.findChild<QComboBox *>("cboEmployee")->currentText(), "Aaron Unpaid (333-33-3333)");
    EXPECT_FALSE(window.findChild<QPushButton *>("btnPrint")->isEnabled());
}

// As a user does it: an employee's W-2 printed on blank paper, four-up and on pre-printed forms.
TEST_F(FormsW2Test, PrintsOnTheThreePapers)
{
    FormsW2 window;
    const QString blank = print(window, "w2-blank.pdf", false);
    EXPECT_TRUE(blank.contains("210000.00"));
    EXPECT_TRUE(blank.contains("111-11-1111"));
    EXPECT_TRUE(blank.contains("Copy B-To Be Filed With Employee's FEDERAL Tax Return."));

    const QString fourUp = print(window, "w2-four-up.pdf", false, QStringLiteral("Copies in one page (4-up format)"));
    EXPECT_EQ(fourUp.count("Form W-2 Wage and Tax Statement"), 4);
    EXPECT_EQ(fourUp.count("210000.00"), 12);   // boxes 1, 5 and 16 of each copy
    EXPECT_TRUE(fourUp.contains("penalty/other sanction may be imposed"));

    const QString preprinted = print(window, "w2-preprinted.pdf", true);
    EXPECT_TRUE(preprinted.contains("210000.00"));
    EXPECT_FALSE(preprinted.contains("Copy B"));
}
