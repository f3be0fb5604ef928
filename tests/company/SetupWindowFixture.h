// SetupWindowFixture: the setup fixture with the company setup's windows registered, for the tests that drive them.
#pragma once

#include "SetupFixture.h"
#include "support/DrivenWindows.h"
#include "support/TestEnvironment.h"

class SetupWindowFixture : public SetupFixture
{
protected:
    void SetUp() override;
};
