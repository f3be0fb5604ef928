#include "forms/941/windows/Form941Scenes.h"

#include "forms/941/windows/Form941.h"
#include "forms/941/windows/Form941AddAdjustment.h"
#include "forms/941/windows/Form941Adjustments.h"
#include "forms/941/windows/Form941LineEditor.h"
#include "forms/941/windows/Form941Print.h"
#include "forms/941/windows/Form941Sign.h"
#include "forms/941/windows/ThirdPartySetup.h"
#include "forms/941/windows/rpt941.h"
#include "platform/Storyboard.h"

void register941Scenes()
{
    const QString main = QStringLiteral("Main");
    const QString views = QStringLiteral("Views");
    Storyboard::registerScene<Form941>(main, QStringLiteral("Id_Windows_941"));
    Storyboard::registerScene<Form941Adjustments>(main, QStringLiteral("Id_Windows_941Adjustments"));
    Storyboard::registerScene<Form941AddAdjustment>(main, QStringLiteral("Id_Windows_Add941Adjustment"));
    Storyboard::registerScene<Form941Item11>(main, QStringLiteral("Id_Windows_941_Credit"));
    Storyboard::registerScene<Form941Item13>(main, QStringLiteral("Id_Windows_941_Deposit"));
    Storyboard::registerScene<Form941Part3>(main, QStringLiteral("Id_Windows_Part3"));
    Storyboard::registerScene<Form941Print>(main, QStringLiteral("Id_Windows_941Print"));
    Storyboard::registerScene<ThirdPartySetup>(views, QStringLiteral("Id_Windows_ThirdParty"));
    Storyboard::registerScene<Form941Sign>(views, QStringLiteral("Id_Windows_Sign"));
    Storyboard::registerScene<rpt941>(QStringLiteral("Report"), QStringLiteral("Id_Report_941"));
}
