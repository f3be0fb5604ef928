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

namespace {

template <typename Scene>
void registerScene(const QString &storyboard, const QString &identifier)
{
    Storyboard::registerScene(storyboard, identifier, [](QWidget *parent) -> QWidget * { return new Scene(parent); });
}

} // namespace

void registerShellScenes()
{
    const QString main = QStringLiteral("Main");
    registerScene<SwitchAccountController>(main, QStringLiteral("SwitchAccountWindow"));
    registerScene<DeleteAccountController>(main, QStringLiteral("DeleteAccountWindow"));
    registerScene<RestoreDatabaseController>(main, QStringLiteral("RestoreDatabaseWindow"));
    registerScene<ExitWarningController>(main, QStringLiteral("Id_Window_Exit"));
    registerScene<Warning>(main, QStringLiteral("Id_Windows_Warning"));
    registerScene<AboutBrindleway>(main, QStringLiteral("Id_window_about"));
    registerScene<NSDatePickerWindowController>(main, QStringLiteral("Id_Window_DatePicker"));

    const QString views = QStringLiteral("Views");
    registerScene<Tools>(views, QStringLiteral("Id_View_Tools"));
    registerScene<Reports>(views, QStringLiteral("Id_View_Reports"));
    registerScene<Forms>(views, QStringLiteral("Id_View_Forms"));
}
