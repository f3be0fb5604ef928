/*
 * Lets the user choose which date the company's periods go by and stores the choice in the current
 * company. The first showing reads the stored value and sets the two radio buttons from it. Save
 * turns the buttons back into a DateBasis value, writes it, then posts a refresh so that the
 * company page reads it again. strPeriod carries the value in both directions.
 */
#include "company/windows/CheckReportDateViewController.h"

#include "company/DateBasis.h"
#include "company/windows/SetupAlerts.h"
#include "company/windows/SetupControls.h"
#include "platform/NotificationCenter.h"
#include "platform/Notifications.h"
#include "store/CompanyConnections.h"
#include "widgets/Alerts.h"
#include "widgets/OutletControls.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

CheckReportDateViewController::CheckReportDateViewController(QWidget *parent)
    : QDialog(parent)
    , strPeriod(DateBasis::payPeriodEnd())
{
    setObjectName(QStringLiteral("Id_Windows_ReportDate"));
    setWindowTitle(tr("Report Period"));
    auto *layout = new QVBoxLayout(this);
    rdPayEndingDate = new QRadioButton(tr("Calculate pay checks by the pay period ending date"), this);
    rdPayEndingDate->setObjectName(QStringLiteral("rdPayEndingDate"));
    rdPayCheckDate = new QRadioButton(tr("Calculate pay checks by the pay check date"), this);
    rdPayCheckDate->setObjectName(QStringLiteral("rdPayCheckDate"));
    // One group: the choice is read when saving.
    layout->addWidget(rdPayEndingDate);
    layout->addWidget(rdPayCheckDate);
    auto *formsNote = new QLabel(DateBasis::formsSentence(), this);
    formsNote->setObjectName(QStringLiteral("lbFormsNote"));
    formsNote->setWordWrap(true);
    layout->addWidget(formsNote);
    QPushButton *closeButton
        = SetupControls::button(this, "btnClose", tr("Close"), &CheckReportDateViewController::close_clicked);
    QPushButton *save
        = SetupControls::button(this, "btnSave", tr("Save"), &CheckReportDateViewController::save_clicked);
    layout->addLayout(OutletControls::buttonRow({}, {closeButton, save}));
}

void CheckReportDateViewController::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Qt sends a show event each time the window is shown again, so without m_loaded a later
    // showing would replace an unsaved choice with the stored one.
    if (m_loaded)
        return;
    m_loaded = true;
    viewDidLoad();
}

void CheckReportDateViewController::viewDidLoad()
{
    try {
        strPeriod = DateBasis::read(*CompanyConnections::current());
    } catch (const SQLiteError &error) {
        SetupAlerts::closeForUnreadCompany(*this, error);
        return;
    }
    // Any stored value other than payDate() selects the pay-period ending date. The two buttons
    // share a parent, so Qt keeps them exclusive and turning one on turns the other off.
    const bool payDate = strPeriod == DateBasis::payDate();
    rdPayCheckDate->setChecked(payDate);
    rdPayEndingDate->setChecked(!payDate);
}

void CheckReportDateViewController::save_clicked()
{
    strPeriod = rdPayCheckDate->isChecked() ? DateBasis::payDate() : DateBasis::payPeriodEnd();
    try {
        DateBasis::save(*CompanyConnections::current(), strPeriod);
    } catch (const SQLiteError &error) {
        // The window stays open with the choice made, so it can be saved again.
        SetupAlerts::showSaveFailure(QStringLiteral("The report period"), error,
                                     QStringLiteral("Create Database Error: "));
        return;
    }
    // Posted after the write because CompanySetupViewController::updateLabel reads the database
    // again on this notification; posted earlier, it could show the old basis.
    NotificationCenter::defaultCenter().post(Notifications::companySetupRefresh);
    showAlert(QStringLiteral("Saved!"), QStringLiteral("The report period is saved!"));
    close();
}

void CheckReportDateViewController::close_clicked()
{
    close();
}
