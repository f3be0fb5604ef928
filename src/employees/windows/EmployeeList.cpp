#include "employees/windows/EmployeeList.h"

#include "employees/EmployeeDirectory.h"
#include "employees/EmployeeRows.h"
#include "employees/windows/AddEmployee.h"
#include "employees/windows/CompanyFileWork.h"
#include "platform/Console.h"
#include "platform/NotificationCenter.h"
#include "platform/Notifications.h"
#include "platform/Storyboard.h"
#include "platform/WebPages.h"
#include "store/CompanyConnections.h"
#include "widgets/Alerts.h"
#include "widgets/ListTable.h"
#include "widgets/OutletControls.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace {

const QString readFailure = QStringLiteral("The employees could not be read");

// What goes with the employee when "Delete" is clicked.
QString deleteInformation(int paychecks, bool manualHistory)
{
    QString information = QStringLiteral("Clicking \"Delete\" will delete this employee");
    if (paychecks > 0)
        information += QStringLiteral(" and the employee's %1 saved %2")
                           .arg(paychecks)
                           .arg(paychecks == 1 ? QStringLiteral("paycheck") : QStringLiteral("paychecks"));
    if (manualHistory)
        information += QStringLiteral(", with the year-to-date history entered by hand");
    return information + QLatin1Char('.');
}

} // namespace

EmployeeList::EmployeeList(QWidget *parent)
    : QWidget(parent)
    , m_employees(std::make_shared<EmployeeRows>())
{
    setObjectName(QStringLiteral("Id_View_EmployeeList"));
    buildForm();
    NotificationCenter::defaultCenter().observe(Notifications::employeeListRefresh, this,
                                                [this](const QVariant &) { updateList(); });
}

void EmployeeList::buildForm()
{
    auto *layout = new QVBoxLayout(this);
    employeeListView = new ListTable(m_employees, ListModel::Ticks::None, this);
    employeeListView->setObjectName(QStringLiteral("employeeListView"));
    employeeListView->setAccessibleName(tr("Employees"));
    employeeListView->setSelectionMode(QAbstractItemView::SingleSelection);
    employeeListView->horizontalHeader()->setStretchLastSection(true);
    // The links follow the selected row however it was selected.
    connect(employeeListView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &EmployeeList::onItemClicked);
    connect(employeeListView, &ListTable::rowDoubleClicked, this, &EmployeeList::tableViewDoubleClick);
    connect(employeeListView, &ListTable::filled, this, &EmployeeList::chooseAgain);
    connect(employeeListView, &ListTable::fillFailed, this,
            [](const SQLiteError &error) { tellCompanyFileFailure(readFailure, error); });
    layout->addWidget(employeeListView);

    btnEdit = OutletControls::link(this, QStringLiteral("btnEdit"), tr("Edit Record"), &EmployeeList::edit_Clicked);
    btnDelete
        = OutletControls::link(this, QStringLiteral("btnDelete"), tr("Delete Record"), &EmployeeList::delete_Clicked);
    btnPTO = OutletControls::link(this, QStringLiteral("btnPTO"), tr("Manage Paid Time Off"),
                                  &EmployeeList::managePTO_Clicked);
    btnYTD = OutletControls::link(this, QStringLiteral("btnYTD"), tr("Input/View History YTD"),
                                  &EmployeeList::manageYTD_Clicked);
    auto *links = new QHBoxLayout;
    for (LinkLabel *link : {btnEdit, btnDelete, btnPTO, btnYTD})
        links->addWidget(link);
    links->addStretch(1);
    layout->addLayout(links);

    btnRefresh
        = OutletControls::button(this, QStringLiteral("btnRefresh"), tr("Refresh"), &EmployeeList::refresh_Clicked);
    btnHelp = OutletControls::button(this, QStringLiteral("btnHelp"), tr("Help"), &EmployeeList::help_Clicked);
    layout->addLayout(OutletControls::buttonRow({btnRefresh}, {btnHelp}));
}

void EmployeeList::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    reloadTable();
    if (employeeListView->list().rowCount() > 0)
        employeeListView->selectRow(0);
    onItemClicked();
}

// Reads the list again; the employee selected before stays selected when the
// company still has that EID with that SSN (once the list is read).
void EmployeeList::reloadTable()
{
    m_chosenBefore = chosenEmployee();
    employeeListView->clearSelection();
    // The list keeps its connection while it reads: the one CompanyConnections keeps.
    if (!withCompanyFile(readFailure, [this](const SQLiteDatabase &) {
            employeeListView->fill(EmployeeDirectory::allEmployees(CompanyConnections::current()));
        }))
        employeeListView->clear();
}

void EmployeeList::chooseAgain()
{
    if (!m_chosenBefore)
        return;
    // The list keeps its reading order: a row's position is its row.
    if (const std::optional<int> row = m_employees->find(m_chosenBefore->eid, m_chosenBefore->ssn))
        employeeListView->selectRow(*row);
}

std::optional<EmployeeList::Chosen> EmployeeList::chosenEmployee() const
{
    const QModelIndexList selected = employeeListView->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return std::nullopt;
    const int row = employeeListView->list().rowAt(selected.front().row());
    const auto text = [this, row](int column) { return m_employees->text(row, column); };
    const qint64 eid = m_employees->serialNumber(row);
    if (eid < 1)
        return std::nullopt;
    return Chosen{eid, text(EmployeeRows::Ssn), text(EmployeeRows::FirstName), text(EmployeeRows::LastName)};
}

std::optional<EmployeeList::Chosen> EmployeeList::requireEmployee() const
{
    std::optional<Chosen> chosen = chosenEmployee();
    if (chosen)
        return chosen;
    if (employeeListView->list().rowCount() > 0)
        showAlert(QStringLiteral("No employee selected"),
                  QStringLiteral("Select an employee in the list first, then click again."));
    else
        showAlert(QStringLiteral("No employee!"), QStringLiteral("There is no employee."));
    return std::nullopt;
}

void EmployeeList::onItemClicked()
{
    const std::optional<Chosen> chosen = chosenEmployee();
    if (!chosen) {
        btnEdit->setText(tr("Edit Record"));
        btnDelete->setText(tr("Delete Record"));
        btnYTD->setText(tr("Input/View History YTD"));
        return;
    }
    btnEdit->setText(QStringLiteral("Edit ") + chosen->name() + QStringLiteral(" Record"));
    btnDelete->setText(QStringLiteral("Delete ") + chosen->name() + QStringLiteral(" Record"));
    btnYTD->setText(QStringLiteral("Input/View History YTD for ") + chosen->name());
}

void EmployeeList::openWizard(qint64 eid)
{
    runModalWindowAs<AddEmployee>(QStringLiteral("Wizard"), QStringLiteral("Id_Wizard_addEmployee"),
                                  [eid](AddEmployee &wizard) { wizard.eid = eid; });
}

void EmployeeList::tableViewDoubleClick()
{
    const std::optional<Chosen> chosen = chosenEmployee();
    Console::print(QStringLiteral("employee %1").arg(chosen ? chosen->eid : 0));
    if (chosen)
        openWizard(chosen->eid);
}

void EmployeeList::edit_Clicked()
{
    if (const std::optional<Chosen> chosen = requireEmployee())
        openWizard(chosen->eid);
}

void EmployeeList::delete_Clicked()
{
    const std::optional<Chosen> chosen = requireEmployee();
    if (!chosen)
        return;
    int paychecks = 0;
    bool manualHistory = false;
    if (!withCompanyFile(tr("The employee's paychecks could not be counted; nothing was deleted"),
                         [&](const SQLiteDatabase &db) {
                             paychecks = EmployeeDirectory::savedPaycheckCount(db, chosen->ssn);
                             manualHistory = EmployeeDirectory::hasManualRows(db, chosen->ssn);
                         }))
        return;
    if (!confirmAlert(QStringLiteral("Are you sure you want to delete?"), deleteInformation(paychecks, manualHistory),
                      QStringLiteral("Cancel"), QStringLiteral("Delete")))
        return;
    bool removed = false;
    if (!withCompanyFile(tr("The employee is not deleted; nothing was changed"), [&](const SQLiteDatabase &db) {
            removed = EmployeeDirectory::removeEmployee(db, chosen->eid, chosen->ssn);
        }))
        return;
    if (!removed)
        showAlert(QStringLiteral("Not Deleted"),
                  QStringLiteral("This employee is no longer in the company file; nothing was deleted."));
    reloadTable();
    onItemClicked();
}

void EmployeeList::managePTO_Clicked()
{
    if (requireEmployee())
        runModalWindow(QStringLiteral("Main"), QStringLiteral("Id_Windows_PTO"));
}

void EmployeeList::manageYTD_Clicked()
{
    const std::optional<Chosen> chosen = requireEmployee();
    if (!chosen)
        return;
    const QString ssn = chosen->ssn;
    bool hasManualRows = false;
    if (!withCompanyFile(tr("The year-to-date history could not be read"),
                         [&](const SQLiteDatabase &db) { hasManualRows = EmployeeDirectory::hasManualRows(db, ssn); }))
        return;
    if (hasManualRows) {
        runModalWindow(QStringLiteral("Main"), QStringLiteral("Id_Window_Manual"),
                       [&ssn](QDialog &window) { window.setProperty("SSN", ssn); });
        return;
    }
    const QString name = chosen->name();
    if (!confirmAlert(QStringLiteral("YTD payroll data does not exist for ") + name
                          + QStringLiteral(". Would you like to add this data?"),
                      QStringLiteral("Clicking \"Add\" will create YTD."), QStringLiteral("Cancel"),
                      QStringLiteral("Add")))
        return;
    runModalWindow(QStringLiteral("Main"), QStringLiteral("Id_Window_Manual"), [&ssn, &name](QDialog &window) {
        window.setProperty("SSN", ssn);
        window.setProperty("blnAdd", true);
        window.setProperty("name", name);
    });
}

void EmployeeList::refresh_Clicked()
{
    reloadTable();
}

void EmployeeList::updateList()
{
    reloadTable();
}

void EmployeeList::help_Clicked()
{
    openWebPage(WebPages::address(QStringLiteral("/payroll-software/guide_employee_list.asp"),
                                  QStringLiteral("s=BrindlewayMAC")));
}
