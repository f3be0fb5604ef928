/*
 * Drives the 940 window as a user would, from stored paychecks to the printed PDF. Each test
 * stores its paychecks in T105 and then opens the window, which shows the calculated lines at
 * once; it then types or clicks and reads the lines, the recorded alerts and the PDF. Data must be
 * stored before the window opens, and PrintToPdf must exist before the print button is clicked.
 * The cases also cover what has to stop a print: no paychecks, a bad EIN, or quarters that do not
 * add up to the tax.
 */
#include "CompanyFile.h"

#include "forms/940/Form940Lines.h"
#include "forms/940/windows/Form940.h"
#include "forms/940/windows/Form940Scenes.h"
#include "platform/UserDefaults.h"
#include "shell/Forms.h"
#include "support/DrivenWindows.h"
#include "support/PdfFiles.h"
#include "support/PrintToPdf.h"
#include "support/TestEnvironment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

namespace L = Form940Lines;

// A company in California whose employees were paid in 2023, one paycheck in the afternoon.
class Form940Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(company.isReady());
        company.db().execute(QStringLiteral("UPDATE T101 SET CompanyName = 'Acme Tools', EIN = '12-3456789', "
                                            "TradeName = 'Acme', Address1 = '1 Main St', Address2 = 'Suite 2', "
                                            "City = 'Fresno', State = 'CA', ZipCode = '93650'"));
        // Starts the count at zero, so a test can expect exactly 1 after a print and 0 after a
        // cancelled one.
        UserDefaults::setValue(QStringLiteral("PrintCount"), 0);
    }

    // Gives both date columns the same date, so the year does not depend on the date basis.
    // California is the default state, which brings a credit reduction into the figures unless a
    // test passes another.
    void pay(int employee, const char *date, double gross, const char *state = "CA") const
    {
        company.db().execute(QStringLiteral("INSERT INTO T105 (EID, SSN, DateEndPeriod, DateSubmitted, S118, F115, "
                                            "WHState) VALUES (?, ?, ?, ?, ?, 'True', ?)"),
                             {employee, QStringLiteral("111-11-%1").arg(employee, 4, 10, QLatin1Char('0')),
                              QString::fromLatin1(date), QString::fromLatin1(date), gross, QString::fromLatin1(state)});
    }

    std::unique_ptr<Form940> open() const { return std::make_unique<Form940>(); }

    // Members are built in this order and destroyed in reverse, so `home` is there before the
    // company and outlives it. Keep it first.
    TemporaryHome home;
    RecordedAlerts alerts;
    CompanyFile company;
};

} // namespace

TEST_F(Form940Test, OpensOnTheYearsPaychecksWhateverTheHour)
{
    pay(1, "2023-03-15 14:30:00", 5000);
    pay(1, "2023-06-15 09:00:00", 4000);
    auto window = open();
    EXPECT_EQ(shownText(*window, L::line3), "9000.00");
    EXPECT_EQ(shownText(*window, L::line5), "2000.00");
    EXPECT_EQ(shownText(*window, L::line8), "42.00");
    EXPECT_EQ(shownText(*window, L::line11), "42.00"); // California's 0.6% credit reduction of 7,000
    EXPECT_EQ(shownText(*window, L::stateLetter1), "C");
    // Ticked by the program, because the wages were paid in a credit reduction state.
    EXPECT_TRUE(window->findChild<QCheckBox *>(QStringLiteral("checkBox_part1_2"))->isChecked());
    EXPECT_TRUE(alerts.alerts().empty());
}

// A California, New York and Texas employer with a section 125 health plan:
// 1a blank and 1b ticked, the plan's deductions on line 4 with 4a ticked.
TEST_F(Form940Test, AMultiStateEmployerWithACafeteriaPlanTicksOneBAndFourA)
{
    company.db().execute(QStringLiteral("UPDATE T102 SET Enabled = 1 WHERE ID = 1")); // Health Insurance, before FICA
    pay(1, "2023-03-15 14:30:00", 6800, "CA");
    pay(2, "2023-03-15 14:30:00", 6800, "NY");
    pay(3, "2023-03-15 14:30:00", 6800, "TX");
    company.db().execute(QStringLiteral("UPDATE T105 SET S1241 = 425"));
    auto window = open();
    EXPECT_EQ(shownText(*window, L::stateLetter1), "");
    EXPECT_EQ(shownText(*window, L::stateLetter2), "");
    EXPECT_TRUE(isOn(*window, "checkBox_part1_1b"));
    EXPECT_TRUE(isOn(*window, "checkBox_part1_2"));
    EXPECT_TRUE(isOn(*window, "checkBox_Part2_Exemption_FringeBenefits"));
    EXPECT_FALSE(isOn(*window, "checkBox_Part2_Exemption_DependentCare"));
    EXPECT_EQ(shownText(*window, L::line3), "20400.00");
    EXPECT_EQ(shownText(*window, L::line4), "1275.00");
    EXPECT_EQ(shownText(*window, L::line7), "19125.00");
    EXPECT_EQ(shownText(*window, L::line8), "114.75");
    EXPECT_EQ(shownText(*window, L::line11), "76.50"); // 0.6% of California's and New York's 12,750

    // Line 9 ticked: no state credit to reduce.
    clickOutlet<QCheckBox>(*window, QStringLiteral("checkBox_Part3_AllTaxableFUTAExcludedFromStateUnemploymentTax"));
    EXPECT_EQ(shownText(*window, L::line11), "0.00");
    EXPECT_EQ(shownText(*window, L::line12), "1147.50"); // 6.0% of line 7
}

TEST_F(Form940Test, RaisingLineSixteenAWarnsAndPrintsNothing)
{
    for (int employee = 1; employee <= 20; ++employee)
        pay(employee, "2023-02-15 12:00:00", 10000, "TX");
    auto window = open();
    ASSERT_EQ(shownText(*window, L::line16a), "840.00");
    PrintToPdf pdf(testOutputPath(QStringLiteral("form940-refused.pdf")));
    typeInto(*window, QLatin1String(L::line16a), QStringLiteral("841"));
    EXPECT_EQ(shownText(*window, L::line17), "841.00");
    clickOutlet<QPushButton>(*window, QStringLiteral("btnPrint"));
    ASSERT_EQ(alerts.messages(), QStringList{"Warning"});
    EXPECT_EQ(alerts.alerts()[0].informativeText,
              "Total tax liability for the year (line 17) must equal Total FUTA tax after adjustments (line 12).");
    // The check comes before the print panel, so the user is never asked for a printer for a
    // return that cannot be printed.
    EXPECT_EQ(pdf.panelsShown(), 0);
}

TEST_F(Form940Test, NoPaycheckOrABadEinPrintsNothing)
{
    {
        // In a scope of its own, so this window and its PDF are gone before the second half sets
        // up another pair.
        auto window = open();
        PrintToPdf pdf(testOutputPath(QStringLiteral("form940-empty.pdf")));
        clickOutlet<QPushButton>(*window, QStringLiteral("btnPrint"));
        EXPECT_EQ(pdf.panelsShown(), 0);
    }
    // With a paycheck stored, the EIN of seven digits is the one reason left to refuse.
    pay(1, "2023-02-15 12:00:00", 1000);
    company.db().execute(QStringLiteral("UPDATE T101 SET EIN = '12-34567'"));
    auto window = open();
    PrintToPdf pdf(testOutputPath(QStringLiteral("form940-bad-ein.pdf")));
    clickOutlet<QPushButton>(*window, QStringLiteral("btnPrint"));
    EXPECT_EQ(pdf.panelsShown(), 0);
    // `alerts` belongs to the fixture and gathers the messages of both windows, in the order they
    // were raised.
    ASSERT_EQ(alerts.alerts().size(), 2u);
    EXPECT_TRUE(alerts.alerts()[0].informativeText.contains("no paycheck in 2023"));
    EXPECT_TRUE(alerts.alerts()[1].informativeText.contains("nine digits"));
}

// The return printed through the print panel: four sheets, the EIN as nine
// digits and split in two, typed cents split from the shown text, California's
// credit reduction in the fourth quarter.
TEST_F(Form940Test, PrintsTheFourPagesWithTheirValues)
{
    for (int employee = 1; employee <= 10; ++employee)
        pay(employee, "2023-03-15 14:30:00", 9000);
    auto window = open();
    typeInto(*window, QLatin1String(L::line13), QStringLiteral("12.5"));
    window->findChild<QCheckBox *>(QStringLiteral("checkBox_TypeOfReturn_Final"))->setChecked(true);
    PrintToPdf pdf(testOutputPath(QStringLiteral("form940.pdf")));
    clickOutlet<QPushButton>(*window, QStringLiteral("btnPrint"));
    ASSERT_TRUE(alerts.alerts().empty()) << alerts.messages().join(',').toStdString();
    // Fatal on purpose: the pages are read by number below, which has no point unless all four are
    // there.
    ASSERT_EQ(pdfPageCount(pdf.path()), 4);
    // US Letter in points, 8.5 × 72 by 11 × 72.
    EXPECT_EQ(pdfPageSize(pdf.path()), QSizeF(612, 792));
    EXPECT_EQ(UserDefaults::integerValue(QStringLiteral("PrintCount")), 1);
    renderPdfPages(pdf.path());

    const QString page1 = pdfPageText(pdf.path(), 1);
    // Looked for one at a time, since page 1 prints the EIN as separate digits and not as one run
    // of text. Pages 2 and 3 carry its last seven digits together.
    for (const char *digit : {"1", "2", "3", "4", "5", "6", "7", "8", "9"})
        EXPECT_TRUE(page1.contains(QLatin1String(digit)));
    EXPECT_TRUE(page1.contains("Acme Tools"));
    EXPECT_TRUE(page1.contains("90000")); // line 3
    EXPECT_TRUE(page1.contains("420"));   // line 8 and line 11: 70,000 × 0.6%
    EXPECT_TRUE(page1.contains("12"));    // line 13 as typed, "12.5": 12 and 50
    EXPECT_TRUE(page1.contains("50"));
    EXPECT_TRUE(page1.contains("X"));
    const QString page2 = pdfPageText(pdf.path(), 2);
    EXPECT_TRUE(page2.contains("3456789"));
    EXPECT_TRUE(page2.contains("840")); // line 17 = line 12
    const QString page3 = pdfPageText(pdf.path(), 3);
    EXPECT_TRUE(page3.contains("3456789"));
    EXPECT_TRUE(page3.contains("1 Main St Suite 2"));
    EXPECT_TRUE(page3.contains("Fresno CA 93650"));
    EXPECT_TRUE(pdfFonts(pdf.path()).contains("LiberationSans"));
}

TEST_F(Form940Test, CancelledPrintCountsNothing)
{
    pay(1, "2023-02-15 12:00:00", 1000);
    auto window = open();
    PrintToPdf pdf(testOutputPath(QStringLiteral("form940-cancelled.pdf")));
    // Must come before the click, as it decides how the next print panel ends. The panel is still
    // shown once; what must not happen is the count going up or a file being written.
    pdf.cancelNext();
    clickOutlet<QPushButton>(*window, QStringLiteral("btnPrint"));
    EXPECT_EQ(pdf.panelsShown(), 1);
    EXPECT_EQ(UserDefaults::integerValue(QStringLiteral("PrintCount")), 0);
    EXPECT_FALSE(QFile::exists(pdf.path()));
}

// As a user does it: the Forms page's 940 button opens the return for 2023;
// a line is changed and the return printed through the print panel.
TEST_F(Form940Test, FromTheFormsPageALineIsChangedAndTheReturnPrinted)
{
    pay(1, "2023-05-15 16:00:00", 6000);
    registerForm940Scenes();
    Forms page;
    PrintToPdf pdf(testOutputPath(QStringLiteral("form940-from-forms-page.pdf")));
    QString yearShown;
    QString balanceDue;
    DrivenWindows windows;
    // Set before the click that opens the dialog, because the handler runs while the dialog is
    // open. What it reads is copied into the strings above, so the checks after the click do not
    // need the dialog any more.
    windows.drive([&](QDialog &dialog) {
        yearShown = dialog.findChild<QComboBox *>(QStringLiteral("cboYear"))->currentText();
        typeInto(dialog, QLatin1String(L::line13), QStringLiteral("10"));
        balanceDue = dialog.findChild<QLineEdit *>(QLatin1String(L::line14))->text();
        clickOutlet<QPushButton>(dialog, QStringLiteral("btnPrint"));
    });
    clickOutlet<QPushButton>(page, QStringLiteral("f940forms"));
    EXPECT_EQ(windows.identifiers(), QStringList{"Id_Windows_Form940"});
    EXPECT_EQ(yearShown, "2023");
    EXPECT_EQ(balanceDue, "62.00"); // 36.00 of FUTA tax and 36.00 of credit reduction, less 10.00
    EXPECT_EQ(pdfPageCount(pdf.path()), 4);
    EXPECT_TRUE(pdfPageText(pdf.path(), 1).contains("62"));
}
