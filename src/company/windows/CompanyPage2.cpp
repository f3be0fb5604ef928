/*
 * Collects the new company's tax entries and shows the chosen state's own SUTA wage limit with
 * them. The limit is looked up by name, so state must be set before viewWillAppear() runs.
 */
#include "company/windows/CompanyPage2.h"

#include "company/StateList.h"
#include "platform/Console.h"
#include "store/SQLiteError.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CompanyPage2::CompanyPage2(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Id_View_CompanyPage2"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("The company's tax identifiers and unemployment tax"), this));
    auto *grid = new QGridLayout;
    fields = std::make_unique<TaxFields>(this, grid);
    grid->addWidget(new QLabel(tr("The state's SUTA wage limit"), this), grid->rowCount(), 0);
    lbStateUnemploymentLimit = new QLabel(this);
    lbStateUnemploymentLimit->setObjectName(QStringLiteral("lbStateUnemploymentLimit"));
    // The caption has just added a row, so rowCount() - 1 is the caption's own row: if it went
    // into row 7, the count is now 8 and the limit lands in row 7 too.
    grid->addWidget(lbStateUnemploymentLimit, grid->rowCount() - 1, 1);
    layout->addLayout(grid);

    fields->txtUmploymentWageLimit->setText(QStringLiteral("0"));
    fields->txtFederalUnemploymentRate->setText(QStringLiteral("6"));
    fields->txtStateUnemploymentTaxRate->setText(QStringLiteral("0"));
}

CompanyPage2::~CompanyPage2() = default;

void CompanyPage2::viewWillAppear()
{
    try {
        const std::optional<StateList::State> chosen = StateList::read().byName(state);
        lbStateUnemploymentLimit->setText(chosen ? chosen->sutaWageLimit : QString());
    } catch (const SQLiteError &error) {
        Console::print(error.describe());
        // Emptied so that the limit of a state chosen earlier does not stay on view after a failed
        // read.
        lbStateUnemploymentLimit->clear();
    }
}
