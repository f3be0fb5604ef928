/*
 * Builds a small dialog of two exclusive choices and a check box, and keeps the answer in static
 * members that outlive the window. The constructor loads the choice from them, and the OK button
 * writes it back before closing. Closing the window in another way leaves them as they were.
 */
#include "paycheck/windows/WarningDefer.h"

#include "platform/WebPages.h"
#include "widgets/ChoiceButtons.h"
#include "widgets/OutletControls.h"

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

    rdoNoDefer = ChoiceButtons::radio(this, QStringLiteral("rdoNoDefer"),
                                      tr("Do not defer the employees' social security tax"));
    rdoApplyDefer
        = ChoiceButtons::radio(this, QStringLiteral("rdoApplyDefer"), tr("Apply the social security tax deferral"));
    ChoiceButtons::oneChoice(this, {rdoNoDefer, rdoApplyDefer});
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

    // Reopening shows the choice last stored in this run. The check box starts clear, so OK
    // without ticking it sets noAskDefer back to false.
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
    // For a visible QDialog, close() ends in reject(), so the answer must be read from the static
    // members, not from the dialog's result code.
    close();
}

// The dialog stays open and stores nothing.
void WarningDefer::help_Clicked()
{
    WebPages::openWebPage(WebPages::address(QStringLiteral("/payroll-software/ss_tax_deferral.asp")));
}
