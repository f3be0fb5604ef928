// PaycheckScenes: registers the paycheck entry windows with Storyboard.
#pragma once

// Storyboard "Main": "Id_Window_AddPayCheck" (AddPayCheck), "Id_Window_Manual"
// (ManualInput: set SSN, and name and blnAdd for a new entry, before running it)
// and "Id_Window_WarningDefer" (WarningDefer). Called once at start.
void registerPaycheckScenes();
