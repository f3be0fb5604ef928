/*
 * Collects the new company's identity and date basis, starting with the first pay frequency and
 * the pay-period end date chosen. The constructor does not read the states, so that list stays
 * empty until updateState() is called.
 */
#include "company/windows/CompanyPage1.h"

#include "company/DateBasis.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

CompanyPage1::CompanyPage1(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Id_View_CompanyPage1"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Who is the company?"), this));
    auto *grid = new QGridLayout;
    fields = std::make_unique<CompanyFields>(this, grid);
    layout->addLayout(grid);
    btnPayEndDate = new QRadioButton(tr("Calculate pay checks by the pay period ending date"), this);
    btnPayEndDate->setObjectName(QStringLiteral("btnPayEndDate"));
    btnPayDate = new QRadioButton(tr("Calculate pay checks by the pay check date"), this);
    btnPayDate->setObjectName(QStringLiteral("btnPayDate"));
    layout->addWidget(btnPayEndDate);
    layout->addWidget(btnPayDate);

    fields->fillPayFrequencies(CompanyInformation::payFrequencies().front());
    btnPayEndDate->setChecked(true);
}

CompanyPage1::~CompanyPage1() = default;

// Each call refills the list and goes back to its first state, so calling it again drops the state
// the user had chosen.
void CompanyPage1::updateState()
{
    fields->fillStates(std::nullopt);
}

CompanyDetails CompanyPage1::company() const
{
    return fields->details();
}

QString CompanyPage1::dateBasis() const
{
    return btnPayDate->isChecked() ? DateBasis::payDate() : DateBasis::payPeriodEnd();
}

// The name and not the code, because CompanyPage2 looks its state up by name. Empty while no state
// is chosen.
QString CompanyPage1::stateName() const
{
    return fields->cboState->currentText();
}
