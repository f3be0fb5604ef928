#include "Form941Fixture.h"

#include "forms/941/Form941Calculation.h"
#include "forms/941/windows/Form941.h"
#include "forms/941/windows/Form941Print.h"
#include "forms/941/windows/Form941Scenes.h"
#include "platform/UserDefaults.h"
#include "shell/Forms.h"
#include "support/DrivenWindows.h"
#include "support/PdfFiles.h"
#include "support/PrintToPdf.h"
#include "support/TestEnvironment.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

class Form941Test : public Form941Fixture
{
protected:
    void SetUp() override
    {
        Form941Fixture::SetUp();
        register941Scenes();
    }

    static void chooseQuarter(QDialog &window, int quarter)
    {
        window.findChild<QComboBox *>("cboQuarter")->setCurrentIndex(quarter - 1);
    }

    static QCheckBox *box(const QDialog &window, const char *outlet)
    {
        return window.findChild<QCheckBox *>(QLatin1String(outlet));
    }

    // Opens Form 941 on the second quarter and plays `script` in it.
    void openSecondQuarter(const std::function<void(QDialog &)> &script)
    {
        windows.drive("Id_Windows_941", [&](QDialog &window) {
            chooseQuarter(window, 2);
            script(window);
        });
        runModalWindow("Main", "Id_Windows_941");
    }

    DrivenWindows windows;
};

TEST_F(Form941Test, EveryWindowIsMadeByItsSceneIdentifier)
{
    const std::pair<const char *, const char *> scenes[] = {{"Main", "Id_Windows_941"},
                                                            {"Main", "Id_Windows_941Adjustments"},
                                                            {"Main", "Id_Windows_Add941Adjustment"},
                                                            {"Main", "Id_Windows_941_Credit"},
                                                            {"Main", "Id_Windows_941_Deposit"},
                                                            {"Main", "Id_Windows_Part3"},
                                                            {"Views", "Id_Windows_ThirdParty"},
                                                            {"Views", "Id_Windows_Sign"}};
    for (const auto &[storyboard, identifier] : scenes) {
        const std::unique_ptr<QWidget> window(Storyboard::instantiate(storyboard, identifier));
        ASSERT_NE(qobject_cast<QDialog *>(window.get()), nullptr) << identifier;
        EXPECT_EQ(window->objectName(), identifier);
    }
}

// Lines 5c and 5d say "wages & tips", on the screen and to a screen reader alike.
TEST_F(Form941Test, ACaptionWithAnAmpersandShowsAndSaysIt)
{
    openSecondQuarter([](QDialog &window) {
        for (const auto &[outlet, caption] :
             {std::pair{"numericTextBox_TaxableMedicareWages", "5c Taxable Medicare wages & tips (× 0.029)"},
              {"numericTextBox_AdditionalWages",
               "5d Taxable wages & tips subject to Additional Medicare Tax withholding (× 0.009)"}}) {
            QWidget *field = window.findChild<QWidget *>(QLatin1String(outlet));
            ASSERT_NE(field, nullptr) << outlet;
            EXPECT_EQ(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name),
                      QString::fromUtf8(caption));
        }
    });
}

TEST_F(Form941Test, ANewUserAddsAnAdjustmentEditsLine13AndSeesLine14Follow)
{
    payThreeEmployees();
    windows.drive("Id_Windows_941", [&](QDialog &window) {
        EXPECT_EQ(shownText(window, "numericTextBox_Wages"), "0.00"); // quarter 1 first
        chooseQuarter(window, 2);
        EXPECT_EQ(shownText(window, "numericTextBox_NumberOfEmployees"), "3");
        EXPECT_EQ(shownText(window, "numericTextBox_Wages"), "33141.99");
        EXPECT_EQ(shownText(window, "numericTextBox_TotalTaxesAfterAdjustments"), "7862.02");
        EXPECT_EQ(shownText(window, "numericTextBox_BalanceDue"), "7862.02");
        clickOutlet(window, "btnEditAdjustment");
        EXPECT_EQ(shownText(window, "numericTextBox_TotalAdjustments"), "14.97"); // -0.03 + 15.00
        EXPECT_EQ(shownText(window, "numericTextBox_TotalTaxesAfterAdjustments"), "7877.02");
        EXPECT_EQ(shownText(window, "numericTextBox_BalanceDue"), "7877.02");
        clickOutlet(window, "txt13Deposit");
        EXPECT_EQ(shownText(window, "numericTextBox_TotalDepositsForThisQuarter"), "5000.00");
        EXPECT_EQ(shownText(window, "numericTextBox_BalanceDue"), "2877.02");
        EXPECT_EQ(shownText(window, "numericTextBox_Overpayment"), "");
    });
    windows.drive("Id_Windows_941Adjustments", [](QDialog &window) {
        EXPECT_EQ(window.findChild<QTableWidget *>("adjustment")->rowCount(), 1); // the fractions of cents
        clickOutlet(window, "btnAdd");
        EXPECT_EQ(window.findChild<QTableWidget *>("adjustment")->rowCount(), 2);
        EXPECT_EQ(window.findChild<QLineEdit *>("numericTextBox_7bTotal")->text(), "15.00");
        clickOutlet(window, "btnClose");
    });
    windows.drive("Id_Windows_Add941Adjustment", [](QDialog &window) {
        window.findChild<QComboBox *>("flatCombox_AdjustmentType")->setCurrentIndex(1);
        window.findChild<QDateEdit *>("dateTimePicker_AdjustmentDate")->setDate({2023, 5, 10});
        typeInto(window, "numericTextBox_AdjustmentValue", "15");
        clickOutlet(window, "btnAdd");
    });
    windows.drive("Id_Windows_941_Deposit", [](QDialog &window) {
        EXPECT_FALSE(window.findChild<QLineEdit *>("num_13b")->isEnabled());
        EXPECT_TRUE(window.findChild<QLineEdit *>("num_13g")->isHidden());
        typeInto(window, "num_13a", "5000");
        clickOutlet(window, "btnSave");
    });

    Forms page;
    clickOutlet(page, "f941forms");

    EXPECT_EQ(windows.identifiers(),
              (QStringList{"Id_Windows_941", "Id_Windows_941Adjustments", "Id_Windows_Add941Adjustment",
                           "Id_Windows_941_Deposit"}));
    EXPECT_TRUE(alerts.alerts().empty()) << alerts.messages().join(", ").toStdString();
}

TEST_F(Form941Test, TypedLinesAreStoredAndTheReturnRecomputedAtOnce)
{
    payThreeEmployees();
    openSecondQuarter([&](QDialog &window) {
        typeInto(window, "num_5a1col1", "1000");
        EXPECT_EQ(shownText(window, "num_5a1"), "62.00");
        EXPECT_EQ(shownText(window, "numericTextBox_TaxableSocialSecurityWages"), "32141.99");
        typeInto(window, "numericTextBox_5f", "12.5");
        EXPECT_EQ(shownText(window, "numericTextBox_5f"), "12.50");
    });
    const DataTable saved = query("SELECT i5a1, i5f, ERText3 FROM T117 WHERE F9098 = '2023' AND F9099 = '2'");
    EXPECT_EQ(saved.cell(0, 0).text(), "1000.0");
    EXPECT_EQ(saved.cell(0, 1).text(), "12.5");
    EXPECT_EQ(saved.cell(0, 2).text(), "12.5");
}

TEST_F(Form941Test, AFailedSaveSaysSoAndKeepsWhatTheUserTyped)
{
    payThreeEmployees();
    openSecondQuarter([&](QDialog &window) {
        run("DROP TABLE T117");
        typeInto(window, "numericTextBox_5f", "12.5");
        EXPECT_EQ(alerts.messages(), QStringList{"Failed!"});
        EXPECT_EQ(shownText(window, "numericTextBox_5f"), "12.5");
        EXPECT_TRUE(window.isVisible());
    });
}

TEST_F(Form941Test, LineOneAndTheDepositBoxKeepTheUsersChoiceUntilTheQuarterChanges)
{
    payThreeEmployees();
    openSecondQuarter([&](QDialog &window) {
        EXPECT_TRUE(box(window, "checkBox_YouWereMonthlyDepositor")->isChecked());
        typeInto(window, "numericTextBox_NumberOfEmployees", "4");
        clickOutlet(window, "checkBox_YouWereSemiWeeklyDepositor");
        clickOutlet(window, "txt11Credit"); // an editor closes: the return is recomputed
        EXPECT_EQ(shownText(window, "numericTextBox_NumberOfEmployees"), "4");
        EXPECT_TRUE(box(window, "checkBox_YouWereSemiWeeklyDepositor")->isChecked());
        EXPECT_FALSE(box(window, "checkBox_YouWereMonthlyDepositor")->isChecked());
        EXPECT_FALSE(box(window, "checkBox_Line10IsLessThan2500")->isChecked());
        const Form941Return printed = static_cast<Form941 &>(window).printedReturn();
        EXPECT_EQ(printed.employees, "4");
        EXPECT_EQ(printed.depositSchedule, DepositSchedule::Semiweekly);

        chooseQuarter(window, 3);
        chooseQuarter(window, 2);
        EXPECT_EQ(shownText(window, "numericTextBox_NumberOfEmployees"), "3");
        EXPECT_TRUE(box(window, "checkBox_YouWereMonthlyDepositor")->isChecked());
    });
}

TEST_F(Form941Test, ANextDayDepositSelectsScheduleBAndSaysWhy)
{
    addEmployee("555-55-5555", "Eve");
    savePaycheck(biweekly("555-55-5555", secondQuarterPayDates()[2], "200000.00", "40000.00", "9932.40", "2900.00"));
    savePaycheck(biweekly("555-55-5555", secondQuarterPayDates()[3], "200000.00", "40000.00", "0", "4700.00"));
    openSecondQuarter([&](QDialog &window) {
        EXPECT_TRUE(box(window, "checkBox_YouWereSemiWeeklyDepositor")->isChecked());
        EXPECT_FALSE(box(window, "checkBox_YouWereMonthlyDepositor")->isEnabled());
        EXPECT_TRUE(window.findChild<QLabel *>("lbDepositNote")->text().startsWith("On 5/19/2023 the month's taxes"));
    });
}

// After the 100,000 day of May 19 the third quarter opens semiweekly with the
// months blank and Schedule B's days filled; the user may still choose another box.
TEST_F(Form941Test, AfterANextDayDepositALaterQuarterOpensSemiweeklyAndStaysOpenToTheUser)
{
    addEmployee("111-11-1111", "Ann");
    addEmployee("555-55-5555", "Eve");
    savePaycheck(biweekly("555-55-5555", secondQuarterPayDates()[2], "200000.00", "40000.00", "9932.40", "2900.00"));
    savePaycheck(biweekly("555-55-5555", secondQuarterPayDates()[3], "200000.00", "40000.00", "0", "4700.00"));
    savePaycheck(biweekly("111-11-1111", {2023, 8, 11}, "20000.00", "4000.00", "1240.00", "290.00"));
    windows.drive("Id_Windows_941", [&](QDialog &window) {
        chooseQuarter(window, 3);
        EXPECT_TRUE(box(window, "checkBox_YouWereSemiWeeklyDepositor")->isChecked());
        EXPECT_TRUE(box(window, "checkBox_YouWereMonthlyDepositor")->isEnabled());
        EXPECT_TRUE(window.findChild<QLabel *>("lbDepositNote")->text().startsWith("On 5/19/2023 the month's taxes"));
        EXPECT_EQ(shownText(window, "numericTextBox_TaxLiabilityMonth2"), "");
        EXPECT_EQ(shownText(window, "numericTextBox_TaxLiabilityMonthsTotal"), "");
        const Form941Return printed = static_cast<Form941 &>(window).printedReturn();
        EXPECT_EQ(printed.depositSchedule, DepositSchedule::Semiweekly);
        EXPECT_EQ(FormCents::text(printed.days[size_t(*Form941Period(2023, 3).slotOf({2023, 8, 11}))].dValue),
                  "7060.00");

        clickOutlet(window, "checkBox_YouWereMonthlyDepositor");
        EXPECT_EQ(shownText(window, "numericTextBox_TaxLiabilityMonth2"), "7060.00");
        EXPECT_EQ(static_cast<Form941 &>(window).printedReturn().depositSchedule, DepositSchedule::Monthly);
    });
    runModalWindow("Main", "Id_Windows_941");
}

TEST_F(Form941Test, OneRefundBoxAtMost)
{
    payThreeEmployees();
    openSecondQuarter([&](QDialog &window) {
        clickOutlet(window, "checkBox_ApplyToNextReturn");
        clickOutlet(window, "checkBox_SendRefund");
        EXPECT_FALSE(box(window, "checkBox_ApplyToNextReturn")->isChecked());
        EXPECT_TRUE(box(window, "checkBox_SendRefund")->isChecked());
    });
    const DataTable saved = query("SELECT F9102, F9103 FROM T117 WHERE F9099 = '2'");
    EXPECT_EQ(saved.cell(0, 0).text() + saved.cell(0, 1).text(), "01");
}

TEST_F(Form941Test, AWindowWithoutCompanyInformationSaysSoAndCloses)
{
    run("DELETE FROM T101");
    windows.drive("Id_Windows_941", [](QDialog &) { QApplication::processEvents(); });
    runModalWindow("Main", "Id_Windows_941");
    EXPECT_EQ(alerts.messages(), QStringList{"No Company Information"});
    EXPECT_EQ(count("T117"), 0);
}

TEST_F(Form941Test, ClosingThePreparerDesigneeOrSignatureWindowRecomputesNothing)
{
    payThreeEmployees();
    Storyboard::registerScene("Main", "Id_Windows_Preparer", [](QWidget *parent) { return new QDialog(parent); });
    openSecondQuarter([&](QDialog &window) {
        run("DELETE FROM T105");
        for (const char *link : {"btnPaidPreparer", "btnThirdParty", "btnSign"})
            clickOutlet(window, QLatin1String(link));
        EXPECT_EQ(shownText(window, "numericTextBox_Wages"), "33141.99");
    });
    Storyboard::unregisterScene("Main", "Id_Windows_Preparer");
    EXPECT_EQ(windows.identifiers(),
              (QStringList{"Id_Windows_941", "Id_Windows_Preparer", "Id_Windows_ThirdParty", "Id_Windows_Sign"}));
}

// Prints from the window on the second quarter, choosing the radio button of the document.
class Form941PrintTest : public Form941Test
{
protected:
    void printSecondQuarter(const char *document)
    {
        windows.drive("Id_Windows_941Print", [document](QDialog &window) {
            clickOutlet(window, QLatin1String(document));
            clickOutlet(window, "btnReturn");
        });
        openSecondQuarter([](QDialog &window) { clickOutlet(window, "btnPrint"); });
    }

    static int printCount() { return UserDefaults::integerValue("PrintCount"); }
};

TEST_F(Form941PrintTest, ANewUserPrintsTheReturnScheduleBAndTheVoucherThroughThePrintPanel)
{
    payThreeEmployees();
    const std::tuple<const char *, const char *, int> documents[]
        = {{"radioButton_Form941", "form941-from-window.pdf", 3},
           {"radioButton_ScheduleB", "form941-schedule-b-from-window.pdf", 1},
           {"radioButton_PaymentVoucher", "form941-voucher-from-window.pdf", 1}};
    for (const auto &[button, file, pages] : documents) {
        const int before = printCount();
        PrintToPdf pdf(testOutputPath(QLatin1String(file)));
        printSecondQuarter(button);
        EXPECT_EQ(pdf.panelsShown(), 1) << button;
        EXPECT_EQ(pdfPageCount(pdf.path()), pages) << button;
        EXPECT_EQ(pdfPageSize(pdf.path()), QSizeF(612, 792)) << button;
        EXPECT_EQ(printCount(), before + 1) << button;
        EXPECT_TRUE(renderPdfPages(pdf.path()));
    }
    PrintToPdf returnAgain(testOutputPath("form941-from-window.pdf"));
    printSecondQuarter("radioButton_Form941");
    const QString text = pdfText(returnAgain.path());
    EXPECT_TRUE(text.contains("33141")) << text.toStdString();
    EXPECT_TRUE(text.contains("Brindle Bakery"));
    EXPECT_TRUE(alerts.alerts().empty()) << alerts.messages().join(", ").toStdString();
}

TEST_F(Form941PrintTest, CancellingTheChoiceOrThePanelPrintsAndCountsNothing)
{
    payThreeEmployees();
    const int before = printCount();
    PrintToPdf pdf(testOutputPath("form941-cancelled.pdf"));
    windows.drive("Id_Windows_941Print", [](QDialog &window) {
        clickOutlet(window, "radioButton_ScheduleB");
        clickOutlet(window, "btnCancel");
    });
    openSecondQuarter([](QDialog &window) { clickOutlet(window, "btnPrint"); });
    EXPECT_EQ(pdf.panelsShown(), 0);

    pdf.cancelNext();
    printSecondQuarter("radioButton_Form941");
    EXPECT_EQ(pdf.panelsShown(), 1);
    EXPECT_FALSE(QFile::exists(pdf.path()));
    EXPECT_EQ(printCount(), before);
}

TEST_F(Form941PrintTest, AnEinOfOtherThanNineDigitsPrintsNothingAndSaysWhy)
{
    payThreeEmployees();
    run("UPDATE T101 SET EIN = '12-34567'");
    PrintToPdf pdf(testOutputPath("form941-short-ein.pdf"));
    printSecondQuarter("radioButton_PaymentVoucher");
    EXPECT_EQ(pdf.panelsShown(), 0);
    EXPECT_EQ(alerts.messages(), QStringList{"EIN incomplete"});
}

TEST_F(Form941PrintTest, AnOverpaymentNeedsOneOfItsBoxesBeforeTheReturnPrints)
{
    payThreeEmployees();
    Form941Calculation::run(*db, q2, "TX");
    run("UPDATE T117 SET i13a = 9000");
    PrintToPdf pdf(testOutputPath("form941-overpaid.pdf"));
    printSecondQuarter("radioButton_Form941");
    EXPECT_EQ(alerts.messages(), QStringList{"Overpayment"});
    EXPECT_EQ(pdf.panelsShown(), 0);

    windows.drive("Id_Windows_941", [](QDialog &window) {
        chooseQuarter(window, 2);
        clickOutlet(window, "checkBox_SendRefund");
        clickOutlet(window, "btnPrint");
    });
    runModalWindow("Main", "Id_Windows_941");
    EXPECT_EQ(pdf.panelsShown(), 1);
    EXPECT_TRUE(pdfText(pdf.path()).contains("1137")); // 9000.00 - 7862.02
}

TEST(Form941PrintChoiceTest, TheChoiceIsTakenOverByAClickOrReturn)
{
    Form941Print choice;
    choice.show();
    EXPECT_EQ(choice.page, 3);
    clickOutlet(choice, "btnReturn");
    EXPECT_EQ(choice.page, 0);

    Form941Print again;
    again.show();
    clickOutlet(again, "radioButton_ScheduleB");
    clickOutlet(again, "btnCancel");
    EXPECT_EQ(again.page, 1);
}

} // namespace
