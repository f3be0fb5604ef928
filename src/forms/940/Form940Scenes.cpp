#include "forms/940/Form940Scenes.h"

#include "forms/940/Form940.h"
#include "platform/Storyboard.h"

void registerForm940Scenes()
{
    Storyboard::registerScene<Form940>(QStringLiteral("Main"), QStringLiteral("Id_Windows_Form940"));
}
