/*
 * Registers the company scenes first, then prepares the company file.
 */
#include "SetupWindowFixture.h"

#include "company/windows/CompanyScenes.h"

void SetupWindowFixture::SetUp()
{
    registerCompanyScenes();
    SetupFixture::SetUp();
}
