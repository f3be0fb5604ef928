/*
 * Puts a TaxFields on a setup page and connects it to the current company's tax settings. Loading
 * runs from the constructor and again on each refresh notification; it goes through
 * SetupPage::load, so a failed read locks the page. Saving reads the fields once, has them
 * checked, and confirms only after the write succeeded.
 */
#include "company/windows/TaxSetupViewController.h"

#include "company/windows/SetupAlerts.h"
#include "company/windows/SetupControls.h"
#include "company/windows/TaxFields.h"
#include "platform/Notifications.h"
#include "platform/WebPages.h"
#include "store/CompanyConnections.h"
#include "widgets/Alerts.h"
#include "widgets/InvalidFieldMark.h"
#include "widgets/OutletControls.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

TaxSetupViewController::TaxSetupViewController(QWidget *parent)
    : SetupPage(QStringLiteral("Id_View_Taxsetup"), tr("Tax Information"), parent)
{
    auto *grid = new QGridLayout;
    m_fields = std::make_unique<TaxFields>(content(), grid);
    contentLayout()->addLayout(grid);
    // The page is passed as the window because the actions are its own members. Adding the button
    // row to the content layout makes the buttons children of content(), so they are locked with
    // the fields when a load fails.
    hButton
        = SetupControls::button(this, "hButton", tr("FUTA and SUTA Help"), &TaxSetupViewController::hButton_Clicked);
    btnUpdate = SetupControls::button(this, "btnUpdate", tr("Save"), &TaxSetupViewController::update_Clicked);
    contentLayout()->addLayout(OutletControls::buttonRow({hButton}, {btnUpdate}));

    observe(Notifications::refresh, [this] { LoadContent(); });
    loadTaxSetup();
}

// Defined here because unique_ptr needs the complete TaxFields to delete it, and the header only
// declares the class.
TaxSetupViewController::~TaxSetupViewController() = default;

void TaxSetupViewController::LoadContent()
{
    loadTaxSetup();
}

void TaxSetupViewController::update_Clicked()
{
    saveTaxSetup();
}

void TaxSetupViewController::loadTaxSetup()
{
    load([this] {
        m_fields->show(TaxSettings::load(*CompanyConnections::current()));
        // Runs only after a successful read: the old marks refer to entries that have just been
        // replaced.
        clearInvalidMarks(*this);
    });
}

void TaxSetupViewController::saveTaxSetup()
{
    const TaxDetails details = m_fields->details();
    // The same details object is checked and saved. The callback may hold it by reference because
    // checkAndSave runs it before returning.
    if (!SetupAlerts::checkAndSave(*this, TaxSettings::problem(details, QStringLiteral("Failed!")),
                                   QStringLiteral("The tax setting"),
                                   [&details](const SQLiteDatabase &db) { TaxSettings::save(db, details); }))
        return;
    showAlert(QStringLiteral("Saved!"), QStringLiteral("The company setting is saved!"));
}

void TaxSetupViewController::hButton_Clicked()
{
    openWebPageAndPrint(WebPages::address(QStringLiteral("/payroll-software/payroll-futa-suta.asp"),
                                          QStringLiteral("s=BrindlewayMac")));
}
