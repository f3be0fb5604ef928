#include "employees/windows/EmployeeScenes.h"

#include "employees/windows/AddEmployee.h"
#include "employees/windows/AddPTO.h"
#include "employees/windows/EmployeeList.h"
#include "employees/windows/ImportCSVController.h"
#include "employees/windows/ManagePTO.h"
#include "employees/windows/SaveMappingWindow.h"
#include "platform/Storyboard.h"

void registerEmployeeScenes()
{
    Storyboard::registerScene<AddEmployee>(QStringLiteral("Wizard"), QStringLiteral("Id_Wizard_addEmployee"));
    Storyboard::registerScene<EmployeeList>(QStringLiteral("Views"), QStringLiteral("Id_View_EmployeeList"));
    Storyboard::registerScene<ManagePTO>(QStringLiteral("Main"), QStringLiteral("Id_Windows_PTO"));
    Storyboard::registerScene<AddPTO>(QStringLiteral("Main"), QStringLiteral("Id_Windows_AddPTO"));
    Storyboard::registerScene<ImportCSVController>(QStringLiteral("Main"), QStringLiteral("Id_Windows_CSV"));
    Storyboard::registerScene<SaveMappingWindow>(QStringLiteral("Main"), QStringLiteral("SaveMappingWindow"));
}
