#include "forms/941/windows/Form941Print.h"

#include "forms/941/windows/Form941Controls.h"

#include <QRadioButton>
#include <QVBoxLayout>

Form941Print::Form941Print(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Id_Windows_941Print"));
    setWindowTitle(tr("Print Form 941"));
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    const auto radio = [this, layout](const char *outlet, const QString &caption) {
        auto *button = new QRadioButton(caption, this);
        button->setObjectName(QLatin1String(outlet));
        connect(button, &QRadioButton::clicked, this, &Form941Print::selection);
        layout->addWidget(button);
        return button;
    };
    radioButton_Form941 = radio("radioButton_Form941", tr("Form 941"));
    radioButton_ScheduleB = radio("radioButton_ScheduleB", tr("Schedule B (Form 941)"));
    radioButton_PaymentVoucher = radio("radioButton_PaymentVoucher", tr("Form 941-V, Payment Voucher"));
    radioButton_Form941->setChecked(true);
    layout->addLayout(Form941Controls::closingButtons<Form941Print>(
        this, {"btnCancel", tr("Cancel"), &Form941Print::cancel}, {"btnReturn", tr("Print"), &Form941Print::Return}));
}

void Form941Print::selectedPage()
{
    if (radioButton_Form941->isChecked())
        page = 0;
    else if (radioButton_ScheduleB->isChecked())
        page = 1;
    else if (radioButton_PaymentVoucher->isChecked())
        page = 2;
}

void Form941Print::selection()
{
    selectedPage();
}

void Form941Print::Return()
{
    selectedPage();
    accept();
}

void Form941Print::cancel()
{
    reject();
}
