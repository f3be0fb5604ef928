#include "employees/EmployeeScenes.h"

#include "employees/AddEmployee.h"
#include "employees/AddPTO.h"
#include "employees/EmployeeList.h"
#include "employees/ImportCSVController.h"
#include "employees/ManagePTO.h"
#include "employees/SaveMappingWindow.h"
#include "platform/Storyboard.h"

namespace {

template <typename Scene>
void registerScene(const char *storyboard, const char *identifier)
{
    Storyboard::registerScene(QLatin1String(storyboard), QLatin1String(identifier),
                              [](QWidget *parent) -> QWidget * { return new Scene(parent); });
}

} // namespace

void registerEmployeeScenes()
{
    registerScene<AddEmployee>("Wizard", "Id_Wizard_addEmployee");
    registerScene<EmployeeList>("Views", "Id_View_EmployeeList");
    registerScene<ManagePTO>("Main", "Id_Windows_PTO");
    registerScene<AddPTO>("Main", "Id_Windows_AddPTO");
    registerScene<ImportCSVController>("Main", "Id_Windows_CSV");
    registerScene<SaveMappingWindow>("Main", "SaveMappingWindow");
}
