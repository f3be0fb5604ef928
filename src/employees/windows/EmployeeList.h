// EmployeeList: the page of the main window that lists the company's employees and leads to their windows.
#pragma once

#include <QWidget>

#include <memory>
#include <optional>

class EmployeeRows;
class LinkLabel;
class ListTable;
class QPushButton;

// Every action reads the employee of the row selected when it is clicked, from
// the list as the current company holds it; the page opens a connection for
// each operation and keeps none.
class EmployeeList : public QWidget
{
    Q_OBJECT

public:
    explicit EmployeeList(QWidget *parent = nullptr);

    // The employee of a selected row, from the texts the row shows.
    struct Chosen {
        qint64 eid = 0;
        QString ssn;
        QString firstName;
        QString lastName;
        QString name() const { return firstName + QStringLiteral("  ") + lastName; }
    };

public Q_SLOTS:
    void onItemClicked();
    void tableViewDoubleClick();
    void edit_Clicked();
    void delete_Clicked();
    void managePTO_Clicked();
    void manageYTD_Clicked();
    void refresh_Clicked();
    void updateList();
    void help_Clicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildForm();
    void reloadTable();
    // Selects the employee chosen before the reload when the list holds them.
    void chooseAgain();
    std::optional<Chosen> chosenEmployee() const;
    // The chosen employee; or none, with the alert that says to select one
    // (or "No employee!" when the list is empty).
    std::optional<Chosen> requireEmployee() const;
    static void openWizard(qint64 eid);

    std::shared_ptr<EmployeeRows> m_employees;
    std::optional<Chosen> m_chosenBefore;  // the employee chosen when the list was last read
    ListTable *employeeListView = nullptr; // the employees, seven columns
    LinkLabel *btnEdit = nullptr;          // names the chosen employee
    LinkLabel *btnDelete = nullptr;        // names the chosen employee
    LinkLabel *btnPTO = nullptr;           // the paid-time-off journal
    LinkLabel *btnYTD = nullptr;           // names the chosen employee
    QPushButton *btnRefresh = nullptr;
    QPushButton *btnHelp = nullptr;
};
