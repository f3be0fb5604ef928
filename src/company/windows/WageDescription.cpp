/*
 * Edits the name of one wage kind, chosen by rid. The name is read when the window is shown, not
 * when it is built, so the opener has time to set rid. Save checks the text, writes it under the
 * same ID and then posts a notification that makes the wage page read the names again.
 */
#include "company/windows/WageDescription.h"

#include "company/WageKinds.h"
#include "company/windows/SetupAlerts.h"
#include "company/windows/SetupControls.h"
#include "platform/Console.h"
#include "platform/NotificationCenter.h"
#include "platform/Notifications.h"
#include "store/CompanyConnections.h"
#include "widgets/Alerts.h"
#include "widgets/OutletControls.h"

#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

WageDescription::WageDescription(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Id_Windows_WageDescription"));
    setWindowTitle(tr("Wage Description"));
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize); // the window cannot be resized
    auto *form = new QFormLayout;
    txtDesc = SetupControls::field(this, "txtDesc");
    txtDesc->setMinimumWidth(240);
    form->addRow(tr("Name"), txtDesc);
    layout->addLayout(form);
    QPushButton *closeButton = SetupControls::button(this, "btnClose", tr("Close"), &QDialog::close);
    QPushButton *save = SetupControls::button(this, "btnSave", tr("Save"), &WageDescription::save_Clicked);
    layout->addLayout(OutletControls::buttonRow({}, {closeButton, save}));
}

// During construction rid is still 0, so a read there would ask for the wrong kind. Each show
// event reads the name again and replaces the text in the field.
void WageDescription::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    viewWillAppear();
}

void WageDescription::viewWillAppear()
{
    Console::print(QStringLiteral("The Id is ") + QString::number(rid));
    try {
        txtDesc->setText(WageKinds::loadName(*CompanyConnections::current(), rid));
    } catch (const SQLiteError &error) {
        // Without a name to edit the window is of no use, so it is given up instead of staying
        // open with an empty field.
        SetupAlerts::closeForUnreadCompany(*this, error);
    }
}

void WageDescription::save_Clicked()
{
    const QString name = txtDesc->text();
    if (!SetupAlerts::checkAndSave(*this, WageKinds::nameProblem(name), QStringLiteral("The wage name"),
                                   [this, &name](const SQLiteDatabase &db) { WageKinds::saveName(db, rid, name); }))
        return;
    // Posted only after the name is in the company file, because WageSetup::updateLabel reads it
    // from there. A refused or failed save returns above and posts nothing.
    NotificationCenter::defaultCenter().post(Notifications::wageSetupRefresh);
    showAlert(QStringLiteral("Saved!"), QStringLiteral("The wage detail is saved!"));
}
