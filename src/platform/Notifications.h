// Notifications: the names of the notifications the windows post on the default centre.
#pragma once

#include <array>

// Each name is stored nowhere but must be the same at its posters and observers.
namespace Notifications {

// The current company changed: the main view re-opens it and posts the four below.
inline constexpr auto switchDB = "SwitchDB";
inline constexpr auto updatePayCheckList = "updatePayCheckList";
inline constexpr auto updateMiscCheckTable = "update MISC check table";
inline constexpr auto refresh = "Refresh";
inline constexpr auto employeeListRefresh = "EmployeeList_Refresh";

// A menu row or an action asks for a page; the object is the title it asks for.
inline constexpr auto selectionChanged = "selectionChangedNotification";

// A detail window tells the page, window or wizard that opened it to re-read.
inline constexpr auto companySetupRefresh = "CompanySetup_Refresh";
inline constexpr auto deductionSetupRefresh = "DeductionSetup_Refresh";
inline constexpr auto wageSetupRefresh = "WageSetup_Refresh";
inline constexpr auto ptoListRefresh = "PTOList_Refresh";
inline constexpr auto employeeChangeState = "Employee_ChangeState";
inline constexpr auto saveMapping = "save mapping"; // the object is the mapping's name
inline constexpr auto loadCategoryTable = "loadCategoryTable";
inline constexpr auto updateCategories = "updateCategories";

// Posted by the check setup page and the layout designer when they close: the bank,
// company and layout rows that every check face is drawn from may have changed, so
// the check lists draw their check previews again.
inline constexpr auto updateCheckTable = "update check table";
inline constexpr auto updateAll = "update all";
inline constexpr std::array checkSetupChanges{updateCheckTable, updateAll};

} // namespace Notifications
