#include "shell/DeleteAccountController.h"

#include "platform/Console.h"
#include "shell/CompanyFolder.h"
#include "store/CompanyConnections.h"
#include "widgets/Alerts.h"
#include "widgets/OutletControls.h"

DeleteAccountController::DeleteAccountController(QWidget *parent)
    : CompanyListDialog(QStringLiteral("DeleteAccountWindow"), tr("Delete Account"), parent)
{
    cancelButton = OutletControls::button(this, QStringLiteral("cancelButton"), tr("Cancel"),
                                          &DeleteAccountController::cancelButtonClicked);
    deleteButton = OutletControls::button(this, QStringLiteral("deleteButton"), tr("Delete"),
                                          &DeleteAccountController::deleteClicked);
    finishLayout({}, {cancelButton, deleteButton});
}

void DeleteAccountController::deleteClicked()
{
    confirmDelete();
}

void DeleteAccountController::cancelButtonClicked()
{
    close();
}

void DeleteAccountController::confirmDelete()
{
    const std::optional<QString> name = selectedAccountOrAsk(QStringLiteral("Click on the account you want to delete"));
    if (!name)
        return;
    if (CompanyFolder::fileName(*name) == CompanyConnections::fileName()) {
        showAlert(QStringLiteral("Cannot delete this account"),
                  QStringLiteral("This account is currently selected and open. Switch to a different account "
                                 "before deleting this one"));
        return;
    }
    if (confirmAlert(QStringLiteral("Are you sure you want to delete this account?"),
                     QStringLiteral("Deleting this account will delete all checks and data saved in "
                                    "this account permanently"),
                     QStringLiteral("Cancel"), QStringLiteral("Delete")))
        deleteSelectedAccount(*name);
}

// Removes the one company file and closes the window; a removal that fails is
// reported, not passed over as a deletion.
void DeleteAccountController::deleteSelectedAccount(const QString &name)
{
    const FileOutcome outcome = CompanyFolder::remove(CompanyConnections::folder(), name);
    // No kept connection may read the removed file.
    CompanyConnections::reset();
    if (!outcome.ok) {
        Console::print(QStringLiteral("Error: ") + outcome.problem);
        showAlert(QStringLiteral("The account was not deleted"), outcome.problem);
    }
    close();
}
