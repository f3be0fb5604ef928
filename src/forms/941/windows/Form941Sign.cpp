#include "forms/941/windows/Form941Sign.h"

#include "forms/941/Form941Signer.h"
#include "forms/941/windows/Form941Controls.h"
#include "widgets/Alerts.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

Form941Sign::Form941Sign(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Id_Windows_Sign"));
    setWindowTitle(tr("Sign Form 941"));
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    txtName = Form941Controls::textField(this, QStringLiteral("txtName"));
    txtTitle = Form941Controls::textField(this, QStringLiteral("txtTitle"));
    txtPhone = Form941Controls::textField(this, QStringLiteral("txtPhone"));
    auto *form = new QFormLayout;
    form->addRow(tr("Your name"), txtName);
    form->addRow(tr("Your title"), txtTitle);
    form->addRow(tr("Best daytime phone"), txtPhone);
    layout->addLayout(form);
    layout->addLayout(
        Form941Controls::closingButtons<Form941Sign>(this, {"btnClose", tr("Close"), &Form941Sign::close_clicked},
                                                     {"btnSave", tr("Save"), &Form941Sign::save_clicked}));

    const Form941Signer signer = Form941Signer::load();
    txtName->setText(signer.name);
    txtTitle->setText(signer.title);
    txtPhone->setText(signer.phone);
}

void Form941Sign::save_clicked()
{
    if (const auto unwritten = Form941Signer{txtName->text(), txtTitle->text(), txtPhone->text()}.save()) {
        showAlert(QStringLiteral("Failed!"), unwritten->notSavedMessage(QStringLiteral("The signer")));
        return;
    }
    accept();
}

void Form941Sign::close_clicked()
{
    reject();
}
