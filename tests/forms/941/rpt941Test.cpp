#include "Form941Fixture.h"

#include "forms/941/Form941Report.h"
#include "forms/941/windows/Form941Scenes.h"
#include "forms/941/windows/rpt941.h"
#include "print/PageLabel.h"
#include "support/DrivenWindows.h"
#include "support/PageLabelText.h"
#include "support/PdfFiles.h"
#include "support/PrintToPdf.h"
#include "support/TestEnvironment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>

#include <gtest/gtest.h>

namespace {

class rpt941Test : public Form941Fixture
{
protected:
    void SetUp() override
    {
        Form941Fixture::SetUp();
        register941Scenes();
    }

    Form941ReportFigures quarter(int q) const
    {
        const QDate first(2023, 3 * q - 2, 1);
        return Form941ReportFigures::compute(*db, {first, first.addMonths(3).addDays(-1)});
    }

    static const PageScene &pageOf(const QDialog &window) { return static_cast<const rpt941 &>(window).page(); }

    DrivenWindows windows;
};

TEST_F(rpt941Test, TheSecondQuarterSumsTheFixturesPaychecks)
{
    payThreeEmployees();
    const Form941ReportFigures q2Figures = quarter(2);
    EXPECT_EQ(q2Figures.employees, 3);
    EXPECT_DOUBLE_EQ(q2Figures.incomeTax, 2791.32);
    EXPECT_DOUBLE_EQ(q2Figures.socialSecurity, 4109.56); // 2 × 2054.78
    EXPECT_DOUBLE_EQ(q2Figures.medicare, 961.10);        // 2 × 480.55
    EXPECT_DOUBLE_EQ(q2Figures.payment, 7861.98);
    EXPECT_EQ(quarter(3).employees, 0);
}

TEST_F(rpt941Test, APaycheckStoredAtTheNextDaysMidnightCountsInTheNextQuarterOnly)
{
    addEmployee("111-11-1111", "Ann");
    PaycheckFigures midnight = biweekly("111-11-1111", {2023, 7, 1}, "2000.00", "180.00", "124.00", "29.00");
    midnight.time = QStringLiteral("00:00:00");
    savePaycheck(midnight);
    EXPECT_EQ(quarter(2).employees, 0);
    EXPECT_DOUBLE_EQ(quarter(3).incomeTax, 180.00);
}

TEST_F(rpt941Test, LargeTotalsKeepTheirCents)
{
    addEmployee("111-11-1111", "Ann");
    savePaycheck(biweekly("111-11-1111", {2023, 5, 5}, "6000000.00", "1234567.89", "0", "0"));
    const PageScene page = Form941ReportPage::make(quarter(2)).take();
    EXPECT_EQ(page.find<PageLabel>("FederalIncomeTax")->text, "$1,234,567.89");
}

TEST_F(rpt941Test, ANewUserPicksTheSecondQuarterAndPrintsTheReport)
{
    payThreeEmployees();
    PrintToPdf pdf(testOutputPath("form941-report.pdf"));
    windows.drive("Id_Report_941", [](QDialog &window) {
        EXPECT_TRUE(window.findChild<QCheckBox *>("ckQuarter")->isChecked());
        EXPECT_FALSE(window.findChild<QComboBox *>("cboMonth")->isEnabled());
        EXPECT_EQ(labelText(pageOf(window), "daterange"), "2023-06-10 - 2023-07-10"); // the month up to today
        window.findChild<QComboBox *>("cboQuarter")->setCurrentIndex(1);
        EXPECT_EQ(window.findChild<QDateEdit *>("datePickerFrom")->date(), QDate(2023, 4, 1));
        EXPECT_EQ(labelText(pageOf(window), "daterange"), "2023-04-01 - 2023-06-30");
        EXPECT_EQ(labelText(pageOf(window), "CompanyName"), "Brindle Bakery");
        EXPECT_EQ(labelText(pageOf(window), "EIN"), "12-3456789");
        EXPECT_EQ(labelText(pageOf(window), "EmployeeNumber"), "3");
        EXPECT_EQ(labelText(pageOf(window), "PaymentAmount"), "$7,861.98");
        EXPECT_EQ(labelText(pageOf(window), "SocialSecurity"), "$4,109.56");
        EXPECT_EQ(labelText(pageOf(window), "Medicare"), "$961.10");
        EXPECT_EQ(labelText(pageOf(window), "FederalIncomeTax"), "$2,791.32");
        clickOutlet(window, "printButton");
    });
    runModalWindow("Report", "Id_Report_941");
    EXPECT_EQ(pdfPageCount(pdf.path()), 1);
    EXPECT_TRUE(pdfText(pdf.path()).contains("$7,861.98"));
    EXPECT_TRUE(pdfText(pdf.path()).contains("Page 1 of 1"));
    EXPECT_EQ(crowdedWords(pdf.path()), "");
    EXPECT_TRUE(renderPdfPages(pdf.path()));
}

TEST_F(rpt941Test, WithNeitherBoxTheYearListLeavesTheWholeTaxYear)
{
    windows.drive("Id_Report_941", [](QDialog &window) {
        clickOutlet(window, "ckQuarter");
        window.findChild<QComboBox *>("cboYear")->setCurrentIndex(1);
        EXPECT_EQ(labelText(pageOf(window), "daterange"), "2023-01-01 - 2023-12-31");
        clickOutlet(window, "ckMonth");
        EXPECT_TRUE(window.findChild<QComboBox *>("cboMonth")->isEnabled());
        window.findChild<QComboBox *>("cboMonth")->setCurrentIndex(1);
        EXPECT_EQ(labelText(pageOf(window), "daterange"), "2022-02-01 - 2022-02-28");
    });
    runModalWindow("Report", "Id_Report_941");
}

} // namespace
