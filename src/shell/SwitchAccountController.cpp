#include "shell/SwitchAccountController.h"

#include "platform/Console.h"
#include "shell/CompanyFileTable.h"
#include "shell/CompanyFolder.h"
#include "shell/CompanySwitcher.h"
#include "shell/WebPages.h"
#include "store/Helpers.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

SwitchAccountController::SwitchAccountController(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("SwitchAccountWindow"));
    setWindowTitle(tr("Switch Account"));
    resize(420, 300);

    auto *layout = new QVBoxLayout(this);
    accountsTable = new CompanyFileTable(this);
    connect(accountsTable, &QTableWidget::itemDoubleClicked, this, &SwitchAccountController::tableViewDoubleClick);
    layout->addWidget(accountsTable);

    auto *buttons = new QHBoxLayout;
    helpButton = new QPushButton(tr("Help"), this);
    helpButton->setObjectName(QStringLiteral("helpButton"));
    connect(helpButton, &QPushButton::clicked, this, &SwitchAccountController::helpButtonClicked);
    cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    connect(cancelButton, &QPushButton::clicked, this, &SwitchAccountController::cancelButtonClicked);
    openButton = new QPushButton(tr("Open"), this);
    openButton->setObjectName(QStringLiteral("openButton"));
    openButton->setDefault(true);
    connect(openButton, &QPushButton::clicked, this, &SwitchAccountController::openClicked);
    buttons->addWidget(helpButton);
    buttons->addStretch();
    buttons->addWidget(cancelButton);
    buttons->addWidget(openButton);
    layout->addLayout(buttons);

    accountsTable->load(prefs.getValue(QStringLiteral("DatabaseDir")));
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
    const QString address = WebPages::address(QStringLiteral("/mac-check-writer/switch-check-bank-account-mac.asp"),
                                              QStringLiteral("s=HarrowdenestoneMac"));
    openWebPage(address);
    Console::print(address);
}

void SwitchAccountController::openSelectedAccount()
{
    const std::optional<QString> name = accountsTable->selectedName();
    if (!name) {
        makeAlert(QStringLiteral("Select an account"), QStringLiteral("Click on the account you want to switch to"))
            .runModal();
        return;
    }
    switchToSelectedAccount(*name);
}

// The chosen file becomes the current company and the window closes; a file
// that does not open as a company database is refused and the current company stays.
void SwitchAccountController::switchToSelectedAccount(const QString &name)
{
    const QString fileName = CompanyFolder::fileName(name);
    if (CompanySwitcher::switchTo(prefs, fileName)) {
        close();
        return;
    }
    makeAlert(QStringLiteral("Cannot open this account"),
              QStringLiteral("The company file %1 could not be opened as a company database. "
                             "The current account stays selected.")
                  .arg(fileName))
        .runModal();
    accountsTable->load(prefs.getValue(QStringLiteral("DatabaseDir")));
}
