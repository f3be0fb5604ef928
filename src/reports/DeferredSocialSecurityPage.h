// DeferredSocialSecurityPage: the deferred social security report laid out on a report page.
#pragma once

#include "print/PageScene.h"
#include "print/SheetLayout.h"
#include "reports/DeferredSocialSecurity.h"

// The deferrals and paybacks from 188 points below the top, the grand total and
// the paybacks of the four quarters of 2021.
PageScene deferredSocialSecurityPage(const DeferredSocialSecurity &report, const SheetLayout &layout = {});
