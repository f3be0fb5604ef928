#include "shell/CompanyFileActions.h"

#include "platform/Clock.h"
#include "platform/Console.h"
#include "platform/FileChooser.h"
#include "shell/CompanyFileCopy.h"
#include "shell/EmployeeListExport.h"
#include "store/CompanyConnections.h"
#include "widgets/Alerts.h"

#include <QStandardPaths>

namespace {

QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace

CompanyFileActions::CopyResult CompanyFileActions::copyCompanyFile(CopyVariant variant)
{
    const QString companyFile = CompanyConnections::fileName();
    const QString source = CompanyConnections::path();

    FilePanelOptions options;
    options.fileTypes = {QStringLiteral("dat")};
    if (variant == CopyVariant::Duplicate) {
        options.title = QStringLiteral("Duplicate the company file");
    } else {
        options.title = QStringLiteral("Back up the company file");
        options.proposedName = CompanyFileCopy::backupName(companyFile, Clock::today());
    }
    if (variant != CopyVariant::ExitBackup)
        options.directory = documentsFolder();

    const QString target = FileChooser::current().chooseFileToSave(options);
    if (target.isEmpty())
        return CopyResult::Cancelled;
    Console::print(QStringLiteral("Pathname Test = ") + target);

    const FileOutcome outcome = CompanyFileCopy::copy(source, target);
    if (!outcome.ok) {
        Console::print(outcome.problem);
        showAlert(QStringLiteral("Backup Failed"),
                  QStringLiteral("Your backup file was not saved. ") + outcome.problem);
        return CopyResult::Failed;
    }
    showAlert(QStringLiteral("Backup Saved"), QStringLiteral("Your backup file was successfully saved."));
    return CopyResult::Copied;
}

void CompanyFileActions::exportEmployeeList()
{
    FilePanelOptions options;
    options.title = QStringLiteral("Export the employee list");
    options.proposedName = EmployeeListExport::proposedFileName(Clock::today());
    options.fileTypes = {QStringLiteral("csv")};
    const QString target = FileChooser::current().chooseFileToSave(options);
    if (target.isEmpty())
        return;

    const QString title = QStringLiteral("Export File");
    const EmployeeListExport::Outcome outcome = EmployeeListExport::writeEmployeeList(target);
    switch (outcome.result) {
    case EmployeeListExport::Result::Written:
        showAlert(title, QStringLiteral("Your exported file was successfully saved."));
        return;
    case EmployeeListExport::Result::NothingToExport:
        showAlert(title, QStringLiteral("There is no employee to export. No file was written."));
        return;
    case EmployeeListExport::Result::CannotOpenDatabase:
        showAlert(title, QStringLiteral("The company database could not be opened. No file was written."));
        return;
    case EmployeeListExport::Result::CannotReadEmployees:
        showAlert(title,
                  QStringLiteral("The employees could not be read: %1. No file was written.").arg(outcome.problem));
        return;
    case EmployeeListExport::Result::WriteFailed:
        Console::print(outcome.problem);
        showAlert(title, QStringLiteral("Your exported file could not be saved: %1").arg(outcome.problem));
        return;
    }
}
