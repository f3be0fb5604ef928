#include "shell/RestoreDatabaseController.h"

#include "platform/Console.h"
#include "platform/FileChooser.h"
#include "platform/WebPages.h"
#include "shell/CompanyFileCopy.h"
#include "shell/CompanyRestore.h"
#include "shell/CompanySwitcher.h"
#include "store/CompanyConnections.h"
#include "store/CompanyFileName.h"
#include "widgets/Alerts.h"
#include "widgets/OutletControls.h"

#include <QFileInfo>
#include <QLabel>
#include <QStandardPaths>
#include <QVBoxLayout>

RestoreDatabaseController::RestoreDatabaseController(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("RestoreDatabaseWindow"));
    setWindowTitle(tr("Restore Account"));

    auto *layout = new QVBoxLayout(this);
    auto *explanation
        = new QLabel(tr("Find the back-up file (ending in .dat) of the account you want to restore."), this);
    explanation->setWordWrap(true);
    layout->addWidget(explanation);

    helpButton = OutletControls::button(this, QStringLiteral("helpButton"), tr("Help"),
                                        &RestoreDatabaseController::helpButtonClicked);
    closeButton = OutletControls::button(this, QStringLiteral("closeButton"), tr("Close"),
                                         &RestoreDatabaseController::closeButtonClicked);
    findFileButton = OutletControls::button(this, QStringLiteral("findFileButton"), tr("Find file"),
                                            &RestoreDatabaseController::findFileClicked);
    findFileButton->setDefault(true);
    layout->addLayout(OutletControls::buttonRow({helpButton}, {closeButton, findFileButton}));
}

void RestoreDatabaseController::findFileClicked()
{
    restoreFromBackup();
}

void RestoreDatabaseController::helpButtonClicked()
{
    openWebPage(WebPages::address(QStringLiteral("/faq.asp"), QStringLiteral("s=HarrowdenestoneMac#BACKUP")));
}

void RestoreDatabaseController::closeButtonClicked()
{
    close();
}

// A restore is a plain copy under the file's own name; it never overwrites a
// company file. Only a company database is brought in.
void RestoreDatabaseController::restoreFromBackup()
{
    FilePanelOptions options;
    options.title = QStringLiteral("Choose the database you want to restore");
    options.directory = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    options.fileTypes = {QStringLiteral("dat")};
    const QString chosen = FileChooser::current().chooseFileToOpen(options);
    if (chosen.isEmpty())
        return;
    Console::print(QStringLiteral("Pathname Test = ") + chosen);

    const QString companyFolder = CompanyConnections::folder();
    switch (CompanyRestore::check(chosen, companyFolder)) {
    case CompanyRestore::Check::InvalidFile:
        showAlert(QStringLiteral("Invalid file selected"),
                  QStringLiteral("Please select a file ending in .dat to restore"));
        return;
    case CompanyRestore::Check::NameRefused:
        showAlert(QStringLiteral("Invalid file name"),
                  CompanyFileName::refusal(QFileInfo(chosen).fileName()) + QStringLiteral(" Nothing was restored."));
        return;
    case CompanyRestore::Check::NameExists:
        showAlert(QStringLiteral("Database with this name already exists"),
                  QStringLiteral("You already have a database with this name saved. Either rename your backup or "
                                 "delete the duplicate account"));
        return;
    case CompanyRestore::Check::NotCompanyDatabase:
        showAlert(QStringLiteral("Not a company database"),
                  QStringLiteral("The file you selected is not a company database of this program. Nothing was "
                                 "restored."));
        return;
    case CompanyRestore::Check::Restorable:
        break;
    }

    const FileOutcome copied = CompanyFileCopy::copy(chosen, CompanyRestore::targetPath(chosen, companyFolder));
    if (!copied.ok) {
        Console::print(copied.problem);
        showAlert(QStringLiteral("The database was not restored"), copied.problem);
        return;
    }
    // No kept connection may read the folder's files as they were before the copy.
    CompanyConnections::reset();

    if (!confirmAlert(QStringLiteral("Your database has been successfully restored. Would you like to switch "
                                     "accounts to that database right now?"),
                      QStringLiteral("Clicking Yes will switch the selected account to that database"),
                      QStringLiteral("No"), QStringLiteral("Yes")))
        return;
    const FileOutcome switched = CompanySwitcher::switchTo(prefs, QFileInfo(chosen).fileName());
    if (!switched.ok) {
        showAlert(QStringLiteral("Cannot open this account"),
                  switched.problem + QStringLiteral(" The current account stays selected."));
        return;
    }
    close();
}
