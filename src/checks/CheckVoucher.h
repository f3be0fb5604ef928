// CheckVoucher: the check writer's voucher, a band beside a written check that repeats its figures.
#pragma once

#include "checks/Check.h"
#include "checks/CheckPrintData.h"

class PageGroup;

// Sizes the band to (width - 2 x horizontal shift) by (height - vertical shift)
// and adds the nine voucher labels of layout rows 29 to 37 ("Stub Check Date" ...
// "Stub Memo"), each at its row's x and y (inches from the band's left and top
// at width / 8.5 points an inch, less the shifts) in its layout font at scale
// width / 612, hidden unless its row is visible: "Date: " and the date
// (MM/dd/yyyy), the check number, "Amount: " and the amount in its shortest
// form from the check's cents (100.0, 1250.5), the two notes, the row's own
// text, "Pay to: " and the payee, the company name, "Memo: " and the memo.
void drawVoucher(PageGroup &band, const Check &check, const CheckPrintData &data, const BandGeometry &geometry);
