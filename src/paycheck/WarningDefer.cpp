#include "paycheck/WarningDefer.h"

#include "platform/WebPages.h"
#include "widgets/OutletControls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>
#include <QVBoxLayout>

WarningDefer::WarningDefer(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Id_Window_WarningDefer"));
    setWindowTitle(tr("Social Security Tax Deferral"));
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    rdoNoDefer = new QRadioButton(tr("Do not defer the employees' social security tax"), this);
    rdoNoDefer->setObjectName(QStringLiteral("rdoNoDefer"));
    rdoApplyDefer = new QRadioButton(tr("Apply the social security tax deferral"), this);
    rdoApplyDefer->setObjectName(QStringLiteral("rdoApplyDefer"));
    // One group: turning one on turns the other off.
    auto *group = new QButtonGroup(this);
    group->addButton(rdoNoDefer);
    group->addButton(rdoApplyDefer);
    layout->addWidget(rdoNoDefer);
    layout->addWidget(rdoApplyDefer);

    ckNoAsk = new QCheckBox(tr("Do not ask me again"), this);
    ckNoAsk->setObjectName(QStringLiteral("ckNoAsk"));
    layout->addWidget(ckNoAsk);

    lbLink = OutletControls::link(this, QStringLiteral("lbLink"), tr("What is the social security tax deferral?"),
                                  &WarningDefer::help_Clicked);
    layout->addWidget(lbLink);

    layout->addLayout(OutletControls::buttonRow(
        {}, {OutletControls::button(this, QStringLiteral("btnOK"), tr("OK"), &WarningDefer::cancelClicked)}));

    rdoApplyDefer->setChecked(applyDefer);
    rdoNoDefer->setChecked(!applyDefer);
    ckNoAsk->setChecked(false);
}

void WarningDefer::cancelClicked()
{
    storeDeferChoice();
}

void WarningDefer::storeDeferChoice()
{
    applyDefer = !rdoNoDefer->isChecked();
    noAskDefer = ckNoAsk->isChecked();
    close();
}

// The dialog stays open and stores nothing.
void WarningDefer::help_Clicked()
{
    WebPages::openWebPage(WebPages::address(QStringLiteral("/payroll-software/ss_tax_deferral.asp")));
}
