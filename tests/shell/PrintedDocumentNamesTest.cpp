// Every print button of the program, pressed as a user does: the print panel
// that shows (the system's own, offscreen) names the print job after what is
// printed and proposes that name as the file of Print to File, in the user's
// documents folder.
#include "checks/windows/AccountSetUpController.h"
#include "checks/windows/CheckListViewController.h"
#include "checkwriter/WrittenChecks.h"
#include "checkwriter/windows/MiscCheckListViewController.h"
#include "shell/ProgramScenes.h"
#include "support/CheckCompany.h"
#include "support/CompanyFixture.h"
#include "support/DrivenWindows.h"
#include "support/ListClicks.h"
#include "support/RowName.h"
#include "support/ShownPrintPanel.h"
#include "support/TestEnvironment.h"
#include "widgets/ListTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

// Presses the print button of a page of the main window.
template <typename Page> void printPage(const char *button, const std::function<void(Page &)> &choose = {})
{
    Page page;
    page.resize(900, 500);
    page.show();
    if (choose)
        choose(page);
    clickOutlet<QPushButton>(page, QLatin1String(button));
}

void tickFirstPaycheck(CheckListViewController &page)
{
    ListClicks::waitUntilFilled(*page.table());
    ListClicks::tick(*page.table(), 0);
}

void tickEveryWrittenCheck(MiscCheckListViewController &page)
{
    clickOutlet<QPushButton>(page, QStringLiteral("selectAllButton"));
}

// Opens the window of the scene, lets `choose` set it up, then presses its print button.
void printWindow(DrivenWindows &windows, const char *storyboard, const char *scene, const char *button,
                 const std::function<void(QDialog &)> &choose = {})
{
    windows.drive(QLatin1String(scene), [choose, button](QDialog &window) {
        if (choose)
            choose(window);
        clickOutlet<QPushButton>(window, QLatin1String(button));
    });
    runModalWindow(QLatin1String(storyboard), QLatin1String(scene));
}

void pickItem(QDialog &window, const char *list, int index)
{
    window.findChild<QComboBox *>(QLatin1String(list))->setCurrentIndex(index);
}

// Form 941 of the first quarter, the document chosen by its radio button.
void printForm941(DrivenWindows &windows, const char *document)
{
    windows.drive(QStringLiteral("Id_Windows_941Print"), [document](QDialog &choice) {
        clickOutlet(choice, QLatin1String(document));
        clickOutlet(choice, QStringLiteral("btnReturn"));
    });
    printWindow(windows, "Main", "Id_Windows_941", "btnPrint",
                [](QDialog &window) { pickItem(window, "cboQuarter", 0); });
}

struct PrintedDocument {
    const char *name;
    std::function<void(DrivenWindows &windows)> print;
    const char *document; // the print job's name
    const char *file;     // proposed in the documents folder
};

void PrintTo(const PrintedDocument &row, std::ostream *out)
{
    *out << row.name;
}

// Ann Baker paid once, on March 7, 2023, by a company with a bank, an EIN and
// one written check on March 10; today is March 15, 2023, and the lists show
// the month up to today.
class PrintedDocumentNamesTest : public ::testing::TestWithParam<PrintedDocument>
{
protected:
    void SetUp() override
    {
        registerProgramScenes();
        company.db().execute(
            QStringLiteral("UPDATE T101 SET CompanyName = 'Brindle Works LLC', EIN = '12-3456789', State = 'ME'"));
        EmployeeRecord ann;
        ann.ssn = QStringLiteral("123-45-6789");
        insertEmployee(company.db(), ann);
        company.savePaycheck();
        Check rent;
        rent.checkNumber = WrittenChecks::currentCheckNumber(company.db());
        rent.payee = rent.payeeName = QStringLiteral("Harbor Rentals");
        rent.amount = 125.40;
        rent.date = QDateTime(QDate(2023, 3, 10), QTime(12, 0));
        WrittenChecks::insertNew(company.db(), rent);
    }
    HeldClock clock{QDateTime(QDate(2023, 3, 15), QTime(9, 30))};
    TemporaryHome home;
    RecordedAlerts alerts;
    CheckCompany company;
    DrivenWindows windows;
};

TEST_P(PrintedDocumentNamesTest, ThePrintPanelIsNamedAfterWhatIsPrinted)
{
    const ShownPrintPanel panel;

    GetParam().print(windows);

    EXPECT_EQ(alerts.messages(), QStringList());
    ASSERT_EQ(panel.proposals().size(), 1u);
    EXPECT_EQ(panel.proposals()[0].jobName, QString::fromUtf8(GetParam().document));
    EXPECT_EQ(panel.proposals()[0].fileName, home.documents() + QLatin1Char('/') + QString::fromUtf8(GetParam().file));
}

INSTANTIATE_TEST_SUITE_P(
    Callers, PrintedDocumentNamesTest,
    ::testing::Values(
        PrintedDocument{"paychecks",
                        [](DrivenWindows &) { printPage<CheckListViewController>("printButton", tickFirstPaycheck); },
                        "Paychecks 2023-03-15", "Paychecks 2023-03-15.pdf"},
        PrintedDocument{
            "pay stubs",
            [](DrivenWindows &) { printPage<CheckListViewController>("printNoStubButton", tickFirstPaycheck); },
            "Pay Stubs 2023-03-15", "Pay Stubs 2023-03-15.pdf"},
        PrintedDocument{
            "written checks",
            [](DrivenWindows &) { printPage<MiscCheckListViewController>("printButton", tickEveryWrittenCheck); },
            "Written Checks 2023-03-15", "Written Checks 2023-03-15.pdf"},
        PrintedDocument{"check alignment",
                        [](DrivenWindows &) { printPage<AccountSetUpController>("printAligmentButton"); },
                        "Check Alignment", "Check Alignment.pdf"},
        PrintedDocument{"a report of a quarter",
                        [](DrivenWindows &windows) {
                            printWindow(windows, "Report", "Id_Windows_EmployeeDetail", "printButton",
                                        [](QDialog &window) { pickItem(window, "cboQuarter", 1); });
                        },
                        "Employee Detail 2023 Q2", "Employee Detail 2023 Q2.pdf"},
        PrintedDocument{"a report of a month",
                        [](DrivenWindows &windows) {
                            printWindow(windows, "Report", "Id_Windows_EmployeeSummary", "printButton",
                                        [](QDialog &window) {
                                            clickOutlet(window, QStringLiteral("ckMonth"));
                                            clickOutlet(window, QStringLiteral("ckQuarter"));
                                            pickItem(window, "cboMonth", 1);
                                        });
                        },
                        "Employee Summary 2023-02", "Employee Summary 2023-02.pdf"},
        PrintedDocument{"a report of the month up to today",
                        [](DrivenWindows &windows) {
                            printWindow(windows, "Report", "Id_Windows_EmployeeWorkHours", "printButton");
                        },
                        "Employee Wages and Work Hours 2023-02-15 to 2023-03-15",
                        "Employee Wages and Work Hours 2023-02-15 to 2023-03-15.pdf"},
        PrintedDocument{
            "a report of a year",
            [](DrivenWindows &windows) { printWindow(windows, "Report", "Id_Windows_EmployerYearly", "printButton"); },
            "Employer Yearly Summary 2023", "Employer Yearly Summary 2023.pdf"},
        PrintedDocument{
            "a report without a period",
            [](DrivenWindows &windows) { printWindow(windows, "Report", "Id_Windows_DeferedSS", "printButton"); },
            "Deferred Social Security Tax", "Deferred Social Security Tax.pdf"},
        PrintedDocument{"a report whose title holds a slash",
                        [](DrivenWindows &windows) { printWindow(windows, "Report", "Id_Windows_GT", "printButton"); },
                        "General Tax/Expense Calculator 2023-02-15 to 2023-03-15",
                        "General Tax-Expense Calculator 2023-02-15 to 2023-03-15.pdf"},
        PrintedDocument{
            "the written checks' report",
            [](DrivenWindows &windows) { printWindow(windows, "Report", "Id_Windows_MISC", "printButton"); },
            "Misc. Check Payments 2023-02-15 to 2023-03-15", "Misc. Check Payments 2023-02-15 to 2023-03-15.pdf"},
        PrintedDocument{"the 941 report",
                        [](DrivenWindows &windows) {
                            printWindow(windows, "Report", "Id_Report_941", "printButton",
                                        [](QDialog &window) { pickItem(window, "cboQuarter", 1); });
                        },
                        "Form 941 Report 2023 Q2", "Form 941 Report 2023 Q2.pdf"},
        PrintedDocument{"form 941", [](DrivenWindows &windows) { printForm941(windows, "radioButton_Form941"); },
                        "Form 941 2023 Q1", "Form 941 2023 Q1.pdf"},
        PrintedDocument{"schedule b", [](DrivenWindows &windows) { printForm941(windows, "radioButton_ScheduleB"); },
                        "Form 941 Schedule B 2023 Q1", "Form 941 Schedule B 2023 Q1.pdf"},
        PrintedDocument{"the 941 payment voucher",
                        [](DrivenWindows &windows) { printForm941(windows, "radioButton_PaymentVoucher"); },
                        "Form 941-V 2023 Q1", "Form 941-V 2023 Q1.pdf"},
        PrintedDocument{"form 940",
                        [](DrivenWindows &windows) { printWindow(windows, "Main", "Id_Windows_Form940", "btnPrint"); },
                        "Form 940 2023", "Form 940 2023.pdf"},
        PrintedDocument{"a w-2",
                        [](DrivenWindows &windows) { printWindow(windows, "Main", "Id_Windows_W2", "btnPrint"); },
                        "W-2 Ann Baker 2023", "W-2 Ann Baker 2023.pdf"},
        PrintedDocument{"the w-3",
                        [](DrivenWindows &windows) { printWindow(windows, "Main", "Id_Window_W3", "btnPrint"); },
                        "W-3 2023", "W-3 2023.pdf"}),
    RowName());

} // namespace
