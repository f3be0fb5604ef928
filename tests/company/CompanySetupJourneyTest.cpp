// A new user's way through company setup in the running program: the main window's
// menu rows show the pages of the current company, the new-company wizard makes
// and selects a company, every page then shows it, and its first paycheck uses its rates.
#include "SetupWindowFixture.h"

#include "paycheck/windows/PaycheckScenes.h"
#include "platform/NotificationCenter.h"
#include "platform/Notifications.h"
#include "shell/AppDelegate.h"
#include "shell/MainViewController.h"
#include "store/CompanyConnections.h"
#include "store/Globals.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// Each test starts from a company that differs from Acme Tools in every value compared later, then
// works one long-lived main window. A page that kept its old contents after the switch would
// therefore show First Co's values and fail.
class CompanySetupJourneyTest : public SetupWindowFixture
{
protected:
    void SetUp() override
    {
        SetupWindowFixture::SetUp();
        registerPaycheckScenes();
        // Name and rate are chosen to clash with the wizard's: First Co against Acme Tools, 1.5
        // against 2.7. Row 2 of T102, enabled next, is the one the ck401K box shows.
        run(QStringLiteral("UPDATE T101 SET CompanyName = 'First Co', State = 'KY', EIN = '11-1111111', S116 = 1.5"));
        run(QStringLiteral("UPDATE T102 SET Enabled = 1 WHERE ID = 2"));
        run(QStringLiteral("UPDATE T201 SET Description = 'Extra Hours' WHERE ID = 2"));
        // Built after the updates above, so whatever the window reads while it is constructed is
        // already First Co's data. It must also be shown, because Qt reports a child of a hidden
        // window as not visible and choose() would fail.
        view = std::make_unique<MainViewController>();
        view->resize(1100, 700);
        view->show();
    }

    // The page the menu row shows, found as the user sees it: visible in the main window.
    QWidget *choose(const char *row, const char *scene) const
    {
        // The post stands in for a click on the row. The page is looked up straight afterwards
        // with no event processing between, so the switch has to be complete when post() returns.
        NotificationCenter::defaultCenter().post(Notifications::selectionChanged, QString::fromLatin1(row));
        QWidget *page = view->findChild<QWidget *>(QLatin1String(scene));
        EXPECT_NE(page, nullptr) << scene;
        EXPECT_TRUE(page && page->isVisible()) << scene;
        return page;
    }

    QString title() const
    {
        // Pending events run first, so a title change that was queued rather than made at once is
        // also seen.
        QCoreApplication::processEvents();
        return view->window()->windowTitle();
    }

    // The wizard as a new user works it for Acme Tools of Austin, Texas.
    static void createAcmeTools(QDialog &wizard)
    {
        typeInto(wizard, "txtCompany", "Acme Tools");
        typeInto(wizard, "txtAddress1", "1 Main St");
        typeInto(wizard, "txtCity", "Austin");
        typeInto(wizard, "txtZip", "78701");
        // The box lists full state names, while the company row receives the code: Texas here is
        // read back as TX by the test.
        wizard.findChild<QComboBox *>("cboState")->setCurrentText("Texas");
        clickOutlet<QRadioButton>(wizard, "btnPayDate");
        clickOutlet<QPushButton>(wizard, "forwardBtn");
        typeInto(wizard, "txtEIN", "12-3456789");
        typeInto(wizard, "txtStateUnemploymentTaxRate", "2.7");
        typeInto(wizard, "txtUmploymentWageLimit", "9000");
        // Left empty on purpose: the tax page must then show 0.0, and the first paycheck must
        // carry no employer federal unemployment.
        wizard.findChild<QLineEdit *>("txtFederalUnemploymentRate")->clear();
        clickOutlet<QPushButton>(wizard, "forwardBtn");
        clickOutlet<QPushButton>(wizard, "btnSave");
    }

    // An hourly employee of the current company at 20 an hour, every tax withheld.
    void addHourlyEmployee() const
    {
        // F100 holds the hourly 20 behind the 800 of gross pay. F1231 to F1237 are 0, so Ann
        // carries none of the seven deductions.
        run(QStringLiteral(
            "INSERT INTO T103 (LName, FName, MInit, SSN, State, F100, F101, F102, F103, F104, F105, F106, F107, F109, "
            "F110, F111, F112, F113, F114, F115, F116, F117, F118, F119, F120, F121, F122, F1231, F1232, F1233, F1234, "
            "F1235, F1236, F1237, F124, F125, SickRate, VacationRate, PTOAccRate, VacAccRate, PTOCapHours, "
            "VacCapHours, Step2c, Step3, Step4a, pre2019w4, Step4b, WHState, deferamt, allowance3) "
            "VALUES ('Baker', 'Ann', '', '111-11-1111', 'TX', 20, 30, 0, 0, 0, 0, 'Single', 0, '', 'Single', "
            "'Resident', 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20, 20, 0, 0, 0, 0, 0, 0, 0, 0, "
            "0, 'TX', 0, 0)"));
    }

    // Declared before the view, so it is destroyed after it: members go in reverse order of
    // declaration.
    AppDelegate delegate;
    std::unique_ptr<MainViewController> view;
};

TEST_F(CompanySetupJourneyTest, TheWizardsCompanyIsShownOnEveryPageAndPaidAtItsRates)
{
    // These four checks set the baseline and also bring each page up before the switch, so the
    // same checks later prove that pages already shown follow the new company.
    EXPECT_EQ(shownText(*choose("Company", "CompanySetup"), "txtCompany"), "First Co");
    EXPECT_EQ(shownText(*choose("Tax Information", "Id_View_Taxsetup"), "txtStateUnemploymentTaxRate"), "1.5");
    EXPECT_TRUE(choose("Deductions", "Id_View_Deduction")->findChild<QCheckBox *>("ck401K")->isChecked());
    EXPECT_EQ(choose("Wage Setup", "Id_View_WageSetup")->findChild<QCheckBox *>("ckRegular2")->text(), "Extra Hours");

    DrivenWindows windows;
    // The handler must be registered before AddCompany(), because the wizard is worked and closed
    // while that call runs; the results are read as soon as it returns.
    windows.drive(createAcmeTools);
    delegate.AddCompany();
    EXPECT_EQ(windows.identifiers(), QStringList{"Id_Windows_AddCompany"});
    EXPECT_EQ(alerts.messages(), QStringList{"Saved!"});
    EXPECT_EQ(title(), "Brindleway | Selected Account: Acme Tools");
    EXPECT_EQ(CompanyConnections::path(), path(QStringLiteral("Acme Tools.dat")));
    EXPECT_EQ(reportDateColumn, "DateSubmitted");
    EXPECT_EQ(companyCell("State"), "TX");
    // The third check line is put together from city, state code and zip.
    EXPECT_EQ(query(QStringLiteral("SELECT Company3 FROM T100")).cell(0, 0).text(), "Austin, TX 78701");

    QWidget *company = choose("Company", "CompanySetup");
    EXPECT_EQ(shownText(*company, "txtCompany"), "Acme Tools");
    EXPECT_EQ(shownText(*company, "cboState"), "Texas");
    EXPECT_EQ(shownText(*company, "lbReportPeriod"), "Calculate pay check based on Pay Check Date");
    QWidget *tax = choose("Tax Information", "Id_View_Taxsetup");
    EXPECT_EQ(shownText(*tax, "txtEIN"), "12-3456789");
    EXPECT_EQ(shownText(*tax, "txtStateUnemploymentTaxRate"), "2.7");
    EXPECT_EQ(shownText(*tax, "txtUmploymentWageLimit"), "9000.0");
    EXPECT_EQ(shownText(*tax, "txtFederalUnemploymentRate"), "0.0");
    // First Co had this deduction on and its second wage named Extra Hours; unticked and Overtime
    // show that nothing was carried over from it.
    EXPECT_FALSE(choose("Deductions", "Id_View_Deduction")->findChild<QCheckBox *>("ck401K")->isChecked());
    EXPECT_EQ(choose("Wage Setup", "Id_View_WageSetup")->findChild<QCheckBox *>("ckRegular2")->text(), "Overtime");

    // The first paycheck of the new company: 40 hours at 20, SUTA at 2.7 percent, no FUTA.
    addHourlyEmployee();
    QString suta;
    QString futa;
    // The two amounts are read inside the handler, while the paycheck window exists, and kept in
    // variables declared outside it. They are read right after the hours are typed, so the
    // calculation must follow the typing without a button.
    windows.drive([&](QDialog &paycheck) {
        typeInto(paycheck, "txtHrsRegular", "40");
        suta = shownText(paycheck, "txtEmployerStateUnemployment");
        futa = shownText(paycheck, "txtEmployerFedUnemployment");
    });
    // Posted directly and not through choose(), since this row opens a dialog and no page would be
    // found.
    NotificationCenter::defaultCenter().post(Notifications::selectionChanged, QStringLiteral("New Check"));
    EXPECT_EQ(windows.identifiers().last(), "Id_Window_AddPayCheck");
    // 40 hours at 20 make 800, and 2.7 percent of 800 is 21.6. The 800 lies below the 9000 wage
    // limit, so all of it counts; First Co's rate of 1.5 would have given 12.
    EXPECT_EQ(suta, "21.6");
    EXPECT_EQ(futa, "0.0");
}

} // namespace
