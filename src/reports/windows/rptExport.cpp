#include "reports/windows/rptExport.h"

#include "platform/Clock.h"
#include "platform/Console.h"
#include "platform/FileChooser.h"
#include "platform/WebPages.h"
#include "reports/PayrollExport.h"
#include "reports/ReportSetup.h"
#include "store/CompanyConnections.h"
#include "store/Preferences.h"
#include "store/SQLiteError.h"
#include "widgets/Alerts.h"
#include "widgets/OutletControls.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

const QString exportTitle = QStringLiteral("Export File");

QDateEdit *datePicker(QWidget *parent, const QString &outlet, const QDate &date)
{
    auto *picker = new QDateEdit(date, parent);
    picker->setObjectName(outlet);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("M/d/yyyy"));
    return picker;
}

} // namespace

rptExport::rptExport(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Id_Windows_Export"));
    setWindowTitle(tr("Export Payroll Data"));
    const ReportPeriod opening = ReportPeriod::monthUpTo(Clock::today());
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    cboEmployee = new QComboBox(this);
    cboEmployee->setObjectName(QStringLiteral("cboEmployee"));
    cboEmployee->addItem(QStringLiteral("All"));
    datePickerFrom = datePicker(this, QStringLiteral("datePickerFrom"), opening.from);
    datePickerTo = datePicker(this, QStringLiteral("datePickerTo"), opening.to);
    form->addRow(tr("Employee"), cboEmployee);
    form->addRow(tr("From"), datePickerFrom);
    form->addRow(tr("To"), datePickerTo);
    layout->addLayout(form);
    layout->addLayout(OutletControls::buttonRow(
        {OutletControls::button(this, QStringLiteral("helpButton"), tr("Help"), &rptExport::HelpClicked)},
        {OutletControls::button(this, QStringLiteral("cancelButton"), tr("Cancel"), &QDialog::close),
         OutletControls::button(this, QStringLiteral("exportButton"), tr("Export"), &rptExport::chooseExportFile)}));

    try {
        db = CompanyConnections::current();
    } catch (const SQLiteError &) {
        showAlert(exportTitle, unopenedCompanyFileText());
        return;
    }
    try {
        for (const EmployeeChoice &choice : ReportReading::employees(*db, ReportReading::EmployeeOrder::Stored)) {
            cboEmployee->addItem(choice.title);
            SSNList.push_back(choice.ssn);
        }
    } catch (const SQLiteError &error) {
        Console::print(error.describe());
    }
}

void rptExport::chooseExportFile()
{
    FilePanelOptions options;
    options.title = tr("Export payroll data");
    options.proposedName = PayrollExport::proposedFileName(CompanyConnections::fileName(), Clock::today());
    options.directory = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    options.fileTypes = {QStringLiteral("csv")};
    const QString path = FileChooser::current().chooseFileToSave(options);
    if (path.isEmpty())
        return;
    if (writeExportFile(path))
        showAlert(exportTitle, QStringLiteral("Your exported file was successfully saved."));
}

bool rptExport::writeExportFile(const QString &path)
{
    if (!db) {
        showAlert(exportTitle, unopenedCompanyFileText() + QStringLiteral(" No file was written."));
        return false;
    }
    // "All" is the first item, whatever SSN an employee has.
    const int item = cboEmployee->currentIndex();
    const std::optional<QString> ssn
        = item > 0 && item <= int(SSNList.size()) ? std::optional<QString>(SSNList[item - 1]) : std::nullopt;
    try {
        const PayrollExport result = PayrollExport::build(*db, {datePickerFrom->date(), datePickerTo->date()}, ssn);
        if (result.paycheckCount == 0) {
            showAlert(exportTitle, QStringLiteral("There is no data for the period selected."));
            return false;
        }
        const QString failure = result.csv.save(path);
        if (!failure.isEmpty()) {
            showAlert(exportTitle,
                      QStringLiteral("The file %1 could not be written: %2. No file was written.").arg(path, failure));
            return false;
        }
        return true;
    } catch (const SQLiteError &error) {
        Console::print(error.describe());
        showAlert(exportTitle,
                  QStringLiteral("The paychecks could not be read from the company file: %1. No file "
                                 "was written.")
                      .arg(error.message()));
        return false;
    }
}

void rptExport::HelpClicked()
{
    openWebPage(WebPages::address(QStringLiteral("/payroll-software/export-payroll-data.asp"),
                                  QStringLiteral("s=BrindlewayMAC")));
}

void rptExport::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    setFixedSize(size());
}
