#include "forms/941/windows/ThirdPartySetup.h"

#include "forms/941/Form941Designee.h"
#include "forms/941/windows/Form941Controls.h"
#include "widgets/Alerts.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

ThirdPartySetup::ThirdPartySetup(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Id_Windows_ThirdParty"));
    setWindowTitle(tr("Third-Party Designee"));
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ckYes = new QCheckBox(tr("Allow this person to discuss this return with the IRS"), this);
    ckYes->setObjectName(QStringLiteral("ckYes"));
    txtPName = Form941Controls::textField(this, QStringLiteral("txtPName"));
    txtEIN = Form941Controls::textField(this, QStringLiteral("txtEIN"));
    txtPhone = Form941Controls::textField(this, QStringLiteral("txtPhone"));
    auto *form = new QFormLayout;
    form->addRow(ckYes);
    form->addRow(tr("Designee's name"), txtPName);
    form->addRow(tr("Personal identification number (PIN)"), txtEIN);
    form->addRow(tr("Phone number"), txtPhone);
    layout->addLayout(form);
    layout->addLayout(Form941Controls::closingButtons<ThirdPartySetup>(
        this, {"btnClose", tr("Close"), &ThirdPartySetup::close_clicked},
        {"btnSave", tr("Save"), &ThirdPartySetup::save_clicked}));

    const Form941Designee designee = Form941Designee::load(pref);
    txtPName->setText(designee.name);
    txtEIN->setText(designee.pin);
    txtPhone->setText(designee.phone);
    ckYes->setChecked(designee.allowed);
}

void ThirdPartySetup::save_clicked()
{
    if (!Form941Designee{txtPName->text(), txtEIN->text(), txtPhone->text(), ckYes->isChecked()}.save(pref)) {
        showAlert(QStringLiteral("Failed!"), pref.saveFailureMessage(QStringLiteral("The designee")));
        return;
    }
    accept();
}

void ThirdPartySetup::close_clicked()
{
    reject();
}
