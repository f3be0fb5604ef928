/*
 * Binds three scene identifiers of the "Main" storyboard to window classes through the template
 * argument, so each identifier must match the one its openers ask for.
 */
#include "paycheck/windows/PaycheckScenes.h"

#include "paycheck/windows/AddPayCheck.h"
#include "paycheck/windows/ManualInput.h"
#include "paycheck/windows/WarningDefer.h"
#include "platform/Storyboard.h"

void registerPaycheckScenes()
{
    const QString main = QStringLiteral("Main");
    Storyboard::registerScene<AddPayCheck>(main, QStringLiteral("Id_Window_AddPayCheck"));
    Storyboard::registerScene<ManualInput>(main, QStringLiteral("Id_Window_Manual"));
    Storyboard::registerScene<WarningDefer>(main, QStringLiteral("Id_Window_WarningDefer"));
}
