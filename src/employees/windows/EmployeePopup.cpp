#include "employees/windows/EmployeePopup.h"

#include "employees/windows/CompanyFileWork.h"

#include <QComboBox>

std::vector<PtoJournal::EmployeeChoice> fillEmployeePopup(QComboBox *popup)
{
    std::vector<PtoJournal::EmployeeChoice> employees;
    withCompanyFile(QStringLiteral("The employees could not be read"),
                    [&employees](const SQLiteDatabase &db) { employees = PtoJournal::employees(db); });
    for (const PtoJournal::EmployeeChoice &employee : employees)
        popup->addItem(employee.title);
    return employees;
}
