// Form941Pages: the printed return (three pages), Schedule B and the payment voucher: our page art with the return's values over it.
#pragma once

#include "forms/941/Form941Notice.h"
#include "forms/941/Form941Return.h"
#include "print/PageScene.h"

#include <QString>

#include <optional>
#include <vector>

struct PrintInfo;

// The documents the print choice offers.
enum class Form941Document { Return, ScheduleB, PaymentVoucher };

namespace Form941Pages {

// What the document is called: "Form 941", "Form 941 Schedule B", "Form 941-V".
QString title(Form941Document document);

// What keeps the document from printing: an EIN of other than nine digits, or
// (the return) an overpayment with neither line 15 box ticked.
std::optional<Form941Notice> refusal(const Form941Return &form, Form941Document document);

// One sheet per page, each form page 18 points in from the sheet's left and
// top edges: the return's three pages, or Schedule B, or the voucher.
std::vector<PageScene> make(const Form941Return &form, Form941Document document, const PrintInfo &info);

} // namespace Form941Pages
