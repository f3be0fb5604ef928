/*
 * Shows the current company's identity and date basis for editing and writes the identity back on
 * Save. LoadContent fills everything from the database, once at construction and again on each
 * refresh notification, while updateLabel renews the date-basis sentence alone. Both run through
 * SetupPage's wrappers, load and renew. The date basis is only displayed here, so Save leaves it
 * as it is.
 */
#include "company/windows/CompanySetupViewController.h"

#include "company/DateBasis.h"
#include "company/windows/CompanyFields.h"
#include "company/windows/SetupAlerts.h"
#include "company/windows/SetupControls.h"
#include "platform/Notifications.h"
#include "store/CompanyConnections.h"
#include "widgets/Alerts.h"
#include "widgets/InvalidFieldMark.h"
#include "widgets/MyTextField.h"
#include "widgets/OutletControls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

CompanySetupViewController::CompanySetupViewController(QWidget *parent)
    : SetupPage(QStringLiteral("CompanySetup"), tr("Company Information"), parent)
{
    auto *grid = new QGridLayout;
    m_fields = std::make_unique<CompanyFields>(content(), grid);
    contentLayout()->addLayout(grid);

    auto *basis = new QHBoxLayout;
    lbReportPeriod = new QLabel(content());
    lbReportPeriod->setObjectName(QStringLiteral("lbReportPeriod"));
    lbChange = new MyTextField(QStringLiteral("Change"), content());
    lbChange->setObjectName(QStringLiteral("lbChange"));
    basis->addWidget(lbReportPeriod);
    basis->addWidget(lbChange);
    basis->addStretch();
    contentLayout()->addLayout(basis);

    // The paid preparer is the same for every company; Form 941 leads to it too.
    auto *preparer = new QHBoxLayout;
    preparer->addWidget(new QLabel(tr("Paid preparer of Forms 941 and 940:"), content()));
    lbPreparer = new MyTextField(QStringLiteral("Paid Preparer"), content());
    lbPreparer->setObjectName(QStringLiteral("lbPreparer"));
    preparer->addWidget(lbPreparer);
    preparer->addStretch();
    contentLayout()->addLayout(preparer);

    btnUpdate = SetupControls::button(this, "btnUpdate", tr("Save"), &CompanySetupViewController::update_Clicked);
    contentLayout()->addLayout(OutletControls::buttonRow({}, {btnUpdate}));

    observe(Notifications::companySetupRefresh, [this] { updateLabel(); });
    observe(Notifications::refresh, [this] { LoadContent(); });
    // Comes last because it writes into the fields and the label made above.
    LoadContent();
}

// Defined here because the header only declares CompanyFields, and unique_ptr needs the complete
// type to delete it.
CompanySetupViewController::~CompanySetupViewController() = default;

void CompanySetupViewController::LoadContent()
{
    load([this] {
        const auto db = CompanyConnections::current();
        const CompanyDetails details = CompanyInformation::load(*db);
        // The two lists are filled from the loaded details first, since showTexts sets the text
        // fields and leaves the lists alone.
        m_fields->fillPayFrequencies(details.payFrequency);
        updateStateWithState(details.stateCode);
        m_fields->showTexts(details);
        lbReportPeriod->setText(DateBasis::sentence(DateBasis::read(*db)));
        // A mark left from an earlier refused entry would point at a value that has just been
        // replaced.
        clearInvalidMarks(*this);
    });
}

void CompanySetupViewController::updateStateWithState(const QString &code)
{
    // A code is passed every time, so the fallback to the first state, which the wizard uses, does
    // not apply on this page.
    m_fields->fillStates(code);
}

void CompanySetupViewController::update_Clicked()
{
    const CompanyDetails details = m_fields->details();
    // The entries are checked before anything is written, and a false result covers a refused
    // entry as well as a failed save; in both cases the "Saved!" message is skipped.
    if (!SetupAlerts::checkAndSave(*this, CompanyInformation::problem(details), QStringLiteral("The company setting"),
                                   [&details](const SQLiteDatabase &db) { CompanyInformation::save(db, details); }))
        return;
    showAlert(QStringLiteral("Saved!"), QStringLiteral("The company setting is saved!"));
}

void CompanySetupViewController::updateLabel()
{
    // Reads the stored basis again instead of taking it from the notification. The entry fields
    // are not touched, so typing that has not been saved survives a change of the date basis.
    renew([this] { lbReportPeriod->setText(DateBasis::sentence(DateBasis::read(*CompanyConnections::current()))); });
}
