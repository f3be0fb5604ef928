#include "shell/ProgramScenes.h"

#include "checks/windows/CheckScenes.h"
#include "checkwriter/windows/CheckWriterScenes.h"
#include "company/windows/CompanyScenes.h"
#include "employees/windows/EmployeeScenes.h"
#include "forms/940/windows/Form940Scenes.h"
#include "forms/941/windows/Form941Scenes.h"
#include "forms/w2/windows/W2Scenes.h"
#include "paycheck/windows/PaycheckScenes.h"
#include "reports/windows/ReportScenes.h"
#include "shell/ShellScenes.h"

void registerProgramScenes()
{
    registerShellScenes();
    registerPaycheckScenes();
    registerForm940Scenes();
    register941Scenes();
    registerReportScenes();
    registerCompanyScenes();
    registerCheckScenes();
    registerW2Scenes();
    registerEmployeeScenes();
    registerCheckWriterScenes();
}
