#include "forms/940/windows/Form940Scenes.h"

#include "forms/940/windows/Form940.h"
#include "platform/Storyboard.h"

void registerForm940Scenes()
{
    Storyboard::registerScene<Form940>(QStringLiteral("Main"), QStringLiteral("Id_Windows_Form940"));
}
