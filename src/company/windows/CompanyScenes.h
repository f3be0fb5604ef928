// CompanyScenes: registers the company setup pages and windows with Storyboard.
#pragma once

// Storyboard "Views": "CompanySetup", "Id_View_Taxsetup", "Id_View_Deduction",
// "Id_View_WageSetup". Storyboard "Wizard": "Id_Windows_AddCompany". Storyboard
// "Main": "Id_Windows_ReportDate", "Id_Windows_Preparer",
// "Id_Windows_DeductionDetail" and "Id_Windows_WageDescription" (set rid before
// running these two). Called once at start.
void registerCompanyScenes();
