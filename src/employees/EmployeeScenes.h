// EmployeeScenes: registers the employee windows and the employee list page with Storyboard.
#pragma once

// Storyboard "Wizard": "Id_Wizard_addEmployee" (AddEmployee: set eid before the
// run to modify an employee). Storyboard "Views": "Id_View_EmployeeList"
// (EmployeeList). Storyboard "Main": "Id_Windows_PTO" (ManagePTO) and
// "Id_Windows_AddPTO" (AddPTO). Called once at start.
void registerEmployeeScenes();
