// EmployeeScenes: registers the employee windows and the employee list page with Storyboard.
#pragma once

// Storyboard "Wizard": "Id_Wizard_addEmployee" (AddEmployee: set eid before the
// run to modify an employee). Storyboard "Views": "Id_View_EmployeeList"
// (EmployeeList). Storyboard "Main": "Id_Windows_PTO" (ManagePTO),
// "Id_Windows_AddPTO" (AddPTO), "Id_Windows_CSV" (ImportCSVController) and
// "SaveMappingWindow" (SaveMappingWindow). Called once at start.
void registerEmployeeScenes();
