#include "shell/SwitchAccountController.h"

#include "platform/WebPages.h"
#include "shell/CompanyFileTable.h"
#include "shell/CompanyFolder.h"
#include "shell/CompanySwitcher.h"
#include "widgets/Alerts.h"
#include "widgets/OutletControls.h"

SwitchAccountController::SwitchAccountController(QWidget *parent)
    : CompanyListDialog(QStringLiteral("SwitchAccountWindow"), tr("Switch Account"), parent)
{
    connect(accountsTable, &QTableWidget::itemDoubleClicked, this, &SwitchAccountController::tableViewDoubleClick);
    helpButton = OutletControls::button(this, QStringLiteral("helpButton"), tr("Help"),
                                        &SwitchAccountController::helpButtonClicked);
    cancelButton = OutletControls::button(this, QStringLiteral("cancelButton"), tr("Cancel"),
                                          &SwitchAccountController::cancelButtonClicked);
    openButton
        = OutletControls::button(this, QStringLiteral("openButton"), tr("Open"), &SwitchAccountController::openClicked);
    openButton->setDefault(true);
    finishLayout({helpButton}, {cancelButton, openButton});
}

void SwitchAccountController::openClicked()
{
    openSelectedAccount();
}

// Called by a double click in the list: switches as Open does, when a row is selected.
void SwitchAccountController::tableViewDoubleClick()
{
    if (const std::optional<QString> name = accountsTable->selectedName())
        switchToSelectedAccount(*name);
}

void SwitchAccountController::cancelButtonClicked()
{
    close();
}

void SwitchAccountController::helpButtonClicked()
{
    openWebPageAndPrint(WebPages::address(QStringLiteral("/mac-check-writer/switch-check-bank-account-mac.asp"),
                                          QStringLiteral("s=HarrowdenestoneMac")));
}

void SwitchAccountController::openSelectedAccount()
{
    if (const std::optional<QString> name
        = selectedAccountOrAsk(QStringLiteral("Click on the account you want to switch to")))
        switchToSelectedAccount(*name);
}

// The chosen file becomes the current company and the window closes; a file
// that does not open as a company database is refused and the current company stays.
void SwitchAccountController::switchToSelectedAccount(const QString &name)
{
    const FileOutcome switched = CompanySwitcher::switchTo(prefs, CompanyFolder::fileName(name));
    if (switched.ok) {
        close();
        return;
    }
    showAlert(QStringLiteral("Cannot open this account"),
              switched.problem + QStringLiteral(" The current account stays selected."));
    reloadList();
}
