#include "shell/DeleteAccountController.h"

#include "platform/Console.h"
#include "shell/CompanyFileTable.h"
#include "shell/CompanyFolder.h"
#include "store/Helpers.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int deleteAnswer = 1;  // the confirmation's second button

} // namespace

DeleteAccountController::DeleteAccountController(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DeleteAccountWindow"));
    setWindowTitle(tr("Delete Account"));
    resize(420, 300);

    auto *layout = new QVBoxLayout(this);
    accountsTable = new CompanyFileTable(this);
    layout->addWidget(accountsTable);

    auto *buttons = new QHBoxLayout;
    cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    connect(cancelButton, &QPushButton::clicked, this, &DeleteAccountController::cancelButtonClicked);
    deleteButton = new QPushButton(tr("Delete"), this);
    deleteButton->setObjectName(QStringLiteral("deleteButton"));
    connect(deleteButton, &QPushButton::clicked, this, &DeleteAccountController::deleteClicked);
    buttons->addStretch();
    buttons->addWidget(cancelButton);
    buttons->addWidget(deleteButton);
    layout->addLayout(buttons);

    accountsTable->load(prefs.getValue(QStringLiteral("DatabaseDir")));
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
    const std::optional<QString> name = accountsTable->selectedName();
    if (!name) {
        makeAlert(QStringLiteral("Select an account"), QStringLiteral("Click on the account you want to delete"))
            .runModal();
        return;
    }
    if (CompanyFolder::fileName(*name) == prefs.getValue(QStringLiteral("DefaultDatabase"))) {
        makeAlert(QStringLiteral("Cannot delete this account"),
                  QStringLiteral("This account is currently selected and open. Switch to a different account "
                                 "before deleting this one"))
            .runModal();
        return;
    }
    Alert confirmation = makeAlert(QStringLiteral("Are you sure you want to delete this account?"),
                                   QStringLiteral("Deleting this account will delete all checks and data saved in "
                                                  "this account permanently"));
    confirmation.buttons = {QStringLiteral("Cancel"), QStringLiteral("Delete")};
    if (confirmation.runModal() == deleteAnswer)
        deleteSelectedAccount(*name);
}

// Removes the one company file and closes the window; a removal that fails is
// reported, not passed over as a deletion.
void DeleteAccountController::deleteSelectedAccount(const QString &name)
{
    const FileOutcome outcome = CompanyFolder::remove(prefs.getValue(QStringLiteral("DatabaseDir")), name);
    if (!outcome.ok) {
        Console::print(QStringLiteral("Error: ") + outcome.problem);
        makeAlert(QStringLiteral("The account was not deleted"), outcome.problem).runModal();
    }
    close();
}
