// DeferredSocialSecurityPage: the deferred social security report laid out on a report page.
#pragma once

#include "reports/DeferredSocialSecurity.h"
#include "reports/ReportPage.h"

// The deferrals and paybacks from 188 points below the top, each on its day,
// the grand total and the paybacks of the four quarters of 2021 under it, their
// amounts under the amounts of the rows. `layout` as ReportPage's.
ReportPage deferredSocialSecurityPage(const DeferredSocialSecurity &report, const SheetLayout &layout = {});
