// ShellScenes: registers the shell's windows (company files, exit, warning, About,
// date picker) and its Tools, Reports and Forms pages with Storyboard.
#pragma once

// Storyboard "Main": "SwitchAccountWindow", "DeleteAccountWindow",
// "RestoreDatabaseWindow", "Id_Window_Exit", "Id_Windows_Warning",
// "Id_window_about", "Id_Window_DatePicker"; storyboard "Views":
// "Id_View_Tools", "Id_View_Reports", "Id_View_Forms". Called once at start.
void registerShellScenes();
