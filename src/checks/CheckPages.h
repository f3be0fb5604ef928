// CheckPages: the printed pages of checks: a check with two vouchers, a paycheck with two stubs, three checks.
#pragma once

#include <vector>

#include "checks/Check.h"
#include "checks/CheckPrintData.h"
#include "checks/PayStubFigures.h"
#include "print/PageScene.h"
#include "print/PrintInfo.h"

// A page is the printable area of the paper (PrintInfo's imageable size), drawn
// with its top-left corner at the area's. It holds three bands, each as wide as
// the paper and 3.5/11 of its height (3.5 inches on letter paper), hanging from
// the page's top with the company's check interval between them. Every band is
// shifted left by the company's horizontal offset plus half the paper's side
// margins; the top band also up by the vertical offset plus that margin. The
// company's check position ("Top", "Middle", other: bottom; any case) puts the
// check in the first, second or third band. The bands are named "Check", and
// "Voucher 1"/"Voucher 2" or "Stub 1"/"Stub 2"; a band left out keeps its place.
// The tables must pass CheckPrintData::problem().

// The check writer's page: the check and, when `withVouchers`, its two vouchers.
PageScene makeCheckWithVouchersPage(const PrintInfo &info, const Check &check, bool withVouchers,
                                    const CheckPrintData &data);

// The paycheck page: the check (left out when `stubOnly`) and two copies of its stub.
PageScene makePaycheckPage(const PrintInfo &info, const Check &check, bool stubOnly, const CheckPrintData &data,
                           const PayStubFigures &stub);

// Up to three checks, "Check 1" to "Check 3", for stock of three checks to a sheet;
// `third` is given only with `second`. The check position is not read.
PageScene makeThreeCheckPage(const PrintInfo &info, const Check &first, const Check *second, const Check *third,
                             const CheckPrintData &data);

// Whether the company prints on stock of three checks to a sheet.
bool printsThreePerPage(const CheckPrintData &data);

// The checks three to a sheet, in their order.
std::vector<PageScene> makeThreeCheckPages(const PrintInfo &info, const std::vector<Check> &checks,
                                           const CheckPrintData &data);

// a / b, rounded up when it leaves a remainder (the pages of a three-check run); 0 for b = 0.
qint64 ceilingDivide(qint64 a, qint64 b);
