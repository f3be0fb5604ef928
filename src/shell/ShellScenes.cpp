#include "shell/ShellScenes.h"

#include "platform/Storyboard.h"
#include "shell/AboutBrindleway.h"
#include "shell/DeleteAccountController.h"
#include "shell/ExitWarningController.h"
#include "shell/Forms.h"
#include "shell/NSDatePickerWindowController.h"
#include "shell/Reports.h"
#include "shell/RestoreDatabaseController.h"
#include "shell/SwitchAccountController.h"
#include "shell/Tools.h"
#include "shell/Warning.h"

void registerShellScenes()
{
    const QString main = QStringLiteral("Main");
    Storyboard::registerScene<SwitchAccountController>(main, QStringLiteral("SwitchAccountWindow"));
    Storyboard::registerScene<DeleteAccountController>(main, QStringLiteral("DeleteAccountWindow"));
    Storyboard::registerScene<RestoreDatabaseController>(main, QStringLiteral("RestoreDatabaseWindow"));
    Storyboard::registerScene<ExitWarningController>(main, QStringLiteral("Id_Window_Exit"));
    Storyboard::registerScene<Warning>(main, QStringLiteral("Id_Windows_Warning"));
    Storyboard::registerScene<AboutBrindleway>(main, QStringLiteral("Id_window_about"));
    Storyboard::registerScene<NSDatePickerWindowController>(main, QStringLiteral("Id_Window_DatePicker"));

    const QString views = QStringLiteral("Views");
    Storyboard::registerScene<Tools>(views, QStringLiteral("Id_View_Tools"));
    Storyboard::registerScene<Reports>(views, QStringLiteral("Id_View_Reports"));
    Storyboard::registerScene<Forms>(views, QStringLiteral("Id_View_Forms"));
}
