// CheckPreview: the check face as both check lists and the setup page show it on screen.
#pragma once

#include "checks/Check.h"
#include "checks/CheckPrintData.h"
#include "print/PageScene.h"

#include <optional>

// 816 by 336 points (8.5 by 3.5 inches at 96 an inch, shown a pixel a point): the face of the
// check drawn from the layout and the bank row, no shifts, on blank stock. The
// tables must pass CheckPrintData::problem(); otherwise the scene is empty.
PageScene makeCheckPreview(const Check &check, const CheckPrintData &data);

// makeCheckPreview on the current company's check setup; none, after a console
// line that says why, when the setup cannot be read.
std::optional<PageScene> makeCompanyCheckPreview(const Check &check);

// The sample check a list previews when it has none: check number 1000 to
// "Payee Name" for 100.00, dated now.
Check sampleCheck();
