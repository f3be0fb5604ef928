// Form941Scenes: registers the windows of Form 941 with Storyboard.
#pragma once

// Storyboard "Main": "Id_Windows_941" (Form941), "Id_Windows_941Adjustments"
// (Form941Adjustments: set currentYear and the three months), and
// "Id_Windows_Add941Adjustment" (Form941AddAdjustment, the same), and the line
// editors "Id_Windows_941_Credit", "Id_Windows_941_Deposit", "Id_Windows_Part3"
// (set strYear and strQuarter), the print choice "Id_Windows_941Print"
// (Form941Print). Storyboard "Views": "Id_Windows_ThirdParty"
// (ThirdPartySetup) and "Id_Windows_Sign" (Form941Sign). Storyboard "Report":
// "Id_Report_941" (rpt941). Called once at start.
void register941Scenes();
