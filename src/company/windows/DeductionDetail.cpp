/*
 * Edits one deduction, picked by rid, in a modal form. Each showing loads the deduction into the
 * controls through viewWillAppear; Save gathers them again with entries(), has them checked,
 * writes them under the same rid and announces the change before closing. The controls hold the
 * only copy of the edits, so closing without Save leaves the stored deduction unchanged.
 */
#include "company/windows/DeductionDetail.h"

#include "company/windows/SetupAlerts.h"
#include "company/windows/SetupControls.h"
#include "platform/NotificationCenter.h"
#include "platform/Notifications.h"
#include "store/CompanyConnections.h"
#include "widgets/Alerts.h"
#include "widgets/NumberField.h"
#include "widgets/OnlyDoubleFormatter.h"
#include "widgets/OutletControls.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

DeductionDetail::DeductionDetail(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Id_Windows_DeductionDetail"));
    setWindowTitle(tr("Deduction Detail"));
    // Only the controls are made here. rid is still 0 at this point, so reading the deduction has
    // to wait until the window is shown.
    buildForm();
}

void DeductionDetail::buildForm()
{
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize); // the window cannot be resized
    auto *form = new QFormLayout;
    auto field = [this](const char *outlet) { return SetupControls::field(this, outlet); };
    auto box
        = [this](const char *outlet, const QString &title) { return SetupControls::checkBox(this, outlet, title); };
    // Qt's default Tab order follows the order in which widgets are created, so the controls are
    // made in the order of their rows. Keep the two in step when adding one.
    txtDesc = field("txtDesc");
    txtUplimit = field("txtUplimit");
    auto *limits = new OnlyDoubleFormatter(this);
    limits->setMaximumFractionDigits(5);
    limits->setMinimumIntegerDigits(1);
    attachFormatter(txtUplimit, limits);
    ckDeductionPerc = box("ckDeductionPerc", tr("The employee's amount is a percentage of gross pay"));
    ckExcludeFromIncome = box("ckExcludeFromIncome", tr("Deduct before federal income tax"));
    ckExcludeFromStateIncome = box("ckExcludeFromStateIncome", tr("Deduct before state income tax"));
    ckExcludeFromSSA = box("ckExcludeFromSSA", tr("Deduct before social security and Medicare"));
    ckBox10 = box("ckBox10", tr("Report in W-2 box 10"));
    ckBox12 = box("ckBox12", tr("Report in W-2 box 12"));
    txtW2Code = field("txtW2Code");
    ckBox14 = box("ckBox14", tr("Report in W-2 box 14"));

    form->addRow(tr("Description"), txtDesc);
    form->addRow(tr("Yearly Limit"), txtUplimit);
    // ckBox14 is left out of this loop so that the box 12 code can sit directly below the box 12
    // check box.
    for (QCheckBox *option :
         {ckDeductionPerc, ckExcludeFromIncome, ckExcludeFromStateIncome, ckExcludeFromSSA, ckBox10, ckBox12})
        form->addRow(option);
    form->addRow(tr("W-2 Box 12 Code"), txtW2Code);
    form->addRow(ckBox14);
    layout->addLayout(form);

    QPushButton *help = SetupControls::button(this, "btnHelp", tr("Help"), &DeductionDetail::help_Clicked);
    QPushButton *closeButton = SetupControls::button(this, "btnClose", tr("Close"), &QDialog::close);
    QPushButton *save = SetupControls::button(this, "btnSave", tr("Save"), &DeductionDetail::save_Clicked);
    layout->addLayout(OutletControls::buttonRow({help}, {closeButton, save}));
}

void DeductionDetail::showEvent(QShowEvent *event)
{
    // There is no loaded flag here, unlike in CheckReportDateViewController: each show event reads
    // the deduction again, so a window reused with another rid does not keep the earlier
    // deduction's values.
    QDialog::showEvent(event);
    viewWillAppear();
}

void DeductionDetail::viewWillAppear()
{
    // Declared outside the try block so that the controls are filled only after a complete read.
    // When the read fails, the function returns before any of them is changed.
    DeductionDetails details;
    try {
        details = DeductionSettings::loadDetails(*CompanyConnections::current(), rid);
    } catch (const SQLiteError &error) {
        SetupAlerts::closeForUnreadCompany(*this, error);
        return;
    }
    txtDesc->setText(details.description);
    txtUplimit->setText(details.annualLimit);
    ckDeductionPerc->setChecked(details.percentage);
    ckExcludeFromIncome->setChecked(details.excludeFromIncome);
    ckExcludeFromSSA->setChecked(details.excludeFromSSA);
    ckExcludeFromStateIncome->setChecked(details.excludeFromStateIncome);
    ckBox10->setChecked(details.box10);
    ckBox12->setChecked(details.box12);
    ckBox14->setChecked(details.box14);
    txtW2Code->setText(details.w2Code);
}

// The counterpart of viewWillAppear: a setting added to the form has to appear in both, or saving
// would replace its stored value with the default. The values are taken as they stand, so the box
// 12 code is passed on even when ckBox12 is off; checking is left to DeductionSettings::problem.
DeductionDetails DeductionDetail::entries() const
{
    DeductionDetails details;
    details.description = txtDesc->text();
    details.annualLimit = txtUplimit->text();
    details.percentage = ckDeductionPerc->isChecked();
    details.excludeFromIncome = ckExcludeFromIncome->isChecked();
    details.excludeFromSSA = ckExcludeFromSSA->isChecked();
    details.box10 = ckBox10->isChecked();
    details.box12 = ckBox12->isChecked();
    details.w2Code = txtW2Code->text();
    details.box14 = ckBox14->isChecked();
    details.excludeFromStateIncome = ckExcludeFromStateIncome->isChecked();
    return details;
}

void DeductionDetail::save_Clicked()
{
    const DeductionDetails details = entries();
    // A refused entry or a failed write returns here with the window still open and the entries in
    // place, so the user can correct them and save again.
    if (!SetupAlerts::checkAndSave(
            *this, DeductionSettings::problem(details), QStringLiteral("The deduction detail"),
            [this, &details](const SQLiteDatabase &db) { DeductionSettings::saveDetails(db, rid, details); }))
        return;
    // Posted once the write has succeeded, because DeductionSetup answers by reading the
    // deductions again. Coming before the message, it lets the page behind show the new name while
    // the message is still up.
    NotificationCenter::defaultCenter().post(Notifications::deductionSetupRefresh);
    showAlert(QStringLiteral("Saved!"), QStringLiteral("The deduciton detail is saved!"));
    close();
}

void DeductionDetail::help_Clicked()
{
    // The limit is the largest amount withheld in a year, not the wage it is figured on: in the
    // example the user enters 200, not 20,000.
    showAlert(QStringLiteral("Yearly Deduction Uplimit"),
              QStringLiteral("Maximum tax/deduction to withhold per year. For example, if the tax is 1.0% on the first "
                             "$20,000 in wage paid to each employee in a calender year, the maximum tax is $200 "
                             "($20,000 x 1%)."));
}
